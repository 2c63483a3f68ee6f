/*
 * Turns the launch arguments and an optional per-agent configuration file into the process's
 * session settings, and copies each applied value as text into LaunchParameters, with flags for
 * the values that were given. ParseStartupParameters reads the folders from the registry, loads
 * the catalogues, then hands the arguments to ApplyArguments, which handles them in order. Each
 * switch is found as a substring, and once version 3 is in force the extra switches go through
 * applyVersion3Switch. Numeric texts pass through toInt, whose InvalidIntegerError names the file
 * and key a bad value came from. HideSecretSwitches masks community and password values in argv,
 * testing the switches in the same order as ApplyArguments.
 */
#include "snmp/startup_parameters.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include <strings.h>

#include "platform/ini_file.h"
#include "platform/registry.h"
#include "snmp/catalogues.h"
#include "snmp/settings.h"
#include "snmp/vendor_oid.h"

namespace qsx::snmp {

namespace {

// Shows control characters (below 0x20, and 0x7F) as \xHH so that a refused text prints readably
// on one line; a tab becomes \x09, while bytes from 0x80 up pass unchanged.
std::string showable(const std::string& text) {
    static const char digits[] = "0123456789ABCDEF";
    std::string out;
    for (unsigned char c : text)
        if (c < 0x20 || c == 0x7F)
            out += std::string("\\x") + digits[c >> 4] + digits[c & 15];
        else
            out += static_cast<char>(c);
    return out;
}

}  // namespace

InvalidIntegerError::InvalidIntegerError(const std::string& text, const std::string& where)
    : std::runtime_error((where.empty() ? std::string() : showable(where) + ": ") + "'" +
                         showable(text) + "' is not a valid integer value") {}

namespace {

// Registry keys for the help file, the installation folder and the MIB file, all read by
// ReadStartupDirectories.
constexpr char kHelpPathKey[] = "\\SOFTWARE\\Karvel\\Modules\\HelpPath";
constexpr char kExePathKey[] = "\\SOFTWARE\\Karvel\\Orlenta5.1\\ExePath";
constexpr char kMibFileKey[] = "\\SOFTWARE\\Karvel\\Orlenta5.1\\MibFile";
constexpr char kConfigSection[] = "Program Information";

// The host's integer conversion: an optional sign and decimal digits within 32 bits. where
// names the file and key a refused text came from.
int toInt(const std::string& text, const std::string& where = {}) {
    const char* s = text.c_str();
    // Only a leading sign is skipped; a text that is just a sign, or the empty text, is refused by
    // the size test below.
    size_t i = (*s == '+' || *s == '-') ? 1 : 0;
    if (text.size() == i)
        throw InvalidIntegerError(text, where);
    // Every remaining character must be a digit, so spaces and texts like "12a" are refused before
    // strtoll, which would accept part of them.
    for (size_t k = i; k < text.size(); ++k)
        if (text[k] < '0' || text[k] > '9')
            throw InvalidIntegerError(text, where);
    errno = 0;
    long long v = std::strtoll(s, nullptr, 10);
    // Digits alone can still be out of range: "3000000000" is above INT_MAX and is refused, and
    // very long texts set ERANGE.
    if (errno == ERANGE || v < INT_MIN || v > INT_MAX)
        throw InvalidIntegerError(text, where);
    return static_cast<int>(v);
}

// MaxRepetitions is optional: absent or empty walks with GET-NEXT, as 0 does; "auto" sizes the
// GETBULKs to the agent.
int toRepetitions(const std::string& text, const std::string& where) {
    if (text.empty())
        return 0;
    // Case is ignored, so "Auto" and "AUTO" both give kAutoRepetitions (-1), which the negative
    // check below would otherwise refuse.
    if (strcasecmp(text.c_str(), "auto") == 0)
        return kAutoRepetitions;
    const int n = toInt(text, where);
    if (n < 0)
        throw std::invalid_argument(where + ": the repetitions of a GETBULK cannot be negative (" +
                                    text + ")");
    return n;
}

// A security level that exists: the file counts from 0, the switch from 1.
NxSecurityLevel toLevel(const std::string& text, int first, const std::string& where) {
    const int n = toInt(text, where);
    // first is 0 for the file and 1 for the /l switch; the file's "1" gives 1-0+1 = 2,
    // levelAuthNoPriv, and so does /l2.
    if (n < first || n > first + 2)
        throw std::invalid_argument(where + ": '" + text + "' is not a security level (" +
                                    std::to_string(first) + " noAuthNoPriv, " +
                                    std::to_string(first + 1) + " authNoPriv, " +
                                    std::to_string(first + 2) + " authPriv)");
    return NxSecurityLevel(n - first + 1);
}

uint16_t toPort(const std::string& text, const std::string& where = {}) {
    return static_cast<uint16_t>(toInt(text, where));
}
NxVersion toVersion(const std::string& text, const std::string& where = {}) {
    return static_cast<NxVersion>(toInt(text, where));
}

// A switch matches when its two characters occur anywhere in the argument; its value is what
// follows their first occurrence.
bool match(const std::string& arg, const char* sw, std::string& value) {
    // The first occurrence anywhere counts, so "x/Rabc" matches /R with the value "abc"; callers
    // test the switches in a fixed order and act on the first one that matches.
    size_t p = arg.find(sw);
    if (p == std::string::npos)
        return false;
    value = arg.substr(p + 2);
    return true;
}

// A non-empty value becomes the launch text and sets its flag.
void given(const std::string& value, std::string& text, bool& flag) {
    // An empty value leaves both the text and the flag as they were, so it never clears a value
    // given earlier.
    if (value.empty())
        return;
    text = value;
    flag = true;
}

void applyConfigFile(const std::string& path, LaunchParameters& lp) {
    const platform::IniFile ini = platform::IniFile::load(path);
    auto key = [&](const char* name) { return ini.readString(kConfigSection, name); };
    auto at = [&](const char* name) { return path + ", [" + kConfigSection + "] " + name; };
    // AgentPort must hold an integer; an empty value is refused by toInt.
    std::string v = key("AgentPort");
    SessionDevice.port = toPort(v, at("AgentPort"));
    lp.port = std::to_string(SessionDevice.port);

    lp.version = key("Version");
    SessionSecurity.version = toVersion(lp.version, at("Version"));

    // An empty ContextName keeps the current context name, whereas ContextEngineID below is copied
    // even when it is empty.
    if (v = key("ContextName"); !v.empty())
        SessionScope.contextName = v;
    given(v, lp.contextName, lp.contextNameGiven);
    SessionScope.contextEngineID = lp.contextEngineID = key("ContextEngineID");

    SessionSecurity.securityModel = toInt(key("SecurityModel"), at("SecurityModel"));
    lp.securityModel = std::to_string(SessionSecurity.securityModel);

    // The file counts level and protocols from 0; the settings from 1.
    if (v = key("SecurityLevel"); v != "0") {
        SessionSecurity.securityLevel = toLevel(v, 0, at("SecurityLevel"));
        lp.securityLevel = std::to_string(SessionSecurity.securityLevel);
        lp.levelGiven = true;
    }
    SessionSecurity.securityName = lp.securityName = key("SecurityName");
    if (v = key("AuthProtocol"); v != "0") {
        // The +1 maps the file's counting onto the enum: file code 1 becomes authMD5 (2), and 2
        // becomes authSHA (3).
        SessionSecurity.authProtocol = NxAuthProtocol(toInt(v, at("AuthProtocol")) + 1);
        lp.authProtocol = std::to_string(SessionSecurity.authProtocol);
        lp.authProtocolGiven = true;
    }
    if (v = key("PrivProtocol"); v != "0") {
        SessionSecurity.privProtocol = NxPrivProtocol(toInt(v, at("PrivProtocol")) + 1);
        lp.privProtocol = std::to_string(SessionSecurity.privProtocol);
        lp.privProtocolGiven = true;
    }
    if (v = key("AuthPassword"); !v.empty())
        SessionSecurity.authPassword = v;
    given(v, lp.authPassword, lp.authPasswordGiven);
    if (v = key("PrivPassword"); !v.empty())
        SessionSecurity.privPassword = v;
    given(v, lp.privPassword, lp.privPasswordGiven);
    SessionDevice.maxRepetitions = toRepetitions(key("MaxRepetitions"), at("MaxRepetitions"));
}

// The switches that only count once the version is 3.
void applyVersion3Switch(const std::string& arg, LaunchParameters& lp) {
    std::string v;
    // The launcher passes the port and the model texts even when nothing set them; an empty
    // one leaves the setting as it is.
    if (match(arg, "/t", v)) {
        if (v.empty())
            return;
        SessionDevice.port = toPort(v);
        lp.port = std::to_string(SessionDevice.port);
    } else if (match(arg, "/c", v)) {
        // /c with no value still sets an empty context name, but given leaves the copied text and
        // its flag untouched.
        SessionScope.contextName = v;
        given(v, lp.contextName, lp.contextNameGiven);
    } else if (match(arg, "/d", v)) {
        SessionScope.contextEngineID = lp.contextEngineID = v;
    } else if (match(arg, "/m", v)) {
        if (v.empty())
            return;
        SessionSecurity.securityModel = toInt(v);
        lp.securityModel = std::to_string(SessionSecurity.securityModel);
    } else if (match(arg, "/l", v)) {
        // /l0 gives no level, as the file's 0 does: the level stays what it was.
        if (toInt(v) == 0)
            return;
        SessionSecurity.securityLevel = toLevel(v, 1, "/l" + v);
        lp.securityLevel = std::to_string(SessionSecurity.securityLevel);
        lp.levelGiven = true;
    } else if (match(arg, "/n", v)) {
        SessionSecurity.securityName = lp.securityName = v;
    } else if (match(arg, "/A", v)) {
        SessionSecurity.authPassword = v;
        given(v, lp.authPassword, lp.authPasswordGiven);
    } else if (match(arg, "/P", v)) {
        SessionSecurity.privPassword = v;
        given(v, lp.privPassword, lp.privPasswordGiven);
    } else if (match(arg, "/a", v)) {
        // Unlike the file, the switch carries the enum's own code, with no +1: /a3 is authSHA.
        SessionSecurity.authProtocol = NxAuthProtocol(toInt(v));
        if (lp.authProtocol != "0") {
            lp.authProtocol = std::to_string(SessionSecurity.authProtocol);
            lp.authProtocolGiven = true;
        }
    } else if (match(arg, "/p", v)) {
        SessionSecurity.privProtocol = NxPrivProtocol(toInt(v));
        if (lp.privProtocol != "0") {
            lp.privProtocol = std::to_string(SessionSecurity.privProtocol);
            lp.privProtocolGiven = true;
        }
    }
}

}  // namespace

void HideSecretSwitches(int argc, char** argv) {
    // The order in which the module tests the switches: the first that occurs applies.
    static const char* const kOrder[] = {"/I", "/R", "/W", "/v", "/t", "/c", "/d",
                                         "/m", "/l", "/n", "/A", "/P", "/a", "/p"};
    // Starts at 1 to skip the program name. Each argument masks at most one switch: the first in
    // kOrder that it contains, which is the switch ApplyArguments acts on.
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        for (const char* sw : kOrder) {
            const size_t at = arg.find(sw);
            if (at == std::string::npos)
                continue;
            // Only community (/R, /W) and password (/A, /P) values are masked, in place in argv.
            // The value is zeroed, then its first three bytes, or fewer if it is shorter, become
            // '*', so "/Rsecret" then reads "/R***".
            if (std::strchr("RWAP", sw[1])) {
                char* value = argv[i] + at + 2;
                const size_t length = std::strlen(value);
                std::memset(value, 0, length);
                std::memset(value, '*', std::min<size_t>(length, 3));
            }
            break;
        }
    }
}

