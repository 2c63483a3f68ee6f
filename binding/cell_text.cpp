/*
 * Turns the text of SNMP values into what a table cell shows, and orders two cells of a column for
 * sorting by the kind of the column. The placeholders "(NOTDONE)" and "(NULL)" and the empty
 * string count as no value: "(NOTDONE)" is shown as a one-character mark, and in sorting all three
 * are equal to each other and come before any value. Integers are compared as digit strings so
 * that no precision is lost, dotted addresses arc by arc, time ticks by their parsed value, and
 * port lists by their set bits. Everything else is compared naturally, with digit runs by value
 * and other characters case-folded.
 */
#include "binding/cell_text.h"

#include <QStringList>
#include <vector>

#include "snmp/value_text.h"

namespace qsx::binding {

namespace {

// PortListOctets prints eight octets per line, so each line is one unit's 64 ports.
constexpr int kPortsPerUnit = 64;
constexpr int kOctetsPerLine = kPortsPerUnit / 8;
const QString kNotDone = QStringLiteral("(NOTDONE)");
const QString kNull = QStringLiteral("(NULL)");
const QString kMask = QStringLiteral("********");
// Shown where a walk found no value: a value of its own would read as one.
const QString kNoValue = QString(QChar(0x2013));

// True for all three placeholders; CompareCells sorts every one of them before any value.
bool hasNoValue(const QString& value) {
    return value.isEmpty() || value == kNotDone || value == kNull;
}

// Uses only operator<, so it works for sizes, doubles and code units alike.
template <typename T>
int sign(T a, T b) {
    return a < b ? -1 : (b < a ? 1 : 0);
}

bool isDigit(QChar c) {
    return c >= u'0' && c <= u'9';
}

// Two runs of decimal digits by value, however long.
int compareDigits(QStringView a, QStringView b) {
    // Leading zeros are stripped but one digit is kept, so "000" becomes "0". After that the
    // longer run is the larger, and runs of equal length compare correctly character by character:
    // "0042" against "7" is "42" against "7", and the length decides 1.
    while (a.size() > 1 && a.front() == u'0')
        a = a.mid(1);
    while (b.size() > 1 && b.front() == u'0')
        b = b.mid(1);
    if (a.size() != b.size())
        return sign(a.size(), b.size());
    return sign(a.compare(b), 0);
}

// An optional leading minus, then at least one digit; "-" alone and "" are false.
bool isInteger(QStringView text) {
    if (text.startsWith(u'-'))
        text = text.mid(1);
    if (text.isEmpty())
        return false;
    for (QChar c : text)
        if (!isDigit(c))
            return false;
    return true;
}

// Two numbers; integers exactly (a 64-bit counter has more digits than a double keeps).
int compareNumbers(const QString& a, const QString& b) {
    // "-0" and "0" compare equal, since the magnitudes match and the digits are all zeros. "-5"
    // against "3" is decided by the sign, and "-5" against "-7" negates the magnitude result to
    // give 1. Decimals fall back to doubles.
    if (isInteger(a) && isInteger(b)) {
        const bool negativeA = a.startsWith(u'-'), negativeB = b.startsWith(u'-');
        const QStringView digitsA = QStringView(a).mid(negativeA ? 1 : 0);
        const QStringView digitsB = QStringView(b).mid(negativeB ? 1 : 0);
        const int magnitude = compareDigits(digitsA, digitsB);
        if (magnitude == 0 && (negativeA == negativeB || digitsA.count(u'0') == digitsA.size()))
            return 0;
        if (negativeA != negativeB)
            return negativeA ? -1 : 1;
        return negativeA ? -magnitude : magnitude;
    }
    return sign(a.toDouble(), b.toDouble());
}

// Digit runs by value, everything else without regard to case.
int compareNatural(const QString& a, const QString& b) {
    // Whole numbers go to compareNumbers. Otherwise both strings are walked together: "port-9"
    // against "PORT-10" matches "port-" case-folded and then decides 9 < 10.
    if (IsNumberText(a) && IsNumberText(b))
        return compareNumbers(a, b);
    qsizetype i = 0, j = 0;
    while (i < a.size() && j < b.size()) {
        if (isDigit(a[i]) && isDigit(b[j])) {
            qsizetype endA = i, endB = j;
            while (endA < a.size() && isDigit(a[endA]))
                ++endA;
            while (endB < b.size() && isDigit(b[endB]))
                ++endB;
            const int runs =
                compareDigits(QStringView(a).mid(i, endA - i), QStringView(b).mid(j, endB - j));
            if (runs != 0)
                return runs;
            i = endA;
            j = endB;
            continue;
        }
        const QChar x = a[i].toCaseFolded(), y = b[j].toCaseFolded();
        if (x != y)
            return sign(x.unicode(), y.unicode());
        ++i;
        ++j;
    }
    // When one string is a prefix of the other, the longer one sorts after.
    if (i < a.size() || j < b.size())
        return i < a.size() ? 1 : -1;
    // Strings equal so far, such as "A" and "a" or "07" and "7", are ordered by a plain compare so
    // that the order is fixed.
    return sign(a.compare(b), 0);
}

int compareArcs(const QString& a, const QString& b) {
    const QStringList x = a.split(u'.'), y = b.split(u'.');
    for (qsizetype k = 0; k < x.size() && k < y.size(); ++k) {
        if (!isInteger(x[k]) || !isInteger(y[k]))
            return compareNatural(a, b);
        if (const int c = compareDigits(x[k], y[k]))
            return c;
    }
    return sign(x.size(), y.size());
}

// If either value cannot be parsed (any std::exception), the texts are compared naturally.
int compareTicks(const QString& a, const QString& b) {
    try {
        return sign(snmp::ParseTimeTicks(a.toStdString()), snmp::ParseTimeTicks(b.toStdString()));
    } catch (const std::exception&) {
        return compareNatural(a, b);
    }
}

std::string octetsOf(const QString& hex) {
    return snmp::HexOctets(hex.toStdString());
}

// The port indexes (from 0) of a port list, in order.
std::vector<int> portsOf(const QString& hex) {
    // Bits are read from the most significant bit of each octet, so an octet 0xC0 at position 0
    // gives ports 0 and 1, and bit 0x80 of octet 1 gives port 8.
    const std::string octets = octetsOf(hex);
    std::vector<int> ports;
    for (size_t i = 0; i < octets.size(); ++i)
        for (int bit = 0; bit < 8; ++bit)
            if (static_cast<unsigned char>(octets[i]) & (0x80 >> bit))
                ports.push_back(static_cast<int>(i) * 8 + bit);
    return ports;
}

}  // namespace

bool IsNotDone(const QString& value) {
    return value == kNotDone;
}

// "3.5" and "-12" pass. "3.", ".5", "1.2.3" (second point), "-" and "" fail.
bool IsNumberText(const QString& text) {
    QStringView t(text);
    if (t.startsWith(u'-'))
        t = t.mid(1);
    bool digits = false, point = false;
    for (QChar c : t) {
        if (isDigit(c)) {
            digits = true;
        } else if (c == u'.' && !point) {
            point = true;
        } else {
            return false;
        }
    }
    return digits && !t.endsWith(u'.') && !t.startsWith(u'.');
}

// Joins consecutive port indexes into "unit:first-last" entries. For example, ports 0, 1, 2 and 64
// give "1:1-3, 2:1". An empty list gives an empty string.
QString PortRanges(const QString& hex) {
    QStringList ranges;
    const std::vector<int> ports = portsOf(hex);
    for (size_t i = 0; i < ports.size();) {
        size_t last = i;
        // A range ends with the unit: port 64 of unit 1 and port 1 of unit 2 are no neighbours.
        while (last + 1 < ports.size() && ports[last + 1] == ports[last] + 1 &&
               ports[last + 1] % kPortsPerUnit != 0)
            ++last;
        const int unit = ports[i] / kPortsPerUnit + 1;
        QString range = QStringLiteral("%1:%2").arg(unit).arg(ports[i] % kPortsPerUnit + 1);
        if (last > i)
            range += QStringLiteral("-%1").arg(ports[last] % kPortsPerUnit + 1);
        ranges << range;
        i = last + 1;
    }
    return ranges.join(QStringLiteral(", "));
}

// Eight octets give the first two as a decimal priority followed by the remaining six in dashed
// hex, so 0x80 0x00 then the address gives "32768.00-D0-…". Two octets give the high nibble of the
// first octet unshifted and then the other twelve bits, so 0x81 0x05 gives "128.261". Any other
// length gives all octets dashed.
QString BridgeIdText(const QString& hex) {
    const std::string octets = octetsOf(hex);
    auto octet = [&](size_t i) {
        return static_cast<unsigned>(static_cast<unsigned char>(octets[i]));
    };
    auto dashed = [&](size_t from) {
        QStringList parts;
        for (size_t i = from; i < octets.size(); ++i)
            parts << QStringLiteral("%1").arg(octet(i), 2, 16, QLatin1Char('0')).toUpper();
        return parts.join(u'-');
    };
    if (octets.size() == 8)
        return QStringLiteral("%1.%2").arg(octet(0) * 256 + octet(1)).arg(dashed(2));
    if (octets.size() == 2)
        return QStringLiteral("%1.%2").arg(octet(0) & 0xF0).arg((octet(0) & 0x0F) * 256 + octet(1));
    return dashed(0);
}

// Uppercase two-digit hex separated by spaces, eight octets per line; sixteen octets make two
// lines.
QString PortListOctets(const QString& hex) {
    const std::string octets = octetsOf(hex);
    QStringList lines;
    for (size_t start = 0; start < octets.size(); start += kOctetsPerLine) {
        QStringList line;
        for (size_t i = start; i < octets.size() && i < start + kOctetsPerLine; ++i)
            line << QStringLiteral("%1")
                        .arg(static_cast<unsigned char>(octets[i]), 2, 16, QLatin1Char('0'))
                        .toUpper();
        lines << line.join(u' ');
    }
    return lines.join(u'\n');
}

// "(NOTDONE)" becomes the mark for every kind. A non-empty secret becomes the same fixed mask
// whatever its length. Port lists and bridge ids keep "(NULL)" as it is.
QString ShownText(ColumnKind kind, const QString& value) {
    if (IsNotDone(value))
        return kNoValue;
    switch (kind) {
        case ColumnKind::Secret:
            return value.isEmpty() ? value : kMask;
        case ColumnKind::PortList:
            return value == kNull ? value : PortRanges(value);
        case ColumnKind::BridgeId:
            return value == kNull || value.isEmpty() ? value : BridgeIdText(value);
        default:
            return value;
    }
}

// All secrets compare equal, so the sorted order does not depend on their values.
int CompareCells(ColumnKind kind, const QString& a, const QString& b) {
    if (kind == ColumnKind::Secret)
        return 0;
    const bool noneA = hasNoValue(a), noneB = hasNoValue(b);
    if (noneA || noneB)
        return noneA == noneB ? 0 : (noneA ? -1 : 1);
    switch (kind) {
        case ColumnKind::Number:
            // A number column holding non-numeric text, such as an error word, falls back to
            // natural order.
            return IsNumberText(a) && IsNumberText(b) ? compareNumbers(a, b) : compareNatural(a, b);
        case ColumnKind::Address:
            return compareArcs(a, b);
        case ColumnKind::TimeTicks:
            return compareTicks(a, b);
        case ColumnKind::Hex:
        case ColumnKind::BridgeId:  // the priority first, then the address
            return a.compare(b, Qt::CaseInsensitive);
        case ColumnKind::PortList: {
            const std::vector<int> x = portsOf(a), y = portsOf(b);
            // Vectors compare lexicographically by port index, so {0, 5} sorts before {1}.
            return x < y ? -1 : (y < x ? 1 : 0);
        }
        // Secret has already returned at the top; both kinds end in natural order.
        case ColumnKind::Text:
        case ColumnKind::Secret:
            break;
    }
    return compareNatural(a, b);
}

}  // namespace qsx::binding
