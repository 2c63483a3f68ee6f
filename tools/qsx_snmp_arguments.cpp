/*
 * Turns the command line into an Invocation and checks it before any engine starts.
 * ParseCommandLine looks for help and version first, then takes options anywhere, the module's /X
 * switches before the command word, and the command's words after it, which checkWords validates
 * per command. Switches are tested against the same first-match order the module uses and kept as
 * text; ApplySwitches later hands them one at a time to the library, checking that version 3 holds
 * before any v3-only switch. The same option and switch tables are used for lookup and for the
 * help text, and every refusal is a UsageError, which main turns into exit 2.
 */
#include "tools/qsx_snmp_arguments.h"

#include <cstdlib>

#include "snmp/oid_text.h"
#include "snmp/settings.h"
#include "snmp/startup_parameters.h"
#include "snmp/syntax.h"
#include "snmp/vendor_oid.h"
#include "tools/qsx_snmp_values.h"

namespace qsx::tool {

namespace {

// Address must not be empty, Number is checked against the rule's range, and Text and Secret are
// taken as given.
enum class SwitchValue { Text, Secret, Address, Number };

struct SwitchRule {
    const char* name;
    // ApplySwitches uses this to require version 3 before such a switch is applied.
    bool version3;  // counts only once the version is 3
    SwitchValue value;
    // For /v the range is 0 to 3 with 2 excluded, so only 0, 1 and 3 are accepted.
    int min, max, excluded;  // numbers: the range, and a value in it that is no code
    const char* valueName;
    const char* meaning;
    const char* refusal = nullptr;  // the catalogue's text for a number out of range
};

// In the order the module tests them: of the switches whose two characters occur in an
// argument, it applies the first.
constexpr SwitchRule kSwitches[] = {
    {"/I", false, SwitchValue::Address, 0, 0, -1, "ADDRESS",
     "agent address: IPv4 address or DNS name"},
    {"/R", false, SwitchValue::Secret, 0, 0, -1, "COMMUNITY", "read community"},
    {"/W", false, SwitchValue::Secret, 0, 0, -1, "COMMUNITY", "write community"},
    {"/v", false, SwitchValue::Number, 0, 3, 2, "CODE", "version: 0 SNMPv1, 1 SNMPv2c, 3 SNMPv3"},
    {"/t", true, SwitchValue::Number, 1, 65535, -1, "PORT", "agent port"},
    {"/c", true, SwitchValue::Text, 0, 0, -1, "NAME", "context name"},
    {"/d", true, SwitchValue::Text, 0, 0, -1, "ID", "context engine ID"},
    {"/m", true, SwitchValue::Number, 1, 3, -1, "CODE", "security model: 3 USM"},
    {"/l", true, SwitchValue::Number, 1, 3, -1, "CODE",
     "security level: 1 noAuthNoPriv, 2 authNoPriv, 3 authPriv"},
    {"/n", true, SwitchValue::Text, 0, 0, -1, "USER", "user name"},
    {"/A", true, SwitchValue::Secret, 0, 0, -1, "PHRASE", "authentication pass phrase"},
    {"/P", true, SwitchValue::Secret, 0, 0, -1, "PHRASE", "privacy pass phrase"},
    {"/a", true, SwitchValue::Number, 1, 7, -1, "CODE",
     "authentication protocol: 1 none, 2 HMAC-MD5, 3 HMAC-SHA, 4 HMAC-SHA-224, 5 HMAC-SHA-256, "
     "6 HMAC-SHA-384, 7 HMAC-SHA-512",
     "(SNMPv3USM) Unsupported AuthProtocol!"},
    {"/p", true, SwitchValue::Number, 1, 7, -1, "CODE",
     "privacy protocol: 1 none, 2 DES, 3 AES-128, 4 AES-192, 5 AES-256, 6 AES-192 with the "
     "Reeder key extension, 7 AES-256 with the Reeder key extension",
     "(SNMPv3USM) Unsupported PrivProtocol!"},
};

struct OptionRule {
    const char* name;
    const char* valueName;  // null for an option without a value
    const char* meaning;
};

// Each option is found by its whole name, and the same rows give the options part of UsageText.
constexpr OptionRule kOptions[] = {
    {"--port", "N", "agent UDP port, in place of the switches' and the configuration file's"},
    {"--timeout", "SECONDS", "wait for each try (default 1; 0.01 to 3600)"},
    {"--retries", "N", "tries after the first (default 1; 0 to 20)"},
    {"--scalar", nullptr, "get, set: every OID names a scalar object, whose instance .0 is added"},
    {"--keys", "N", "walk: the first N columns are index columns, read from the row's instance"},
    {"--bulk", "N|auto",
     "walk: N rows a request by GETBULK (not with SNMPv1; 0: GET-NEXT, a row a request; auto: "
     "from 10 up to 100 as the agent keeps up), in place of the configuration file's "
     "MaxRepetitions"},
    {"--oids", nullptr, "print each value as OID = VALUE, one a line"},
    {"--dry-run", nullptr,
     "set: print each varbind with the value the agent holds now and the value it would get; "
     "send no SET"},
    {"--no-journal", nullptr, "set, undo: leave the write out of the change journal"},
    {"--agent", "A", "changes: only the writes to agent A (ADDRESS or ADDRESS:PORT)"},
    {"--help", nullptr, "print this text"},
    {"--version", nullptr, "print the version"},
};

constexpr unsigned kMaxTimeout = 360000;  // hundredths: an hour
// The same bound is stated in --retries' refusal message.
constexpr int kMaxRetries = 20;
// The same bound is stated in --bulk's refusal message.
constexpr int kMaxRepetitions = 10000;

// Matches on the first two characters only and is case-sensitive, so "/v3" is /v while "/a" and
// "/A" are different switches.
const SwitchRule* switchAt(const std::string& arg) {
    for (const SwitchRule& r : kSwitches)
        if (arg.compare(0, 2, r.name) == 0)
            return &r;
    return nullptr;
}

const SwitchRule* switchTheModuleApplies(const std::string& arg) {
    // Any position in the argument counts, and the earliest row in the table wins; e.g. "/Wpw/I"
    // finds /I before /W.
    for (const SwitchRule& r : kSwitches)
        if (arg.find(r.name) != std::string::npos)
            return &r;
    return nullptr;
}

// Plain decimal digits (no sign, no blanks) within the range.
bool decimal(const std::string& text, long max, long& value) {
    // At most nine digits keeps strtol's result below 2^31, so it cannot overflow even a 32-bit
    // long; an empty text is refused, and the lower bound is left to callers.
    if (text.empty() || text.size() > 9 ||
        text.find_first_not_of("0123456789") != std::string::npos)
        return false;
    value = std::strtol(text.c_str(), nullptr, 10);
    return value <= max;
}

void checkSwitch(const std::string& arg) {
    const SwitchRule* rule = switchAt(arg);
    if (!rule)
        throw UsageError("unknown switch " + arg.substr(0, 2));
    const SwitchRule* applied = switchTheModuleApplies(arg);
    // E.g. "/Wpass/Ihost" starts with /W, but the module would apply /I, the earlier row, so it is
    // refused; "/Rab/vc" is accepted, as /R comes before /v.
    if (applied != rule)
        throw UsageError(std::string("the value of ") + rule->name + " holds " + applied->name +
                         ", which the module would apply in its place");
    const std::string value = arg.substr(2);
    long n = 0;
    switch (rule->value) {
        case SwitchValue::Address:
            if (value.empty())
                throw UsageError("/I needs the agent's address");
            break;
        case SwitchValue::Number:
            // E.g. "/v2" is refused as the excluded code and "/t0" as below 1; "/a9" is over the
            // maximum, and its message starts with the catalogue's refusal text.
            if (!decimal(value, rule->max, n) || n < rule->min || n == rule->excluded)
                throw UsageError((rule->refusal ? std::string(rule->refusal) + " " : "") +
                                 rule->name + " takes the " + rule->meaning + ", not '" + value +
                                 "'");
            break;
        case SwitchValue::Text:
        case SwitchValue::Secret:
            break;
    }
}

// "SECONDS" with at most two decimals, in hundredths.
bool seconds(const std::string& text, unsigned& hundredths) {
    const size_t dot = text.find('.');
    const std::string whole = text.substr(0, dot);
    const std::string part = dot == std::string::npos ? "" : text.substr(dot + 1);
    long w = 0, p = 0;
    // E.g. "1.5" is 150 hundredths and "0.01" is 1; ".5", "1." and "0.123" are refused, and so are
    // "0" (below 1) and "3600.5" (above the maximum).
    if (!decimal(whole, kMaxTimeout / 100, w) || (dot != std::string::npos && part.empty()) ||
        part.size() > 2 || (!part.empty() && !decimal(part, 99, p)))
        return false;
    // A single decimal digit is tenths, so p is scaled by ten.
    hundredths = static_cast<unsigned>(w * 100 + (part.size() == 1 ? p * 10 : p));
    return hundredths >= 1 && hundredths <= kMaxTimeout;
}

const OptionRule* optionNamed(const std::string& name) {
    for (const OptionRule& o : kOptions)
        if (name == o.name)
            return &o;
    return nullptr;
}

// Applies one option; i moves past its value when the value is the next argument.
void takeOption(const std::vector<std::string>& args, size_t& i, Invocation& inv) {
    const std::string& arg = args[i];
    // The value follows "=" in the same argument, or comes as the next argument.
    const size_t eq = arg.find('=');
    const std::string name = arg.substr(0, eq);
    const OptionRule* rule = optionNamed(name);
    if (!rule)
        throw UsageError("unknown option " + name);
    std::string value;
    // A flag option given as "--name=..." is refused rather than ignored.
    if (!rule->valueName) {
        if (eq != std::string::npos)
            throw UsageError(name + " takes no value");
    } else if (eq != std::string::npos) {
        value = arg.substr(eq + 1);
    } else if (i + 1 < args.size()) {
        // The next argument is taken whatever it is, so "--agent --oids" sets the agent to
        // "--oids".
        value = args[++i];
    } else {
        throw UsageError(name + " needs a value: " + name + " " + rule->valueName);
    }
    long n = 0;
    // --help and --version need no branch: the first pass in ParseCommandLine returns before any
    // option is taken when either one is seen.
    if (name == "--port") {
        if (!decimal(value, 65535, n) || n < 1)
            throw UsageError("--port takes a port number from 1 to 65535, not '" + value + "'");
        inv.port = static_cast<int>(n);
    } else if (name == "--timeout") {
        if (!seconds(value, inv.timeout))
            throw UsageError("--timeout takes seconds from 0.01 to 3600, not '" + value + "'");
    } else if (name == "--retries") {
        if (!decimal(value, kMaxRetries, n))
            throw UsageError("--retries takes a count from 0 to 20, not '" + value + "'");
        inv.retries = static_cast<int>(n);
    } else if (name == "--keys") {
        // The same 128 used as kMaxOidArcs's limit in checkWords' message caps the column count.
        if (!decimal(value, 128, n))
            throw UsageError("--keys takes a column count, not '" + value + "'");
        inv.keys = static_cast<int>(n);
    } else if (name == "--bulk") {
        if (value == "auto")
            inv.maxRepetitions = kAutoRepetitions;
        else if (decimal(value, kMaxRepetitions, n))
            inv.maxRepetitions = static_cast<int>(n);
        else
            throw UsageError("--bulk takes a row count from 0 to 10000 or auto, not '" + value +
                             "'");
    } else if (name == "--scalar") {
        inv.scalar = true;
    } else if (name == "--oids") {
        inv.printOids = true;
    } else if (name == "--dry-run") {
        inv.dryRun = true;
    } else if (name == "--no-journal") {
        inv.noJournal = true;
    } else if (name == "--agent") {
        if (value.empty())
            throw UsageError("--agent takes an agent's ADDRESS or ADDRESS:PORT");
        inv.agent = value;
    }
}

const char* commandName(Command c) {
    switch (c) {
        case Command::Get:
            return "get";
        case Command::Set:
            return "set";
        case Command::Walk:
            return "walk";
        case Command::Changes:
            return "changes";
        case Command::Undo:
            return "undo";
        case Command::None:
            break;
    }
    // None yields an empty name.
    return "";
}

// Options that belong to one command only.
void checkOptionsOf(const Invocation& inv) {
    // Runs first in checkWords, so an option given to the wrong command is reported before any
    // word is looked at.
    if (inv.dryRun && inv.command != Command::Set)
        throw UsageError("--dry-run belongs to set");
    if (inv.noJournal && inv.command != Command::Set && inv.command != Command::Undo)
        throw UsageError("--no-journal belongs to set and undo");
    if (!inv.agent.empty() && inv.command != Command::Changes)
        throw UsageError("--agent belongs to changes");
}

void checkWords(const Invocation& inv) {
    checkOptionsOf(inv);
    const std::string command = commandName(inv.command);
    if (inv.command == Command::Changes) {
        // changes and undo take no OIDs, so the OID checks below do not apply to them.
        if (!inv.words.empty())
            throw UsageError("changes takes no words, only --agent A");
        return;
    }
    if (inv.command == Command::Undo) {
        if (inv.words.size() != 1)
            throw UsageError("undo takes one RECORD-ID (qsx-snmp changes lists them)");
        return;
    }
    const size_t stride = inv.command == Command::Set ? 3 : 2;
    const char* shape = inv.command == Command::Set    ? "OID SYNTAX VALUE triples"
                        : inv.command == Command::Walk ? "COLUMN SYNTAX pairs"
                                                       : "OID SYNTAX pairs";
    if (inv.words.empty())
        throw UsageError(command + " needs " + shape);
    // E.g. a set with five words leaves the second triple without its value.
    if (inv.words.size() % stride)
        throw UsageError(command + " takes " + shape + "; the last is incomplete");
    for (size_t k = 0; k < inv.words.size(); k += stride) {
        const std::string& oid = inv.words[k];
        std::vector<uint32_t> arcs;
        // "vendorMib." stands for the switch vendor's enterprise, as in the module's tables.
        if (!snmp::ParseOid(snmp::ExpandVendorOid(oid), arcs) || arcs.size() < 2) {
            // An OID word that reads as a switch means a switch was put after the command, where
            // every argument is a word.
            if (switchAt(oid))
                throw UsageError("switch " + oid.substr(0, 2) +
                                 " after the command: switches go "
                                 "before get, set or walk");
            throw UsageError(
                "'" + oid + "' is not a numeric OID such as 1.3.6.1.2.1.1.5.0 or vendorMib.12.1.0");
        }
        // --scalar adds one arc, so it is counted against the limit here.
        if (arcs.size() + (inv.scalar ? 1 : 0) > snmp::kMaxOidArcs)
            throw UsageError("'" + oid + "' is longer than 128 arcs");
        // What the agent could not be sent is refused here, not by the transport.
        std::string why;
        if (!snmp::SendableOid(arcs, &why))
            throw UsageError("'" + oid + "' cannot be sent: " + why);
        const std::string& syntax = inv.words[k + 1];
        if (!SyntaxFromName(syntax.c_str()))
            throw UsageError("unknown syntax '" + syntax + "' after " + oid +
                             " (--help lists the syntax words)");
    }
    // words.size()/2 is the number of columns; e.g. three columns allow --keys 0, 1 or 2, but not
    // 3.
    if (inv.command == Command::Walk && static_cast<size_t>(inv.keys) >= inv.words.size() / 2)
        throw UsageError("--keys " + std::to_string(inv.keys) +
                         " leaves no column to read: give the index columns and at least one "
                         "more");
    if (inv.keys && inv.command != Command::Walk)
        throw UsageError("--keys belongs to walk");
    if (inv.maxRepetitions && inv.command != Command::Walk)
        throw UsageError("--bulk belongs to walk");
    if (inv.scalar && inv.command == Command::Walk)
        throw UsageError("--scalar belongs to get and set; walk reads columns");
}

}  // namespace

Invocation ParseCommandLine(const std::vector<std::string>& args) {
    Invocation inv;
    // Help and version first: nothing else is looked at then.
    bool command = false;
    for (const std::string& a : args) {
        // Arguments after "--" are words, so a "--help" there asks for no help.
        if (a == "--")
            break;
        // "-h" counts only before the command word; after it, "-h" is a word.
        inv.help = inv.help || a == "--help" || (!command && a == "-h");
        inv.version = inv.version || a == "--version";
        command =
            command || a == "get" || a == "set" || a == "walk" || a == "changes" || a == "undo";
    }
    if (inv.help || inv.version)
        return inv;

    bool optionsEnded = false;
    // Options are taken anywhere until "--", switches only until the command word, and every later
    // argument that is not an option is a word.
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (!optionsEnded && a == "--") {
            optionsEnded = true;
        } else if (!optionsEnded && a.compare(0, 2, "--") == 0) {
            takeOption(args, i, inv);
        } else if (inv.command != Command::None) {
            inv.words.push_back(a);
        } else if (a == "get" || a == "set" || a == "walk" || a == "changes" || a == "undo") {
            inv.command = a == "get"       ? Command::Get
                          : a == "set"     ? Command::Set
                          : a == "walk"    ? Command::Walk
                          : a == "changes" ? Command::Changes
                                           : Command::Undo;
        } else if (!a.empty() && a[0] == '/') {
            // Each switch is checked when it is met and kept as text, to be applied in order later
            // by ApplySwitches.
            checkSwitch(a);
            inv.switches.push_back(a);
        } else if (!a.empty() && a[0] == '-') {
            throw UsageError("unknown option " + a.substr(0, a.find('=')) +
                             " (the module's switches are written /v1, /R..., see --help)");
        } else {
            throw UsageError("unknown argument '" + a +
                             "': expected a switch, get, set, walk, changes or undo");
        }
    }
    // Help and version returned earlier, so every other command line must name a command.
    if (inv.command == Command::None)
        throw UsageError("no command: give get, set, walk, changes or undo");
    checkWords(inv);
    return inv;
}

