/*
 * Converts object identifiers between dotted text and arc vectors. Parsing accepts a leading
 * "vendorMib" word, which stands for the enterprise prefix, or a leading dot, and throws
 * std::invalid_argument on malformed text.
 */
#include "sim/oid.h"

#include <charconv>
#include <stdexcept>

namespace qsxsim {

const Oid& vendorMib() {
    static const Oid prefix = {1, 3, 6, 1, 4, 1, VENDOR_ENTERPRISE_NUMBER};
    return prefix;
}

Oid parseOid(const std::string& text) {
    static const std::string vendorWord = "vendorMib";
    Oid result;
    std::string_view rest = text;
    // "vendorMib" alone gives just the prefix, "vendorMib.5.1" appends 5 and 1, and "vendorMibX"
    // throws.
    if (rest.starts_with(vendorWord)) {
        result = vendorMib();
        rest.remove_prefix(vendorWord.size());
        if (rest.empty())
            return result;
        if (rest.front() != '.')
            throw std::invalid_argument("bad object identifier '" + text + "'");
        rest.remove_prefix(1);
    } else if (rest.starts_with('.')) {
        rest.remove_prefix(1);
    }
    while (true) {
        oid arc = 0;
        auto [end, ec] = std::from_chars(rest.data(), rest.data() + rest.size(), arc);
        // from_chars refuses empty text and signs, so "1..2" and "1.-2" fail here. Arcs above 32
        // bits are refused even when oid is wider.
        if (ec != std::errc() || arc > 0xFFFFFFFFUL)
            throw std::invalid_argument("bad object identifier '" + text + "'");
        result.push_back(arc);
        rest.remove_prefix(static_cast<size_t>(end - rest.data()));
        if (rest.empty())
            break;
        // A dot with nothing after it, as in "1.3.", is refused.
        if (rest.front() != '.' || rest.size() == 1)
            throw std::invalid_argument("bad object identifier '" + text + "'");
        rest.remove_prefix(1);
    }
    // Example: "5" alone is refused because it has only one arc.
    if (result.size() < 2 || result.size() > MAX_OID_LEN)
        throw std::invalid_argument("bad object identifier '" + text + "'");
    return result;
}

std::string formatOid(const Oid& name) {
    std::string text;
    for (size_t i = 0; i < name.size(); ++i) {
        if (i)
            text += '.';
        text += std::to_string(name[i]);
    }
    return text;
}

}  // namespace qsxsim
