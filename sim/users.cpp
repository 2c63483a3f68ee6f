/*
 * Parses SNMPv3 user definitions from a line or a file into UsmUser records, checking protocol
 * names and pass phrases. It renders each user as a net-snmp createUser line plus an rouser or
 * rwuser line. loadUsers passes every non-blank, comment-stripped line to parseUser and prefixes
 * any error with the path and line number. configLines derives the security level from which
 * protocols are set.
 */
#include "sim/users.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

namespace qsxsim {

namespace {

// USM turns pass phrases into keys and refuses phrases shorter than this.
constexpr size_t kMinPassLength = 8;

// configLines writes phrases inside double quotes, so a phrase containing a quote is refused. The
// messages name the user and never the phrase.
void checkPass(const UsmUser& u, const std::string& pass, const char* which) {
    if (pass.size() < kMinPassLength)
        throw std::invalid_argument("user " + u.name + ": the " + which +
                                    " pass phrase needs at least 8 characters");
    if (pass.find('"') != std::string::npos)
        throw std::invalid_argument("user " + u.name + ": a pass phrase may not hold '\"'");
}

// The protocol names net-snmp's createUser takes.
const std::vector<std::string> kAuthNames = {"MD5",     "SHA",     "SHA-224",
                                             "SHA-256", "SHA-384", "SHA-512"};
// "-C": AES-192 and AES-256 whose keys are lengthened by the Reeder draft, as most switches do.
const std::vector<std::string> kPrivNames = {"DES",     "AES",       "AES-128",  "AES-192",
                                             "AES-256", "AES-192-C", "AES-256-C"};

bool oneOf(const std::vector<std::string>& names, const std::string& name) {
    for (const auto& n : names)
        if (n == name)
            return true;
    return false;
}

}  // namespace

UsmUser parseUser(const std::string& line) {
    std::istringstream in(line);
    std::vector<std::string> words;
    for (std::string w; in >> w;)
        words.push_back(w);
    UsmUser u;
    // A trailing ro or rw is taken only when the word count is even, since the forms without one
    // have 1, 3 or 5 words. "bob ro" is read-only, while "bob MD5 rw" keeps rw as the pass phrase
    // and fails the length check.
    if (words.size() % 2 == 0 && !words.empty() && (words.back() == "ro" || words.back() == "rw")) {
        u.readOnly = words.back() == "ro";
        words.pop_back();
    }
    // Without an access word the user stays read-write.
    if (words.size() != 1 && words.size() != 3 && words.size() != 5)
        throw std::invalid_argument("a user is: " + std::string(kUserSyntax));
    u.name = words[0];
    if (words.size() >= 3) {
        u.auth = words[1];
        if (!oneOf(kAuthNames, u.auth))
            throw std::invalid_argument("user " + u.name +
                                        ": authentication is MD5, SHA, SHA-224, SHA-256, "
                                        "SHA-384 or SHA-512");
        u.authPass = words[2];
        checkPass(u, u.authPass, "authentication");
    }
    if (words.size() == 5) {
        u.priv = words[3];
        if (!oneOf(kPrivNames, u.priv))
            throw std::invalid_argument("user " + u.name +
                                        ": privacy is DES, AES (AES-128), AES-192, AES-256, "
                                        "AES-192-C or AES-256-C");
        u.privPass = words[4];
        checkPass(u, u.privPass, "privacy");
    }
    return u;
}

std::vector<UsmUser> loadUsers(const std::string& path) {
    std::ifstream in(path);
    if (!in)
        throw std::invalid_argument(path + ": cannot be read");
    std::vector<UsmUser> users;
    int number = 0;
    for (std::string line; std::getline(in, line);) {
        ++number;
        // Everything from the first '#' on is dropped, even inside a phrase. Lines left holding
        // only spaces, tabs or carriage returns are skipped.
        line = line.substr(0, line.find('#'));
        if (line.find_first_not_of(" \t\r") == std::string::npos)
            continue;
        // Reported line numbers count every line, skipped ones included.
        try {
            users.push_back(parseUser(line));
        } catch (const std::invalid_argument& e) {
            throw std::invalid_argument(path + ":" + std::to_string(number) + ": " + e.what());
        }
    }
    return users;
}

std::vector<UsmUser> defaultUsers() {
    // Fields in order are name, auth, authPass, priv, privPass and readOnly; only viewer is
    // read-only.
    return {
        {"md5des", "MD5", "md5authpass", "DES", "desprivpass"},
        {"shades", "SHA", "shaauthpass", "DES", "desprivpass"},
        {"md5only", "MD5", "md5authpass", "", ""},
        {"shaonly", "SHA", "shaauthpass", "", ""},
        {"noauth", "", "", "", ""},
        {"viewer", "MD5", "viewerauthpass", "DES", "viewerprivpass", true},
        {"sha256aes", "SHA-256", "sha256authpass", "AES", "aesprivpass"},
    };
}

std::vector<std::string> configLines(const UsmUser& u) {
    std::string create = "createUser " + u.name;
    if (!u.auth.empty())
        create += " " + u.auth + " \"" + u.authPass + "\"";
    if (!u.priv.empty())
        create += " " + u.priv + " \"" + u.privPass + "\"";
    // The level follows the protocols: no auth gives noauth, auth alone gives auth, and both give
    // priv. md5only yields createUser md5only MD5 "md5authpass" and rwuser md5only auth.
    const char* level = u.auth.empty() ? "noauth" : u.priv.empty() ? "auth" : "priv";
    return {create, std::string(u.readOnly ? "rouser " : "rwuser ") + u.name + " " + level};
}

}  // namespace qsxsim