void ApplySwitches(const std::vector<std::string>& switches, const std::string& configDirectory) {
    snmp::LaunchParameters lp;
    for (const std::string& s : switches) {
        // Every switch here passed checkSwitch, so its rule is found.
        const SwitchRule* rule = switchAt(s);
        if (rule && rule->version3) {
            // The module reads the configuration file again before each switch; an empty
            // argument matches no switch, so this is that reading alone.
            snmp::ApplyArguments({""}, configDirectory, lp);
            // Version 3 counts when the switches and the configuration read so far give it, or
            // when the session already uses it.
            if (lp.version != "3" && SessionSecurity.version != version3)
                throw UsageError(std::string(rule->name) +
                                 " counts only with version 3: give /v3 before it");
        }
        // Each switch is applied alone and in the order given, as the module applies them.
        snmp::ApplyArguments({s}, configDirectory, lp);
    }
}

std::string UsageSummary() {
    return "usage: qsx-snmp [options] [switches] get OID SYNTAX [OID SYNTAX ...]\n"
           "       qsx-snmp [options] [switches] set OID SYNTAX VALUE [OID SYNTAX VALUE ...]\n"
           "       qsx-snmp [options] [switches] walk [--keys N] COLUMN SYNTAX [COLUMN SYNTAX "
           "...]\n"
           "       qsx-snmp changes [--agent A]\n"
           "       qsx-snmp [options] [switches] undo RECORD-ID\n";
}

