// Checks of the access profile dialogs' fields, beside the shared ones of the pattern.
#pragma once

#include <QString>

namespace qsx::dialogs::acl {

// A rule's receive rate limit.
inline constexpr long kRxRateMax = 156249;
inline constexpr char kRxRateRange[] = "Rx Rate should between 0-156249";

inline bool IsDecimalDigit(QChar c) {
    return c.unicode() >= '0' && c.unicode() <= '9';
}

// Exactly that many hexadecimal digits, nothing else.
inline bool IsHex(const QString& text, int digits) {
    if (text.size() != digits)
        return false;
    for (QChar c : text) {
        const char16_t u = c.unicode();
        if (!IsDecimalDigit(c) && !(u >= 'a' && u <= 'f') && !(u >= 'A' && u <= 'F'))
            return false;
    }
    return true;
}

// An integer from low to high, written in decimal digits only.
inline bool IsIntegerIn(const QString& text, long low, long high) {
    if (text.isEmpty() || text.size() > 9)
        return false;
    for (QChar c : text)
        if (!IsDecimalDigit(c))
            return false;
    const long value = text.toLong();
    return value >= low && value <= high;
}

}  // namespace qsx::dialogs::acl
