#include "value_codec.h"

#include <cstdio>
#include <cstdlib>
#include <vector>

#include "errors.h"
#include "oid_text.h"
#include "syntax.h"

namespace qsx {

namespace {

constexpr char kNull[] = "(NULL)";

std::string hexText(const std::string& octets) {
    static const char digits[] = "0123456789ABCDEF";
    std::string s;
    s.reserve(octets.size() * 2);
    for (unsigned char c : octets) {
        s += digits[c >> 4];
        s += digits[c & 15];
    }
    return s;
}

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return 0;
}

// Blanks removed; an odd count makes the first digit an octet of its own.
std::string hexOctets(const std::string& text) {
    std::string digits;
    for (char c : text)
        if (c != ' ') digits += c;
    std::string out;
    size_t i = 0;
    if (digits.size() % 2) out += static_cast<char>(hexDigit(digits[i++]));
    for (; i + 1 < digits.size(); i += 2)
        out += static_cast<char>(hexDigit(digits[i]) * 16 + hexDigit(digits[i + 1]));
    return out;
}

std::string timeTicksText(uint32_t t) {
    unsigned long days = t / 8640000, rest = t % 8640000;
    unsigned long h = rest / 360000, m = rest / 6000 % 60, s = rest / 100 % 60, c = rest % 100;
    char buf[64];
    if (days == 0)
        snprintf(buf, sizeof buf, "%lu:%02lu:%02lu.%02lu", h, m, s, c);
    else if (days == 1)
        snprintf(buf, sizeof buf, "1 day %lu:%02lu:%02lu.%02lu", h, m, s, c);
    else
        snprintf(buf, sizeof buf, "%lu days, %lu:%02lu:%02lu.%02lu", days, h, m, s, c);
    return buf;
}

std::string ipText(const std::string& octets) {
    char buf[32];
    auto o = [&](size_t i) { return i < octets.size() ? static_cast<unsigned char>(octets[i]) : 0; };
    snprintf(buf, sizeof buf, "%u.%u.%u.%u", o(0), o(1), o(2), o(3));
    return buf;
}

std::string ipOctets(const std::string& text) {
    std::string out(4, '\0');
    unsigned a[4] = {0, 0, 0, 0};
    sscanf(text.c_str(), "%u.%u.%u.%u", &a[0], &a[1], &a[2], &a[3]);
    for (int i = 0; i < 4; ++i) out[static_cast<size_t>(i)] = static_cast<char>(a[i] & 0xFF);
    return out;
}

int64_t leadingSigned(const std::string& text) {
    return static_cast<int32_t>(std::strtol(text.c_str(), nullptr, 10));
}

int64_t leadingUnsigned(const std::string& text) {
    return static_cast<int64_t>(std::strtoul(text.c_str(), nullptr, 10) & 0xFFFFFFFFul);
}

[[noreturn]] void badSyntax() { RaiseLibraryError(errBadSyntax); }

}  // namespace

void DecodeItemValue(NxSNMPVariable& item, const NxSNMPVarBind& vb) {
    std::string& v = item.value;
    const bool noValue = vb.HasNoValue();
    switch (item.syntax) {
        case syn_integer:
            v = noValue ? kNull : std::to_string(vb.integer);
            break;
        case syn_counter:
        case syn_guage:
            v = noValue ? kNull : std::to_string(static_cast<uint32_t>(vb.integer));
            break;
        case syn_timeticks:
            v = noValue ? kNull : timeTicksText(static_cast<uint32_t>(vb.integer));
            break;
        case syn_counter64:
            v = noValue ? kNull : std::to_string(vb.counter64);
            break;
        case syn_bitstr:
        case syn_octetstr:
        case syn_macaddress:
        case syn_ipv6address:
            v = hexText(vb.octets);
            break;
        case syn_displaystr:
            v = vb.octets.substr(0, vb.octets.find('\0'));
            break;
        case syn_ipaddress:
            v = noValue ? kNull : ipText(vb.octets);
            break;
        case syn_objectid:
            v = noValue ? kNull : OidText(vb.arcs);
            break;
        default:
            badSyntax();
    }
}

