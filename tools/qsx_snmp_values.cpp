#include "tools/qsx_snmp_values.h"

#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <limits>
#include <regex>
#include <vector>

#include "snmp/errors.h"
#include "snmp/oid_text.h"
#include "snmp/syntax.h"
#include "snmp/value_codec.h"
#include "snmp/value_text.h"
#include "snmp/varbind.h"
#include "snmp/variable.h"
#include "tools/qsx_snmp_arguments.h"

namespace qsx::tool {

namespace {

constexpr char kNull[] = "(NULL)";

struct ValueForm {
    uint32_t syntax;
    const char* form;
};

// What a set takes for each syntax; a syntax missing here is read only in its value's own form.
constexpr ValueForm kForms[] = {
    {syn_integer, "signed 32-bit decimal"},
    {syn_bitstr, "hexadecimal digits, two an octet (blanks only between octets)"},
    {syn_octetstr, "hexadecimal digits, two an octet (blanks only between octets)"},
    {syn_objectid, "dotted numeric OID"},
    {syn_ipaddress, "dotted IPv4 address a.b.c.d"},
    {syn_counter, "unsigned 32-bit decimal"},
    {syn_guage, "unsigned 32-bit decimal (Gauge32)"},
    {syn_timeticks, "hundredths of a second, or H:MM:SS.hh after \"N days, \""},
    {syn_counter64, "unsigned 64-bit decimal"},
    {syn_macaddress, "12 hexadecimal digits"},
    {syn_datetime,
     "y-m-d,h:m:s.d, a date and time that exist, with \",+h:m\" or \",-h:m\" after it for the "
     "UTC offset"},
    {syn_displaystr, "text, sent as it is"},
    {syn_ipv6address, "32 hexadecimal digits"},
};
constexpr char kReadOnlyForm[] = "read in the form of the value's own type; a set takes (NULL)";

const char* formOf(uint32_t syntax) {
    for (const ValueForm& f : kForms)
        if (f.syntax == syntax)
            return f.form;
    return nullptr;
}

[[noreturn]] void refuse(uint32_t syntax) {
    const char* form = formOf(syntax);
    throw UsageError(std::string(SyntaxName(syntax)) + " takes " + (form ? form : "only (NULL)"));
}

bool isDigits(const std::string& s, size_t from = 0) {
    if (s.size() <= from)
        return false;
    for (size_t i = from; i < s.size(); ++i)
        if (s[i] < '0' || s[i] > '9')
            return false;
    return true;
}

// Decimal digits alone (a sign where allowed) within the bounds.
bool isDecimal(const std::string& s, bool sign, long long min, unsigned long long max) {
    if (s.empty())
        return false;
    const size_t from = sign && (s[0] == '-' || s[0] == '+') ? 1 : 0;
    if (!isDigits(s, from) || s.size() - from > 20)
        return false;
    errno = 0;
    const unsigned long long magnitude = std::strtoull(s.c_str() + from, nullptr, 10);
    if (errno == ERANGE)
        return false;
    if (s[0] == '-')
        return magnitude <= static_cast<unsigned long long>(-(min + 1)) + 1;
    return magnitude <= max;
}

// Hexadecimal digits with blanks between them, as many as given (any when digits is 0).
bool isHex(const std::string& s, size_t digits) {
    size_t n = 0;
    for (char c : s) {
        if (c == ' ')
            continue;
        if (!std::isxdigit(static_cast<unsigned char>(c)))
            return false;
        ++n;
    }
    return digits == 0 || n == digits;
}

// Whole octets: every group of digits between blanks has an even length, so no digit is left
// to be paired with a guess.
bool isOctets(const std::string& s) {
    if (!isHex(s, 0))
        return false;
    size_t run = 0;
    for (char c : s + " ") {
        if (c != ' ') {
            ++run;
            continue;
        }
        if (run % 2)
            return false;
        run = 0;
    }
    return true;
}

// A date and time of RFC 2579's DateAndTime that exists: month, day of that month, hours,
// minutes, seconds (60 for a leap second), deciseconds and an offset of at most 13:59.
bool isRealDateTime(const std::string& s) {
    static const std::regex form(
        R"((\d{1,5})-(\d{1,2})-(\d{1,2}),(\d{1,2}):(\d{1,2}):(\d{1,2})\.(\d)(,[+-](\d{1,2}):(\d{1,2}))?)");
    std::smatch m;
    if (!std::regex_match(s, m, form))
        return false;
    auto n = [&](int i) { return std::stoi(m[i].str()); };
    const int year = n(1), month = n(2), day = n(3);
    if (year > 65535 || month < 1 || month > 12 || day < 1)
        return false;
    static const int kDays[] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    if (day > kDays[month - 1] || (month == 2 && day == 29 && !leap))
        return false;
    if (n(4) > 23 || n(5) > 59 || n(6) > 60)
        return false;
    return !m[8].matched || (n(9) <= 13 && n(10) <= 59);
}

std::string checkedText(uint32_t syntax, const std::string& text) {
    switch (syntax) {
        case syn_integer:
            if (isDecimal(text, true, std::numeric_limits<int32_t>::min(),
                          std::numeric_limits<int32_t>::max()))
                return text;
            break;
        case syn_counter:
        case syn_guage:
            if (isDecimal(text, false, 0, std::numeric_limits<uint32_t>::max()))
                return text;
            break;
        case syn_counter64:
            if (isDecimal(text, false, 0, std::numeric_limits<uint64_t>::max()))
                return text;
            break;
        case syn_timeticks: {
            // The module reads ticks only in its time form; a plain count is put into it.
            if (isDecimal(text, false, 0, std::numeric_limits<uint32_t>::max()))
                return snmp::TimeTicksText(static_cast<uint32_t>(std::stoul(text)));
            static const std::regex form(R"((\d+ days?,? )?\d+:\d+:\d+(\.\d{1,2})?)");
            if (std::regex_match(text, form))
                return text;
            break;
        }
        case syn_bitstr:
        case syn_octetstr:
            if (isOctets(text))
                return text;
            break;
        case syn_macaddress:
            if (isHex(text, 12))
                return text;
            break;
        case syn_ipv6address:
            if (isHex(text, 32))
                return text;
            break;
        case syn_ipaddress: {
            std::string octets;
            if (snmp::ParseIpAddress(text, octets))
                return text;
            break;
        }
        case syn_objectid: {
            std::string why;
            if (snmp::SendableOid(text, &why))
                return text;
            std::vector<uint32_t> arcs;
            if (snmp::ParseOid(text, arcs))
                throw UsageError(why);  // a dotted OID that cannot be sent
            break;
        }
        case syn_datetime:
            if (isRealDateTime(text))
                return text;
            break;
        case syn_displaystr:
            return text;
        default:
            break;
    }
    refuse(syntax);
}

}  // namespace

std::string CheckedValue(uint32_t syntax, const std::string& text) {
    if (text == kNull)
        return text;
    std::string checked = checkedText(syntax, text);
    // What the library itself refuses (a field of a date beyond its octet) is refused here too,
    // before anything is sent.
    NxSNMPVariable item;
    item.syntax = syntax;
    item.value = checked;
    NxSNMPVarBind vb;
    try {
        snmp::EncodeItemValue(item, vb);
    } catch (const NxSNMPException& e) {
        throw UsageError(std::string(SyntaxName(syntax)) + ": " + e.what());
    }
    return checked;
}

std::string SyntaxWordsText() {
    std::string text;
    for (uint32_t code = 1; code < 256; ++code) {
        const char* name = SyntaxName(code);
        if (!name)
            continue;
        const char* form = formOf(code);
        std::string line = "  " + std::string(name);
        line.resize(16, ' ');
        text += line + (form ? form : kReadOnlyForm) + "\n";
    }
    return text;
}

}  // namespace qsx::tool
