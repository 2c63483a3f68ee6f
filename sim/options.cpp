/*
 * Turns the command-line words into an Options value and throws OptionError with a message for the
 * user at the first bad word. Each option takes its value either from the next word or from after
 * "=" in the same word. Small helpers check numbers, percentages, the listen address and
 * misbehaviour names. Once every word is read, the required options and the loopback rule are
 * enforced unless help or version was asked for, and the default users are filled in when no user
 * option was given.
 */
#include "sim/options.h"

#include <arpa/inet.h>

#include <charconv>
#include <map>

#include "sim/stack.h"

namespace qsxsim {

// The defaults this text names (0.5, ravelo, tembord) are the initial values of the Options
// fields, so a change to one needs the same change to the other.
const char* const kUsage =
    "usage: qsx-switchsim --listen ADDRESS:PORT --image FILE|NAME [options]\n"
    "       qsx-switchsim --help | --version\n"
    "  --image FILE|NAME         the device image: a file, or the name of an image that\n"
    "                            comes with the simulator (stack, standalone)\n"
    "  --state FILE              keep SET changes in FILE across restarts\n"
    "  --record-sets FILE        append every SET request to FILE, a line each\n"
    "  --state-dump FILE         write every object's value to FILE at exit and on SIGUSR2,\n"
    "                            one a line in OID order\n"
    "  --models LIST             the stack's units in order, e.g. 5020,5040,-,4020W\n"
    "                            (- an empty slot)\n"
    "  --link-flaps PERCENT      chance per second that a linked port loses its link\n"
    "                            (default 0.5)\n"
    "  --allow-remote            listen on an address outside 127.0.0.0/8\n"
    "  --read-community NAME     v1/v2c read community (default ravelo)\n"
    "  --write-community NAME    v1/v2c write community (default tembord)\n"
    "  --user \"NAME [AUTH AUTHPASS [PRIV PRIVPASS]] [ro|rw]\"   an SNMPv3 user (repeatable);\n"
    "                            AUTH is MD5, SHA, SHA-224, SHA-256, SHA-384 or SHA-512,\n"
    "                            PRIV is DES, AES (AES-128), AES-192, AES-256, or\n"
    "                            AES-192-C and AES-256-C (Reeder key extension)\n"
    "  --users FILE              SNMPv3 users, one a line\n"
    "  --delay-ms N              answer every request N milliseconds late\n"
    "  --drop PERCENT            leave that share of requests unanswered\n"
    "  --drop-at N[,N...]        leave the Nth incoming message unanswered (counted from 1)\n"
    "  --drop-sets N[,N...]      leave the Nth SET request unanswered (counted from 1,\n"
    "                            retries included; still recorded)\n"
    "  --manual-counters         live counters grow only on SIGUSR1, each by exactly its\n"
    "                            amount per second\n"
    "  --led-zero-octets         a dark port's LED colour octet is 0, as a real switch\n"
    "                            sends it\n"
    "  --misbehave NAME          non-increasing-oid, wrap-to-first-row, wrong-type,\n"
    "                            short-octets, huge-table, refuse-bulk or ignore-set\n"
    "                            (answer every SET noError and change nothing; repeatable)\n"
    "  --misbehave ignore-set-oid OID   the same for the SETs of one subtree only\n"
    "  --bulk-limit N            a GETBULK asking for more than N values is answered tooBig\n";

namespace {

// The whole text must be the number, so "12x" fails because end must reach the text's end. Both
// bounds are inclusive: parseInt("--drop", "101", 0, 100) throws.
int parseInt(const std::string& option, const std::string& text, int low, int high) {
    int n = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), n);
    if (ec != std::errc() || end != text.data() + text.size() || n < low || n > high)
        throw OptionError(option + " wants a number from " + std::to_string(low) + " to " +
                          std::to_string(high) + ", not '" + text + "'");
    return n;
}

