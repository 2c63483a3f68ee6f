// Start-up parameters: the registry look-ups, the console's command-line switches and the
// per-agent configuration file, turned into the session settings.
#pragma once

#include <stdexcept>
#include <string>
#include <vector>

namespace qsx::snmp {

// The parameter texts as they were accepted, for starting sibling modules with the same switches.
struct LaunchParameters {
    std::string deviceAddress, readCommunity, writeCommunity, port, version;
    std::string contextName, contextEngineID, securityModel, securityLevel, securityName;
    std::string authProtocol, privProtocol, authPassword, privPassword;

    bool fileFound = false;
    bool contextNameGiven = false;
    bool levelGiven = false;
    bool authProtocolGiven = false;
    bool authPasswordGiven = false;
    bool privProtocolGiven = false;
    bool privPasswordGiven = false;
};

// A number that is not a decimal integer, as the host's integer conversion reports it, after
// where it was found (a configuration file and its key) when that is known. Bytes that cannot
// be shown (a NUL would cut the text short) are written as \xHH.
class InvalidIntegerError : public std::runtime_error {
public:
    explicit InvalidIntegerError(const std::string& text, const std::string& where = {});
};

// Where the registry says the message catalogues and the configuration files are.
struct StartupDirectories {
    bool helpPathOpened = false;  // the HelpPath key could be opened (menu visibility hangs on it)
    std::string messageDirectory;
    std::string configDirectory;
    std::string settingsProblem;  // the settings file could not take the HelpPath key: why
};
StartupDirectories ReadStartupDirectories();

struct StartupResult {
    bool terminate = false;  // no parameters: the module tells the user and ends
    std::string message;     // what to tell
    StartupDirectories directories;
};

// Reads the registry, loads the message catalogues, then applies the arguments (without the
// program name) and the configuration file to the session settings and to params.
// Raises InvalidIntegerError for a number that is not one.
StartupResult ParseStartupParameters(const std::vector<std::string>& args,
                                     LaunchParameters& params);

// The command-line and configuration-file part alone, with a known configuration directory.
void ApplyArguments(const std::vector<std::string>& args, const std::string& configDirectory,
                    LaunchParameters& params);

// Overwrites the values of the switches that carry communities and pass phrases (/R, /W, /A,
// /P, where the module would apply them) in the process's own argument vector, which every
// user of the host can read: "/Rsecret" becomes "/R***". Call it once the arguments are copied.
void HideSecretSwitches(int argc, char** argv);

// The HelpPath value name: the dotted form of vendorMib.11.70.6.
std::string HelpPathValueName();

}  // namespace qsx::snmp
