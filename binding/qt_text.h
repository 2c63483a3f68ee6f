// Value texts are byte strings; widgets hold QStrings. Latin-1 maps every octet to one
// character and back, so a value shown and taken back unchanged keeps its octets.
#pragma once

#include <QString>
#include <string>

namespace qsx::binding {

inline QString QStringOf(const std::string& text) {
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

inline std::string BytesOf(const QString& text) {
    const QByteArray bytes = text.toLatin1();
    return std::string(bytes.constData(), static_cast<size_t>(bytes.size()));
}

}  // namespace qsx::binding