void parseListen(Options& o, const std::string& text) {
    size_t colon = text.rfind(':');
    if (colon == std::string::npos)
        throw OptionError("--listen wants ADDRESS:PORT, not '" + text + "'");
    o.address = text.substr(0, colon);
    in_addr a{};
    if (inet_pton(AF_INET, o.address.c_str(), &a) != 1)
        throw OptionError("--listen: '" + o.address + "' is not an IPv4 address");
    o.port = parseInt("--listen", text.substr(colon + 1), 1, 65535);
}

double parsePercent(const std::string& option, const std::string& text) {
    double n = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), n);
    // The negated test also refuses NaN, which from_chars can parse from "nan".
    if (ec != std::errc() || end != text.data() + text.size() || !(n >= 0 && n <= 100))
        throw OptionError(option + " wants a percentage from 0 to 100, not '" + text + "'");
    return n;
}

bool isLoopback(const std::string& address) {
    in_addr a{};
    // Any 127.x.y.z counts as loopback once the address is in host byte order; an address that
    // does not parse does not count.
    return inet_pton(AF_INET, address.c_str(), &a) == 1 && (ntohl(a.s_addr) >> 24) == 127;
}

Misbehaviour parseMisbehaviour(const std::string& name) {
    // Names must match exactly. "ignore-set-oid" is handled by parseOptions before this is called.
    static const std::map<std::string, Misbehaviour> names = {
        {"non-increasing-oid", Misbehaviour::NonIncreasingOid},
        {"wrap-to-first-row", Misbehaviour::WrapToFirstRow},
        {"wrong-type", Misbehaviour::WrongType},
        {"short-octets", Misbehaviour::ShortOctets},
        {"huge-table", Misbehaviour::HugeTable},
        {"refuse-bulk", Misbehaviour::RefuseBulk},
        {"ignore-set", Misbehaviour::IgnoreSet},
    };
    auto it = names.find(name);
    if (it == names.end())
        throw OptionError("--misbehave: unknown misbehaviour '" + name + "'");
    return it->second;
}

// A dotted OID of digits, with or without its leading dot.
std::string parseSubtree(const std::string& text) {
    // Only one leading dot is stripped, so "..1" fails. ".1.3.6" returns "1.3.6", while "1.3." and
    // "1.x" throw. The arcs are not range-checked.
    std::string oid = text.starts_with(".") ? text.substr(1) : text;
    bool fits = !oid.empty() && oid.front() != '.' && oid.back() != '.' &&
                oid.find("..") == std::string::npos &&
                oid.find_first_not_of("0123456789.") == std::string::npos;
    if (!fits)
        throw OptionError("--misbehave ignore-set-oid: '" + text + "' is not a dotted OID");
    return oid;
}

}  // namespace