std::string UsageText() {
    // The heading is indented two spaces and padded to 22 columns, or followed by two spaces when
    // longer; e.g. "  --timeout SECONDS" (19 characters) gets three spaces.
    auto row = [](std::string head, const char* meaning) {
        head = "  " + head;
        if (head.size() < 22)
            head.resize(22, ' ');
        else
            head += "  ";
        return head + meaning + "\n";
    };
    std::string text = UsageSummary();
    text +=
        "\nReads and writes SNMP objects through the module's own SNMP library and start-up\n"
        "switches. An OID is the instance itself (1.3.6.1.2.1.2.2.1.7.3 is ifAdminStatus of\n"
        "interface 3, 1.3.6.1.2.1.1.5.0 is sysName); with --scalar, .0 is added to each. get\n"
        "prints the values tab-separated on one line, walk one line per row; set prints\n"
        "nothing. A set reads the values before and after it and is kept in the change\n"
        "journal ($XDG_STATE_HOME/qsx5020/changes.jsonl), as the module's writes are;\n"
        "changes prints the journal, undo writes back the values before one of its records\n"
        "while the agent still holds what that write left. Options may stand anywhere; after\n"
        "-- every argument is a word of the command. Exit status: 0 done, 1 the agent or the\n"
        "network failed (a missing object too) or an undo was refused, 2 the command line is\n"
        "wrong, 4 the agent took the write but holds another value.\n\noptions:\n";
    for (const OptionRule& o : kOptions)
        text += row(std::string(o.name) + (o.valueName ? std::string(" ") + o.valueName : ""),
                    o.meaning);
    // The switch name and its value name are joined without a space, as the switch is written,
    // e.g. "/vCODE".
    text += "\nswitches (the module's, before the command; /t to /p count only after /v3):\n";
    for (const SwitchRule& s : kSwitches)
        text += row(std::string(s.name) + s.valueName, s.meaning);
    text += "\nsyntax words (how a value is read and what a set takes):\n";
    text += SyntaxWordsText();
    return text;
}

}  // namespace qsx::tool
