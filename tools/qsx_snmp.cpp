// qsx-snmp: reads and writes a variable list with the module's own SNMP library, for scripts
// and diagnosis. Usage:
//   qsx-snmp [--port N] [module switches] get OID SYNTAX [OID SYNTAX ...]
//   qsx-snmp [--port N] [module switches] walk [--keys N] OID SYNTAX [OID SYNTAX ...]
//   qsx-snmp [--port N] [module switches] set OID SYNTAX VALUE [OID SYNTAX VALUE ...]
// The switches are the console's (/I address, /R and /W communities, /v version, and for
// version 3 /t /c /d /m /l /n /A /P /a /p); the per-agent configuration file applies as in
// the module; --port sets the agent's port last. Values are printed as the module's texts,
// tab-separated, one line per row.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "snmp/catalogues.h"
#include "snmp/errors.h"
#include "snmp/library.h"
#include "snmp/request.h"
#include "snmp/startup_parameters.h"
#include "snmp/syntax.h"

using namespace qsx;

namespace {

constexpr char kUsage[] =
    "usage: qsx-snmp [--port N] [switches] get OID SYNTAX [OID SYNTAX ...]\n"
    "       qsx-snmp [--port N] [switches] walk [--keys N] OID SYNTAX [OID SYNTAX ...]\n"
    "       qsx-snmp [--port N] [switches] set OID SYNTAX VALUE [OID SYNTAX VALUE ...]\n"
    "switches: /I address, /R read community, /W write community, /v version (0, 1 or 3);\n"
    "  with version 3: /t port, /n user, /l level, /a auth protocol, /A auth pass phrase,\n"
    "  /p priv protocol, /P priv pass phrase, /c context name, /d context engine ID, /m model\n";

struct UsageError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The boots counter of the tool lives with the user's state, not in the working directory.
std::string stateDirectory() {
    std::string dir;
    if (const char* s = std::getenv("QSX_STATE_DIR"); s && *s)
        dir = s;
    else if (const char* x = std::getenv("XDG_STATE_HOME"); x && *x)
        dir = std::string(x) + "/qsx5020";
    else if (const char* h = std::getenv("HOME"); h && *h)
        dir = std::string(h) + "/.local/state/qsx5020";
    else
        dir = ".";
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    return dir;
}

// Items from OID and syntax words (and a value for set); the first keyCount are index columns.
std::vector<NxSNMPVariable> parseItems(const std::vector<std::string>& words, size_t stride,
                                       int keyCount) {
    if (words.empty() || words.size() % stride)
        throw UsageError("incomplete variable list");
    std::vector<NxSNMPVariable> items;
    for (size_t k = 0; k < words.size(); k += stride) {
        NxSNMPVariable v;
        v.oid = words[k];
        v.label = words[k];
        v.syntax = SyntaxFromName(words[k + 1].c_str());
        if (!v.syntax)
            throw UsageError("unknown syntax '" + words[k + 1] + "'");
        bool key = static_cast<int>(items.size()) < keyCount;
        v.access = key ? acc_notaccess : stride == 3 ? acc_writeonly : acc_readonly;
        if (stride == 3)
            v.value = words[k + 2];
        items.push_back(v);
    }
    return items;
}

NxSNMPVarList listOf(const std::vector<NxSNMPVariable>& items, uint8_t type, int keyCount) {
    std::vector<NxSNMPVarDesc> table;
    for (const auto& v : items)
        table.push_back({v.oid.c_str(), v.label.c_str(), v.syntax, v.access});
    table.push_back({});
    NxSNMPVarList list(table.data(), type, keyCount);
    for (int i = 0; i < list.Count(); ++i)
        list.Item(i).value = items[static_cast<size_t>(i)].value;
    return list;
}

void printRow(const NxSNMPVarList& list) {
    std::string line;
    for (int i = 0; i < list.Count(); ++i) {
        if (i)
            line += '\t';
        line += list.Item(i).value;
    }
    std::fputs((line + "\n").c_str(), stdout);
}

// Walks the table as the module does: one GET-NEXT per row, each asked for from the previous
// row's completion on the event loop.
int walk(NxSNMPRequest& request) {
    NxSNMPError last;
    bool done = false;
    std::function<void(const NxSNMPError&, NxSNMPVarList&)> onRow = [&](const NxSNMPError& e,
                                                                        NxSNMPVarList& list) {
        last = e;
        if (e.code == 0 && !e.finished) {
            printRow(list);
            try {
                request.GetAsync(onRow, false);
                return;
            } catch (const NxSNMPException& ex) {
                last.code = ex.code();
                last.message = ex.what();
            }
        }
        done = true;
        QCoreApplication::quit();
    };
    request.GetAsync(onRow, true);
    if (!done)
        QCoreApplication::exec();
    if (last.code != 0) {
        std::fprintf(stderr, "%s\n", last.message.c_str());
        return 1;
    }
    return 0;
}

int run(std::vector<std::string> args) {
    int port = 0;
    if (args.size() >= 2 && args[0] == "--port") {
        port = std::atoi(args[1].c_str());
        if (port <= 0 || port > 65535)
            throw UsageError("--port needs a port number");
        args.erase(args.begin(), args.begin() + 2);
    }
    size_t cmd = 0;
    while (cmd < args.size() && args[cmd] != "get" && args[cmd] != "walk" && args[cmd] != "set")
        ++cmd;
    if (cmd == args.size())
        throw UsageError("no command");
    const std::string command = args[cmd];
    std::vector<std::string> switches(args.begin(), args.begin() + static_cast<long>(cmd));
    std::vector<std::string> words(args.begin() + static_cast<long>(cmd) + 1, args.end());

    NxSNMPInitialize(stateDirectory());
    StartupDirectories dirs = ReadStartupDirectories();
    LoadCatalogues(dirs.messageDirectory);
    LaunchParameters lp;
    ApplyArguments(switches, dirs.configDirectory, lp);
    if (port)
        SessionDevice.port = static_cast<uint16_t>(port);

    NxSNMPRequest request;
    if (command == "get") {
        request.varList = listOf(parseItems(words, 2, 0), SVT_SV, 0);
        request.Get(true);
        printRow(request.varList);
        return 0;
    }
    if (command == "set") {
        request.varList = listOf(parseItems(words, 3, 0), SVT_SV, 0);
        request.Set();
        return 0;
    }
    int keys = 0;
    if (!words.empty() && words[0] == "--keys") {
        if (words.size() < 2)
            throw UsageError("--keys needs a number");
        keys = std::atoi(words[1].c_str());
        words.erase(words.begin(), words.begin() + 2);
        if (keys < 0 || static_cast<size_t>(keys) * 2 >= words.size())
            throw UsageError("--keys must leave at least one column to read");
    }
    request.varList = listOf(parseItems(words, 2, keys), MVT_FMV, keys);
    return walk(request);
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    std::vector<std::string> args(argv + 1, argv + argc);
    try {
        return run(args);
    } catch (const UsageError& e) {
        std::fprintf(stderr, "qsx-snmp: %s\n%s", e.what(), kUsage);
        return 2;
    } catch (const std::exception& e) {  // catalogue texts and the integer-conversion error
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
}