Options parseOptions(const std::vector<std::string>& args) {
    Options o;
    // Both flags are needed only after every word is read, so --allow-remote and the user options
    // may come in any position.
    bool allowRemote = false;
    bool usersGiven = false;
    for (size_t i = 0; i < args.size(); ++i) {
        std::string option = args[i];
        std::string value;
        bool hasValue = false;
        // Only words starting with "--" are split, at their first "=": "--drop=5" gives the option
        // "--drop" and the value "5". A flag that gets a value, as "--help=x", ignores it.
        if (size_t eq = option.find('='); option.starts_with("--") && eq != std::string::npos) {
            value = option.substr(eq + 1);
            option.resize(eq);
            hasValue = true;
        }
        // The next word is taken as the value even when it looks like an option, so "--image
        // --state" sets the image path to "--state". Advancing i keeps the loop from reading that
        // word again.
        auto takeValue = [&]() -> const std::string& {
            if (hasValue)
                return value;
            if (i + 1 >= args.size())
                throw OptionError(option + " needs a value");
            return value = args[++i];
        };
        if (option == "--help" || option == "-h") {
            o.help = true;
        } else if (option == "--version") {
            o.version = true;
        } else if (option == "--allow-remote") {
            allowRemote = true;
        } else if (option == "--listen") {
            parseListen(o, takeValue());
        } else if (option == "--image") {
            o.imagePath = takeValue();
        } else if (option == "--state") {
            o.statePath = takeValue();
        } else if (option == "--record-sets") {
            o.recordSetsPath = takeValue();
        } else if (option == "--state-dump") {
            o.stateDumpPath = takeValue();
        } else if (option == "--models") {
            try {
                // parseModelList's std::invalid_argument is rethrown as OptionError, so callers
                // have one error type to catch.
                o.models = parseModelList(takeValue());
            } catch (const std::invalid_argument& e) {
                throw OptionError("--models: " + std::string(e.what()));
            }
        } else if (option == "--link-flaps") {
            o.linkDropPercent = parsePercent(option, takeValue());
        } else if (option == "--read-community") {
            o.readCommunity = takeValue();
        } else if (option == "--write-community") {
            o.writeCommunity = takeValue();
        } else if (option == "--user" || option == "--users") {
            // Users from both forms pile up in the order given. Once either form appears, the
            // defaults are not added at the end.
            try {
                if (option == "--user") {
                    o.users.push_back(parseUser(takeValue()));
                } else {
                    auto more = loadUsers(takeValue());
                    o.users.insert(o.users.end(), more.begin(), more.end());
                }
            } catch (const std::invalid_argument& e) {
                throw OptionError(option + ": " + e.what());
            }
            usersGiven = true;
        } else if (option == "--delay-ms") {
            o.delayMs = parseInt(option, takeValue(), 0, 600000);
        } else if (option == "--drop") {
            o.dropPercent = parseInt(option, takeValue(), 0, 100);
        } else if (option == "--bulk-limit") {
            o.bulkLimit = parseInt(option, takeValue(), 0, 1000000);
        } else if (option == "--drop-at" || option == "--drop-sets") {
            std::set<long>& numbers = option == "--drop-at" ? o.dropAt : o.dropSets;
            const std::string list = takeValue();
            size_t from = 0;
            // Example: "3,5,3" stores 3 and 5. "3,,5" and "3," fail on their empty piece. When no
            // comma is left, substr takes the rest of the list, and from becomes npos, which ends
            // the loop.
            do {
                const size_t comma = list.find(',', from);
                numbers.insert(parseInt(option, list.substr(from, comma - from), 1, 1000000000));
                from = comma == std::string::npos ? comma : comma + 1;
            } while (from != std::string::npos);
        } else if (option == "--manual-counters") {
            o.manualCounters = true;
        } else if (option == "--led-zero-octets") {
            o.ledZeroOctets = true;
        } else if (option == "--misbehave") {
            const std::string name = takeValue();
            // The OID always comes from the next word, even in the "--misbehave=ignore-set-oid"
            // form.
            if (name == "ignore-set-oid") {
                if (i + 1 >= args.size())
                    throw OptionError("--misbehave ignore-set-oid needs an OID");
                o.ignoredSetSubtrees.push_back(parseSubtree(args[++i]));
            } else {
                o.misbehaviours.insert(parseMisbehaviour(name));
            }
        } else {
            throw OptionError("unknown option '" + option + "'");
        }
    }
    // Returning here lets "--help" or "--version" stand alone without --listen or --image.
    if (o.help || o.version)
        return o;
    if (o.address.empty())
        throw OptionError("--listen ADDRESS:PORT is required");
    if (o.imagePath.empty())
        throw OptionError("--image FILE|NAME is required");
    if (!allowRemote && !isLoopback(o.address))
        throw OptionError("--listen: " + o.address +
                          " is not a loopback address; give --allow-remote to listen on it");
    // Only an explicit empty value, as "--read-community=", can reach this check.
    if (o.readCommunity.empty() || o.writeCommunity.empty())
        throw OptionError("a community may not be empty");
    if (!usersGiven)
        o.users = defaultUsers();
    return o;
}

}  // namespace qsxsim
