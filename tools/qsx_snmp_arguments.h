// The command line of qsx-snmp: its options, the module's start-up switches and the command
// with its words, every one checked before anything is sent.
#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace qsx::tool {

// A command line that cannot be run as written; what() says which argument and why.
struct UsageError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

enum class Command { None, Get, Set, Walk, Changes, Undo };

struct Invocation {
    bool help = false;
    bool version = false;
    Command command = Command::None;
    std::vector<std::string> switches;  // the module's switches, in their order
    std::vector<std::string> words;     // after the command: OID SYNTAX [VALUE] ...
    int port = 0;                       // 0: as the switches and the configuration file say
    unsigned timeout = 0;               // hundredths of a second; 0: the library's
    int retries = -1;                   // -1: the library's
    int keys = 0;                       // walk: leading index columns
    std::optional<int> maxRepetitions;  // walk: GETBULK rows, or kAutoRepetitions; none: as the
                                        // configuration file says
    bool scalar = false;                // ".0" after every OID of get and set
    bool printOids = false;             // "OID = VALUE" lines
    bool noJournal = false;             // set, undo: leave the change journal out
    bool dryRun = false;                // set: read and print, send nothing
    std::string agent;                  // changes: only this agent's records
};

// Splits and checks the arguments (without the program name). The switches are checked for
// their form and values here; their order against the version, which depends on the
// configuration file, is checked by ApplySwitches.
Invocation ParseCommandLine(const std::vector<std::string>& args);

// Applies the switches to the session settings as the module does, and refuses a switch of
// version 3 that the module would pass over because the version is not 3 at that point.
void ApplySwitches(const std::vector<std::string>& switches, const std::string& configDirectory);

// The text of --help: the syntax, the options, the switches and the syntax words.
std::string UsageText();
// The first lines of UsageText, printed after a usage error.
std::string UsageSummary();

}  // namespace qsx::tool
