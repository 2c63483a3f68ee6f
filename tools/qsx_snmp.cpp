// qsx-snmp: reads and writes SNMP objects with the module's own SNMP library and start-up
// switches, for scripts and diagnosis; --help tells how.
//
// It starts only what it uses: the engine without the boots counter (a command generator has
// no use for it) and no toolkit; a walk's rows come through a poll loop.
#include <algorithm>
#include <cstdio>
#include <limits>
#include <string>
#include <vector>

#include "snmp/bulk_walk.h"
#include "snmp/catalogues.h"
#include "snmp/change_journal.h"
#include "snmp/errors.h"
#include "snmp/library.h"
#include "snmp/poll_event_pump.h"
#include "snmp/request.h"
#include "snmp/startup_parameters.h"
#include "snmp/syntax.h"
#include "snmp/typed_request.h"
#include "snmp/undo.h"
#include "snmp/write_road.h"
#include "snmp/write_roles.h"
#include "tools/qsx_snmp_arguments.h"
#include "tools/qsx_snmp_values.h"

using namespace qsx::snmp;
using namespace qsx::tool;

namespace {

// A value equal to this marker is left out of the OID = VALUE output; in the tab-separated output
// it is printed as it stands.
constexpr char kNotDone[] = "(NOTDONE)";

using ToolRequest = TypedRequest;

// Gives the "address:port" prefix that starts every failure message about an exchange.
std::string agentOf(const NxSNMPRequest& r) {
    return r.device.address + ":" + std::to_string(r.device.port);
}

// A failure of an exchange, naming the agent and the object the agent pointed at.
int fail(const NxSNMPRequest& r, const std::string& oid, const std::string& message) {
    std::string where = agentOf(r);
    if (!oid.empty())
        where += ": " + oid;
    std::fprintf(stderr, "qsx-snmp: %s: %s\n", where.c_str(), message.c_str());
    // Always 1, the exit status for an agent or network failure, so callers can return fail(...)
    // directly.
    return 1;
}

// The OID of the k-th varbind sent (1-based, as the agent's error index counts), or none.
std::string sentOid(const NxSNMPRequest& r, int k) {
    // An index of 0 or below names no varbind, so the message names only the agent.
    if (k < 1)
        return {};
    // Only items the list sends (readable or editable) are counted, so the agent's index maps to
    // the k-th sent item; e.g. item 0 neither readable nor editable, items 1 and 2 sent, k = 2
    // gives item 2.
    int n = 0;
    for (int i = 0; i < r.varList.Count(); ++i) {
        if (!r.varList.IsReadable(i) && !r.varList.IsEditable(i))
            continue;
        if (++n < k)
            continue;
        const NxSNMPVariable& item = r.varList.Item(i);
        // A scalar list keeps the bare OID and sends it with ".0", so ".0" is added here to match
        // the OID on the wire; otherwise the instance is used, or the OID when the instance is
        // empty.
        if (r.varList.itemType == SVT_SV)
            return item.oid + ".0";
        return item.instance.empty() ? item.oid : item.instance;
    }
    return {};
}

void printLine(const std::string& line) {
    // Writes the bytes as given, with no newline added, so callers end each line themselves.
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
            // A tab goes before every value but the first, and one newline ends the row; in the
            // OID form each value ends its own line instead.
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
    // Words come as OID SYNTAX pairs, or OID SYNTAX VALUE triples for set, so each step moves to
    // the next varbind's first word.
    const size_t stride = inv.command == Command::Set ? 3 : 2;
    std::vector<NxSNMPVarDesc> table;
    for (size_t k = 0; k < inv.words.size(); k += stride) {
        // The first inv.keys descriptors are index columns and get no access; checkWords refuses
        // --keys outside walk, so get and set have none.
        const bool key = static_cast<int>(table.size()) < inv.keys;
        const uint32_t access = key                           ? acc_notaccess
                                : inv.command == Command::Set ? acc_writeonly
                                                              : acc_readonly;
        // Name and OID both come from the OID word; the syntax word was already accepted by
        // checkWords, so SyntaxFromName finds it.
        table.push_back({inv.words[k].c_str(), inv.words[k].c_str(),
                         SyntaxFromName(inv.words[k + 1].c_str()), access});
    }
    // The list constructor takes no count, so the empty descriptor appended last marks where the
    // table ends.
    table.push_back({});
    // A scalar group adds ".0"; one row of a table takes each OID as the instance it is.
    const uint8_t type = inv.command == Command::Walk ? MVT_FMV : inv.scalar ? SVT_SV : MVT_SV;
    // Only a walk passes the index column count to the list; get and set pass 0.
    NxSNMPVarList list(table.data(), type, inv.command == Command::Walk ? inv.keys : 0);
    for (int i = 0; i < list.Count(); ++i) {
        NxSNMPVariable& item = list.Item(i);
        if (type == SVT_SV)
            item.instance = item.oid + ".0";
        else if (type == MVT_SV)
            item.instance = item.oid;
        if (inv.command != Command::Set)
            continue;
        // Item i came from triple i, so its value is word 3i+2; e.g. the second varbind, i = 1,
        // takes words[5].
        const std::string& text = inv.words[static_cast<size_t>(i) * 3 + 2];
        try {
            // A value the syntax refuses is rethrown naming the text and the instance, so main
            // prints it with the usage summary and exits 2.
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
        // The agent's error index is turned back into the OID it points at.
        return fail(request, sentOid(request, e.errorIndex()), e.what());
    }
    // types runs parallel to the list's items; each noSuchObject or noSuchInstance gets its own
    // message, and if any occurs nothing goes to stdout, so a partial row is never printed.
    int missing = 0;
    for (size_t i = 0; i < request.types.size(); ++i) {
        const uint8_t t = request.types[i];
        if (t != asnNoSuchObject && t != asnNoSuchInstance)
            continue;
        ++missing;
        fail(request, request.varList.Item(static_cast<int>(i)).instance,
             NxSNMPRequest::MissingText(t));
    }
    if (missing)
        return 1;
    printRow(request.varList, withOids);
    return 0;
}

constexpr int kDiffers = 4;

int set(ToolRequest& request, bool withOids) {
    request.writeCaption = "qsx-snmp set";
    try {
        request.Set();
    } catch (const NxSNMPException& e) {
        return fail(request, sentOid(request, e.errorIndex()), e.what());
    }
    // Without --oids a set prints nothing on stdout, as --help says.
    if (withOids)
        printRow(request.varList, true);
    // The write's notice has said which value the agent did not take.
    return request.LastWrite() && request.LastWrite()->Differs() ? kDiffers : 0;
}

// A value as the dry run prints it.
std::string quoted(const std::string& text) {
    return "'" + text + "'";
}

// What a set would write, beside what the agent holds now; nothing is written.
int dryRun(const NxSNMPVarList& list, const ToolRequest& settings) {
    // A separate request carries only the timeout and retries and its own copy of the list, so the
    // access changes below leave the list to be set untouched.
    ToolRequest reader;
    reader.timeout = settings.timeout;
    reader.retries = settings.retries;
    reader.varList = list;
    std::vector<bool> secret;
    for (int i = 0; i < reader.varList.Count(); ++i) {
        NxSNMPVariable& item = reader.varList.Item(i);
        // The write role is looked up by the OID as sent, so a scalar's ".0" is added first.
        const std::string oid = reader.varList.itemType == SVT_SV ? item.oid + ".0" : item.oid;
        secret.push_back(RoleOf(oid) == WriteRole::Secret);
        // A secret is not read: the tool shows none.
        item.access = secret.back() ? acc_invalid : acc_readonly;
    }
    try {
        reader.Get(true);
    } catch (const NxSNMPException& e) {
        return fail(reader, {}, e.what());
    }
    std::string out;
    for (int i = 0; i < list.Count(); ++i) {
        const NxSNMPVariable& item = list.Item(i);
        const size_t k = static_cast<size_t>(i);
        // Where the reply has no type for an item, asnNull is assumed, so the value held in the
        // reader's item is printed quoted.
        const uint8_t type = k < reader.types.size() ? reader.types[k] : uint8_t{asnNull};
        std::string now = quoted(reader.varList.Item(i).value);
        if (secret[k])
            now = "(secret)";
        else if (type == asnNoSuchInstance || type == asnNoSuchObject)
            now = "(absent)";
        // Each line reads "INSTANCE: 'now' -> 'new'", with "(absent)" for a missing object and
        // "(secret)" for both values of a secret.
        out += item.instance + ": " + now + " -> " +
               (secret[k] ? std::string("(secret)") : quoted(item.value)) + "\n";
    }
    printLine(out);
    return 0;
}

// The journal as a table, a line per value written, oldest first.
int changes(const std::string& agent) {
    const std::string path = DefaultChangeJournalPath();
    // The heading row goes into rows first, so the column widths include the headings.
    std::vector<std::vector<std::string>> rows = {
        {"ID", "TIME", "AGENT", "USER", "WINDOW", "LABEL", "KEYS", "BEFORE -> AFTER", "OUTCOME"}};
    for (const ChangeRecord& r : ReadChangeJournal(path)) {
        const std::string where = r.agent + ":" + std::to_string(r.port);
        // --agent matches the address alone or ADDRESS:PORT; with no --agent every record is
        // listed.
        if (!agent.empty() && agent != r.agent && agent != where)
            continue;
        std::string window = r.window;
        if (!r.undoes.empty())
            window += " (undoes " + r.undoes + ")";
        if (!r.resolves.empty())
            window += " (follows up " + r.resolves + ")";
        for (const WrittenValue& v : r.values) {
            // When the value after the write was not read, the value sent is shown instead.
            const HeldValue& after = v.after.state == HeldValue::Unread ? v.sent : v.after;
            rows.push_back({r.id, r.time, where, r.user, window, v.label, v.keys,
                            v.before.Text() + " -> " + after.Text(), OutcomeName(v.outcome)});
        }
    }
    std::vector<size_t> widths(rows[0].size(), 0);
    for (const auto& row : rows)
        for (size_t c = 0; c < row.size(); ++c)
            widths[c] = std::max(widths[c], row[c].size());
    std::string out;
    for (const auto& row : rows) {
        std::string line;
        for (size_t c = 0; c < row.size(); ++c) {
            line += row[c];
            if (c + 1 < row.size())
                line += std::string(widths[c] - row[c].size() + 2, ' ');
        }
        out += line + "\n";
    }
    printLine(out);
    return 0;
}

int undo(const std::string& id) {
    const std::string path = DefaultChangeJournalPath();
    ChangeRecord record;
    // An unknown record id is exit 1, before any request is made.
    if (!FindChange(path, id, record)) {
        std::fprintf(stderr, "qsx-snmp: no record %s in %s\n", id.c_str(), path.c_str());
        return 1;
    }
    UndoResult result;
    try {
        result = UndoChange(record, "qsx-snmp undo");
    } catch (const NxSNMPException& e) {
        std::fprintf(stderr, "qsx-snmp: %s:%u: %s\n", record.agent.c_str(), record.port, e.what());
        return 1;
    }
    if (!result.done) {
        std::fprintf(stderr, "qsx-snmp: undo refused: %s\n", result.refusal.c_str());
        return 1;
    }
    // Exit 4 when the undo's write left a value other than the one sent, the same rule as set.
    return result.written.Differs() ? kDiffers : 0;
}

// Walks the table as the module does: each row asked for from the previous row's completion
// (one GET-NEXT a row, or a GETBULK for many), delivered by the library's event pump (a poll
// loop: the tool loads no toolkit).
int walk(ToolRequest& request, bool withOids) {
    PollEventPump pump;
    // State shared by the completion and the wait loop: done ends the loop, and last keeps the
    // final error for the exit status.
    struct Walk {
        ToolRequest* request;
        bool withOids;
        NxSNMPError last;
        bool done = false;
        void onRow(const NxSNMPError& e, NxSNMPVarList& list) {
            last = e;
            // Each good row is printed, then the next request is made from inside this completion;
            // a finished reply or an error sets done instead.
            if (e.code == 0 && !e.finished) {
                printRow(list, withOids);
                try {
                    request->GetAsync(completion(), false);
                    return;
                } catch (const NxSNMPException& ex) {
                    // A request that cannot even be made is kept in last, like an error from the
                    // agent, so the walk still ends through done.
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
    // Runs the poll loop until a completion sets done, with the largest int as its limit.
    pump.WaitUntil([&w] { return w.done; }, std::numeric_limits<int>::max());
    // Rows before the failure were already printed; the exit status says the walk failed.
    if (w.last.code != 0)
        return fail(request, sentOid(request, w.last.errorIndex), w.last.message);
    // The rows before it were printed; the walk is not whole.
    if (!request.NotAdvancedPast().empty())
        return fail(request, request.NotAdvancedPast(),
                    "the agent did not advance past this OID: the walk ended here");
    return 0;
}

int run(const Invocation& inv) {
    // changes reads only the journal, so it starts no engine, loads no catalogues and applies no
    // switches.
    if (inv.command == Command::Changes)
        return changes(inv.agent);
    NxSNMPInitializeCommandGenerator();
    StartupDirectories dirs = ReadStartupDirectories();
    LoadCatalogues(dirs.messageDirectory);
    ApplySwitches(inv.switches, dirs.configDirectory);
    // --port and --bulk are applied after the switches, so they override the switches' and
    // configuration file's values.
    if (inv.port)
        SessionDevice.port = static_cast<uint16_t>(inv.port);
    if (inv.maxRepetitions)
        SessionDevice.maxRepetitions = *inv.maxRepetitions;
    // Notices go to stderr so that stdout holds only values.
    SetBulkNotice(
        [](const std::string& text) { std::fprintf(stderr, "qsx-snmp: %s\n", text.c_str()); });
    SetWriteNotice([](const std::string& text, bool) {
        std::fprintf(stderr, "qsx-snmp: %s\n", text.c_str());
    });
    // The journal is opened only when a write could be recorded: not for a dry run and not with
    // --no-journal.
    if (!inv.noJournal && !inv.dryRun)
        OpenChangeJournal(DefaultChangeJournalPath());
    if (inv.command == Command::Undo)
        return undo(inv.words[0]);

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
            // A dry run reads with the same timeout and retries a set would use, and writes
            // nothing.
            return inv.dryRun ? dryRun(request.varList, request) : set(request, inv.printOids);
        case Command::Walk:
            return walk(request, inv.printOids);
        case Command::Changes:
        case Command::Undo:
        case Command::None:
            break;
    }
    // ParseCommandLine refuses a missing command, and changes and undo returned above, so exit 2
    // is reached only for an invocation it never produces.
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    try {
        // argv[0], the program name, is not passed on.
        const Invocation inv = ParseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
        // Help and version are answered before run, so no engine is started for them.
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
        // Every usage error exits 2, with the short summary after the message.
        std::fprintf(stderr, "qsx-snmp: %s\n%s(qsx-snmp --help tells more)\n", e.what(),
                     UsageSummary().c_str());
        return 2;
    } catch (const std::exception& e) {  // start-up: the engine, a configuration file
        std::fprintf(stderr, "qsx-snmp: %s\n", e.what());
        return 1;
    }
}