std::string HelpPathValueName() {
    return ExpandVendorOid("vendorMib.11.70.6");
}

StartupDirectories ReadStartupDirectories() {
    StartupDirectories d;
    if (auto help = platform::Registry::openKey(kHelpPathKey, true, &d.settingsProblem)) {
        d.helpPathOpened = true;
        std::string path = help->readString(HelpPathValueName());
        // The value names the help file (a 12-character name); its folder holds the catalogues.
        if (path.size() > 12)
            d.messageDirectory = path.substr(0, path.size() - 12);
    }
    if (auto exe = platform::Registry::openKey(kExePathKey))
        d.configDirectory = exe->readString("Path") + "../Conf/MBF/";
    // When the MIB file key opens, its path replaces the one built from the executable folder, so
    // the order of these two reads decides which folder wins.
    if (auto mib = platform::Registry::openKey(kMibFileKey))
        d.configDirectory = mib->readString("Path");
    return d;
}

void ApplyArguments(const std::vector<std::string>& args, const std::string& configDirectory,
                    LaunchParameters& lp) {
    // The flags are cleared first, so they report only what these arguments and files supply.
    lp.fileFound = lp.contextNameGiven = lp.levelGiven = lp.authProtocolGiven = false;
    lp.authPasswordGiven = lp.privProtocolGiven = lp.privPasswordGiven = false;
    for (const std::string& arg : args) {
        std::string v;
        if (match(arg, "/I", v)) {
            SessionDevice.address = lp.deviceAddress = v;
            continue;
        }
        // An existing configuration file overrides the switches that came before this one.
        const std::string cfg = configDirectory + lp.deviceAddress + ".cfg";
        std::error_code ec;
        // The error-code overload reports false instead of throwing when the path cannot be
        // checked.
        lp.fileFound = std::filesystem::is_regular_file(cfg, ec);
        if (lp.fileFound)
            applyConfigFile(cfg, lp);

        if (match(arg, "/R", v)) {
            SessionSecurity.readCommunity = lp.readCommunity = v;
        } else if (match(arg, "/W", v)) {
            SessionSecurity.writeCommunity = lp.writeCommunity = v;
        } else if (match(arg, "/v", v)) {
            SessionSecurity.version = toVersion(v);
            lp.version = std::to_string(SessionSecurity.version);
        } else if (lp.version == "3" || SessionSecurity.version == version3) {
            applyVersion3Switch(arg, lp);
        }
    }
}

StartupResult ParseStartupParameters(const std::vector<std::string>& args, LaunchParameters& lp) {
    StartupResult result;
    result.directories = ReadStartupDirectories();
    LoadCatalogues(result.directories.messageDirectory);
    // The directories and catalogues are read even when there are no arguments; the caller is then
    // told to terminate, with a message.
    if (args.empty()) {
        result.terminate = true;
        result.message = "No parameter input";
        return result;
    }
    ApplyArguments(args, result.directories.configDirectory, lp);
    return result;
}

}  // namespace qsx::snmp
