// qsx-snmp: reads and writes SNMP objects with the module's own SNMP library and start-up
// switches, for scripts and diagnosis; --help tells how.
//
// It starts only what it uses: the engine without the boots counter (a command generator has
// no use for it) and no toolkit; a walk's rows come through a poll loop.
#include <cstdio>
#include <limits>
#include <string>
#include <vector>

#include "snmp/bulk_walk.h"
#include "snmp/catalogues.h"
#include "snmp/errors.h"
#include "snmp/library.h"
#include "snmp/poll_event_pump.h"
#include "snmp/request.h"
#include "snmp/startup_parameters.h"
#include "snmp/syntax.h"
#include "tools/qsx_snmp_arguments.h"
#include "tools/qsx_snmp_values.h"

using namespace qsx::snmp;
using namespace qsx::tool;

namespace {

constexpr char kNotDone[] = "(NOTDONE)";

// A request that keeps the type of each value it read, to tell a missing object from a value.
class ToolRequest : public NxSNMPRequest {
public:
    std::vector<uint8_t> types;

protected:
    void DecodeValue(int i, const NxSNMPVarBind& varbind) override {
        types.resize(static_cast<size_t>(varList.Count()), asnNull);
        types[static_cast<size_t>(i)] = varbind.type;
        NxSNMPRequest::DecodeValue(i, varbind);
    }
};

std::string agentOf(const NxSNMPRequest& r) {
    return r.device.address + ":" + std::to_string(r.device.port);
}

// A failure of an exchange, naming the agent and the object the agent pointed at.
int fail(const NxSNMPRequest& r, const std::string& oid, const std::string& message) {
    std::string where = agentOf(r);
    if (!oid.empty())
        where += ": " + oid;
    std::fprintf(stderr, "qsx-snmp: %s: %s\n", where.c_str(), message.c_str());
    return 1;
}

// The OID of the k-th varbind sent (1-based, as the agent's error index counts), or none.
std::string sentOid(const NxSNMPRequest& r, int k) {
    if (k < 1)
        return {};
    int n = 0;
    for (int i = 0; i < r.varList.Count(); ++i) {
        if (!r.varList.IsReadable(i) && !r.varList.IsEditable(i))
            continue;
        if (++n < k)
            continue;
        const NxSNMPVariable& item = r.varList.Item(i);
        if (r.varList.itemType == SVT_SV)
            return item.oid + ".0";
        return item.instance.empty() ? item.oid : item.instance;
    }
    return {};
}

void printLine(const std::string& line) {
    std::fwrite(line.data(), 1, line.size(), stdout);
}

// One row: values tab-separated, or "OID = VALUE" lines.
void printRow(const NxSNMPVarList& list, bool withOids) {
    std::string out;
    for (int i = 0; i < list.Count(); ++i) {
        const NxSNMPVariable& item = list.Item(i);
        if (withOids) {
            if (item.value != kNotDone)
                out += item.instance + " = " + item.value + "\n";
        } else {
            if (i)
                out += '\t';
            out += item.value;
        }
    }
    if (!withOids)
        out += '\n';
    printLine(out);
}

NxSNMPVarList listOf(const Invocation& inv) {
    const size_t stride = inv.command == Command::Set ? 3 : 2;
    std::vector<NxSNMPVarDesc> table;
    for (size_t k = 0; k < inv.words.size(); k += stride) {
        const bool key = static_cast<int>(table.size()) < inv.keys;
        const uint32_t access = key                           ? acc_notaccess
                                : inv.command == Command::Set ? acc_writeonly
                                                              : acc_readonly;
        table.push_back({inv.words[k].c_str(), inv.words[k].c_str(),
                         SyntaxFromName(inv.words[k + 1].c_str()), access});
    }
    table.push_back({});
    // A scalar group adds ".0"; one row of a table takes each OID as the instance it is.
    const uint8_t type = inv.command == Command::Walk ? MVT_FMV : inv.scalar ? SVT_SV : MVT_SV;
    NxSNMPVarList list(table.data(), type, inv.command == Command::Walk ? inv.keys : 0);
    for (int i = 0; i < list.Count(); ++i) {
        NxSNMPVariable& item = list.Item(i);
        if (type == SVT_SV)
            item.instance = item.oid + ".0";
        else if (type == MVT_SV)
            item.instance = item.oid;
        if (inv.command != Command::Set)
            continue;
        const std::string& text = inv.words[static_cast<size_t>(i) * 3 + 2];
        try {
            item.value = CheckedValue(item.syntax, text);
        } catch (const UsageError& e) {
            throw UsageError("value '" + text + "' for " + item.instance + ": " + e.what());
        }
    }
    return list;
}

int get(ToolRequest& request, bool withOids) {
    try {
        request.Get(true);
    } catch (const NxSNMPException& e) {
        return fail(request, sentOid(request, e.errorIndex()), e.what());
    }
    int missing = 0;
    for (size_t i = 0; i < request.types.size(); ++i) {
        const uint8_t t = request.types[i];
        if (t != asnNoSuchObject && t != asnNoSuchInstance)
            continue;
        ++missing;
        fail(request, request.varList.Item(static_cast<int>(i)).instance,
             t == asnNoSuchObject ? "No Such Object available on this agent at this OID"
                                  : "No Such Instance currently exists at this OID");
    }
    if (missing)
        return 1;
    printRow(request.varList, withOids);
    return 0;
}

int set(ToolRequest& request, bool withOids) {
    try {
        request.Set();
    } catch (const NxSNMPException& e) {
        return fail(request, sentOid(request, e.errorIndex()), e.what());
    }
    if (withOids)
        printRow(request.varList, true);
    return 0;
}

// Walks the table as the module does: each row asked for from the previous row's completion
// (one GET-NEXT a row, or a GETBULK for many), delivered by the library's event pump (a poll
// loop: the tool loads no toolkit).
int walk(ToolRequest& request, bool withOids) {
    PollEventPump pump;
    struct Walk {
        ToolRequest* request;
        bool withOids;
        NxSNMPError last;
        bool done = false;
        void onRow(const NxSNMPError& e, NxSNMPVarList& list) {
            last = e;
            if (e.code == 0 && !e.finished) {
                printRow(list, withOids);
                try {
                    request->GetAsync(completion(), false);
                    return;
                } catch (const NxSNMPException& ex) {
                    last.code = ex.code();
                    last.message = ex.what();
                    last.errorIndex = ex.errorIndex();
                }
            }
            done = true;
        }
        NxSNMPCompletion completion() {
            return [this](const NxSNMPError& e, NxSNMPVarList& list) { onRow(e, list); };
        }
    } w{&request, withOids, {}, false};
    try {
        request.GetAsync(w.completion(), true);
    } catch (const NxSNMPException& e) {
        return fail(request, sentOid(request, e.errorIndex()), e.what());
    }
    pump.WaitUntil([&w] { return w.done; }, std::numeric_limits<int>::max());
    if (w.last.code != 0)
        return fail(request, sentOid(request, w.last.errorIndex), w.last.message);
    return 0;
}

int run(const Invocation& inv) {
    NxSNMPInitializeCommandGenerator();
    StartupDirectories dirs = ReadStartupDirectories();
    LoadCatalogues(dirs.messageDirectory);
    ApplySwitches(inv.switches, dirs.configDirectory);
    if (inv.port)
        SessionDevice.port = static_cast<uint16_t>(inv.port);
    if (inv.maxRepetitions)
        SessionDevice.maxRepetitions = *inv.maxRepetitions;
    SetBulkNotice(
        [](const std::string& text) { std::fprintf(stderr, "qsx-snmp: %s\n", text.c_str()); });

    ToolRequest request;
    if (inv.timeout)
        request.timeout = inv.timeout;
    if (inv.retries >= 0)
        request.retries = inv.retries;
    request.varList = listOf(inv);
    switch (inv.command) {
        case Command::Get:
            return get(request, inv.printOids);
        case Command::Set:
            return set(request, inv.printOids);
        case Command::Walk:
            return walk(request, inv.printOids);
        case Command::None:
            break;
    }
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    try {
        const Invocation inv = ParseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
        if (inv.help) {
            std::fputs(UsageText().c_str(), stdout);
            return 0;
        }
        if (inv.version) {
            std::puts("qsx-snmp " QSX_VERSION);
            return 0;
        }
        return run(inv);
    } catch (const UsageError& e) {
        std::fprintf(stderr, "qsx-snmp: %s\n%s(qsx-snmp --help tells more)\n", e.what(),
                     UsageSummary().c_str());
        return 2;
    } catch (const std::exception& e) {  // start-up: the engine, a configuration file
        std::fprintf(stderr, "qsx-snmp: %s\n", e.what());
        return 1;
    }
}