void EncodeItemValue(const NxSNMPVariable& item, NxSNMPVarBind& vb) {
    const std::string& t = item.value;
    if (!IsKnownSyntax(item.syntax)) badSyntax();
    if (t == kNull) {
        vb.SetNull();
        return;
    }
    switch (item.syntax) {
        case syn_integer:
            vb.type = asnInteger;
            vb.integer = leadingSigned(t);
            break;
        case syn_counter:
        case syn_guage:
            vb.type = asnGauge32;
            vb.integer = leadingUnsigned(t);
            break;
        case syn_timeticks:
            vb.type = asnTimeTicks;
            vb.integer = leadingUnsigned(t);
            break;
        case syn_counter64:
            vb.type = asnCounter64;
            vb.counter64 = std::strtoull(t.c_str(), nullptr, 10);
            break;
        case syn_bitstr:
        case syn_octetstr:
        case syn_macaddress:
        case syn_ipv6address:
            vb.type = asnOctetString;
            vb.octets = hexOctets(t);
            break;
        case syn_displaystr:
            vb.type = asnOctetString;
            vb.octets = t;
            break;
        case syn_ipaddress:
            vb.type = asnIpAddress;
            vb.octets = ipOctets(t);
            break;
        case syn_objectid:
            vb.type = asnObjectId;
            if (!ParseOid(t, vb.arcs)) vb.arcs.clear();
            break;
        default:
            badSyntax();
    }
}

std::string DecodeItemIndex(NxSNMPVariable& item, bool implied, const std::string& oidText) {
    std::vector<uint32_t> arcs;
    if (!ParseOid(oidText, arcs)) RaiseLibraryError(errBadKeyCount);
    size_t pos = 0;
    auto need = [&](size_t n) {
        if (arcs.size() - pos < n) RaiseLibraryError(errBadKeyCount);
    };
    auto octetsOf = [&](size_t n) {
        need(n);
        std::string s;
        for (size_t k = 0; k < n; ++k) s += static_cast<char>(arcs[pos++] & 0xFF);
        return s;
    };
    switch (item.syntax) {
        case syn_integer:
            need(1);
            item.value = std::to_string(static_cast<int32_t>(arcs[pos++]));
            break;
        case syn_counter:
        case syn_guage:
            need(1);
            item.value = std::to_string(arcs[pos++]);
            break;
        case syn_ipaddress:
            item.value = ipText(octetsOf(4));
            break;
        case syn_bitstr:
        case syn_octetstr:
        case syn_displaystr: {
            size_t n = implied ? arcs.size() - pos : (need(1), arcs[pos++]);
            std::string s = octetsOf(n);
            item.value = item.syntax == syn_displaystr ? s : hexText(s);
            break;
        }
        case syn_objectid: {
            size_t n = implied ? arcs.size() - pos : (need(1), arcs[pos++]);
            need(n);
            item.value = OidText(arcs.data() + pos, n);
            pos += n;
            break;
        }
        default:
            badSyntax();
    }
    return OidText(arcs.data() + pos, arcs.size() - pos);
}

std::string EncodeItemIndex(const NxSNMPVariable& item, bool implied) {
    const std::string& t = item.value;
    auto octetArcs = [&](const std::string& octets) {
        std::string s = implied ? std::string() : std::to_string(octets.size());
        for (unsigned char c : octets) {
            if (!s.empty()) s += '.';
            s += std::to_string(c);
        }
        return s;
    };
    switch (item.syntax) {
        case syn_integer:
            return std::to_string(static_cast<uint32_t>(leadingSigned(t)));
        case syn_counter:
        case syn_guage:
            return std::to_string(static_cast<uint32_t>(leadingUnsigned(t)));
        case syn_ipaddress: {
            std::string o = ipOctets(t), s;
            for (unsigned char c : o) s += (s.empty() ? "" : ".") + std::to_string(c);
            return s;
        }
        case syn_bitstr:
        case syn_octetstr:
            return octetArcs(hexOctets(t));
        case syn_displaystr:
            return octetArcs(t);
        case syn_objectid: {
            std::vector<uint32_t> arcs;
            ParseOid(t, arcs);
            std::string s = implied ? std::string() : std::to_string(arcs.size());
            std::string value = OidText(arcs);
            if (!value.empty()) s += (s.empty() ? "" : ".") + value;
            return s;
        }
        default:
            badSyntax();
    }
}

}  // namespace qsx
