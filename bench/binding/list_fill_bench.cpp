// Fills a list view from a walk of the simulated switch's forwarding table (1,000 and 10,000
// rows, and 10,000 read by GETBULK, 25 a request) through a dialog's binding: asynchronous get, one
// row added per response, window events processed after each. In the same run it walks the same
// table with the bare request engine (GetAsync and the event pump, values read but shown nowhere)
// and prints the ratio of the two times, the longest the window went without handling its events
// during the filling, and how much memory a filled list of 10,000 rows takes.
#include <benchmark/benchmark.h>

#include <malloc.h>
#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QPlainTextEdit>
#include <QTimer>
#include <QVBoxLayout>
#include <cstdio>
#include <map>
#include <memory>

#include "binding/list_view.h"
#include "binding/request2edits.h"
#include "snmp/library.h"
#include "snmp/option_list.h"
#include "snmp/qt_event_pump.h"
#include "snmp/syntax.h"
#include "tests/support/session_settings.h"
#include "tests/support/snmpd_agent.h"
#include "tests/support/switchsim.h"

using namespace qsx::snmp;
using namespace qsx::binding;

namespace {

constexpr char kFdbEntry[] = "1.3.6.1.2.1.17.7.1.2.2.1";  // dot1qTpFdbEntry (Q-BRIDGE-MIB)

const NxOptionDesc kFdbStatusTable[] = {{1, "other"}, {2, "invalid"}, {3, "learned"},
                                        {4, "self"},  {5, "mgmt"},    {0, nullptr}};
const NxOptionList kFdbStatus(kFdbStatusTable);

// The forwarding table as a dialog declares it: the VLAN and the MAC address are keys read from
// the instance, port and status are the columns asked for.
const NxSNMPVarDesc kFdbColumns[] = {
    {"1.3.6.1.2.1.17.7.1.2.1.1.1", "VID", syn_guage, acc_notaccess},
    {"1.3.6.1.2.1.17.7.1.2.2.1.1", "MAC Address", syn_macaddress, acc_notaccess},
    {"1.3.6.1.2.1.17.7.1.2.2.1.2", "Port", syn_integer, acc_readonly},
    {"1.3.6.1.2.1.17.7.1.2.2.1.3", "Status", syn_integer, acc_readonly, &kFdbStatus},
    {nullptr},
};

NxSNMPVarList fdbList() {
    return NxSNMPVarList(kFdbColumns, MVT_FMV, 2);
}

// Rows in MAC order, up to 4,096 a VLAN; every third on another unit, every fiftieth a
// management address.
std::string fdbImage(int rows) {
    std::string text = "table " + std::string(kFdbEntry) + "\n";
    for (int i = 0; i < rows; ++i) {
        const std::string index = std::to_string(1 + i / 4096) + ".0.208.183." +
                                  std::to_string(i >> 16 & 255) + "." +
                                  std::to_string(i >> 8 & 255) + "." + std::to_string(i & 255);
        const int port = 1 + i % 48 + 64 * (i % 3), status = i % 50 ? 3 : 5;
        text += std::string(kFdbEntry) + ".2." + index + " INTEGER " + std::to_string(port) + "\n";
        text +=
            std::string(kFdbEntry) + ".3." + index + " INTEGER " + std::to_string(status) + "\n";
    }
    return text;
}

// One simulated switch per table size, started once and kept for the whole run.
struct Agent {
    qsxtest::TempDir dir;
    qsxtest::SwitchSim sim;
};

constexpr int kBulkRepetitions = 25;

void useAgentFor(int rows, bool bulk) {
    static std::map<int, std::unique_ptr<Agent>> agents;
    auto& a = agents[rows];
    if (!a) {
        a = std::make_unique<Agent>();
        qsxtest::writeFile(a->dir.file("fdb.img"), fdbImage(rows));
        if (!a->sim.start(a->dir.file("fdb.img")))
            std::fprintf(stderr, "qsx-switchsim did not start: %s\n", a->sim.output().c_str());
    }
    qsxtest::UseLoopbackAgent(a->sim.port());
    SessionDevice.maxRepetitions = bulk ? kBulkRepetitions : 0;
}

// The bare engine: each row asked for from the last one's completion.
struct BareWalk {
    NxSNMPRequest request;
    QEventLoop loop;
    int rows = 0;
    size_t octets = 0;

    int run() {
        request.varList = fdbList();
        rows = 0;
        request.GetAsync(completion(), true);
        loop.exec();
        return rows;
    }
    NxSNMPCompletion completion() {
        return [this](const NxSNMPError& e, NxSNMPVarList& list) { onRow(e, list); };
    }
    void onRow(const NxSNMPError& e, NxSNMPVarList& list) {
        if (e.code != 0 || e.finished) {
            if (e.code)
                std::fprintf(stderr, "walk failed: %s\n", e.message.c_str());
            loop.quit();
            return;
        }
        ++rows;
        for (int i = 0; i < list.Count(); ++i)
            octets += list.Item(i).value.size();  // read, as a caller would
        request.GetAsync(completion(), false);
    }
};

// A dialog with its table view, message memo and binding, shown offscreen.
struct TableDialog {
    QWidget window;
    ListView* view = new ListView(&window);
    QPlainTextEdit* memo = new QPlainTextEdit(&window);
    NxSNMPRequest2Edits binding{&window};
    QEventLoop loop;

    TableDialog() {
        auto* layout = new QVBoxLayout(&window);
        layout->addWidget(view);
        layout->addWidget(memo);
        binding.SetMessageTarget(memo);
        window.resize(640, 480);
        window.show();
        binding.Request.varList = fdbList();
        binding.BindListView(view, true);
        binding.OnGetDone = {&loop,
                             [this](NxSNMPRequest2Controls*, const NxSNMPError&) { loop.quit(); }};
    }
    // The rows shown; -1 when the get did not report success.
    int fill() {
        memo->clear();
        binding.Get();
        if (binding.Busy)
            loop.exec();
        return memo->toPlainText().contains("Ok!") ? view->RowCount() : -1;
    }
};

// Every pass of the event loop handles a due timer, so the longest gap between two ticks of a
// 10 ms precise timer is the longest the window could not react to the user.
class StallMeter {
public:
    StallMeter() {
        timer_.setTimerType(Qt::PreciseTimer);
        timer_.setInterval(10);
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            longest_ = std::max(longest_, clock_.nsecsElapsed());
            clock_.restart();
        });
    }
    void start() {
        clock_.start();
        timer_.start();
    }
    double stopMs() {
        timer_.stop();
        longest_ = std::max(longest_, clock_.nsecsElapsed());
        return static_cast<double>(longest_) / 1e6;
    }

private:
    QTimer timer_;
    QElapsedTimer clock_;
    qint64 longest_ = 0;
};

// Bytes the heap has handed out and not taken back (malloc's own statistics, so memory freed
// by earlier runs and kept by the allocator does not hide what a list holds).
double heapInUse() {
    const struct mallinfo2 m = mallinfo2();
    return static_cast<double>(m.uordblks + m.hblkhd);
}

void BM_Binding(benchmark::State& state, bool bulk) {
    const int rows = static_cast<int>(state.range(0));
    useAgentFor(rows, bulk);
    TableDialog dialog;
    dialog.fill();  // the session and the columns, as a dialog's first get sets them up
    dialog.view->ClearRows();
    const double before = heapInUse();
    StallMeter stalls;
    stalls.start();
    for (auto _ : state)
        if (dialog.fill() != rows) {
            const std::string report = dialog.memo->toPlainText().toStdString();
            state.SkipWithError(report.c_str());
        }
    state.counters["stall_ms"] = stalls.stopMs();
    state.counters["list_kib"] = (heapInUse() - before) / 1024;  // the last fill's rows
}

void BM_Walk(benchmark::State& state, bool bulk) {
    const int rows = static_cast<int>(state.range(0));
    useAgentFor(rows, bulk);
    BareWalk walk;
    walk.run();
    for (auto _ : state)
        if (walk.run() != rows)
            state.SkipWithError("wrong row count");
}

// Prints, after Google Benchmark's own lines, the binding's time over the bare walk's, the
// longest stall and the memory of the filled list.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& r : runs)
            if (!r.error_occurred)
                runs_[r.benchmark_name()] = r;
    }
    void Finalize() override {
        ConsoleReporter::Finalize();
        std::printf("\n%-9s %8s %11s %9s %7s %7s %10s %7s %18s\n", "walk", "rows", "binding ms",
                    "walk ms", "ratio", "target", "stall ms", "target", "list KiB/10k rows");
        for (auto [kind, rows] :
             {std::pair{"", 1000}, std::pair{"", 10000}, std::pair{"_bulk", 10000}}) {
            const Run* b = find(std::string("binding") + kind, rows);
            const Run* w = find(std::string("walk") + kind, rows);
            if (!b || !w)
                continue;
            const double ratio = b->GetAdjustedRealTime() / w->GetAdjustedRealTime();
            const double stall = b->counters.at("stall_ms");
            std::printf("%-9s %8d %11.1f %9.1f %7.2f %7s %10.1f %7d",
                        *kind ? "GETBULK" : "GET-NEXT", rows, b->GetAdjustedRealTime(),
                        w->GetAdjustedRealTime(), ratio, rows == 10000 ? "1.3" : "-", stall, 50);
            std::printf(" %18.0f", b->counters.at("list_kib") * 10000.0 / rows);
            std::printf("%s\n",
                        (rows == 10000 && ratio > 1.3) || stall > 50 ? "  over target" : "");
        }
        std::printf(
            "stall: longest gap between ticks of a 10 ms timer during the fills\n"
            "list: heap in use with the list filled, less with it empty (mallinfo2)\n");
    }

private:
    const Run* find(const std::string& name, int rows) const {
        const std::string prefix = name + "/" + std::to_string(rows) + "/";
        for (const auto& [n, r] : runs_)
            if (n.rfind(prefix, 0) == 0)
                return &r;
        return nullptr;
    }
    std::map<std::string, Run> runs_;
};

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    qsx::snmp::QtEventPump pump;
    qsxtest::TempDir state;
    setenv("QSX_REGISTRY", state.file("registry.ini").c_str(), 1);
    qsx::snmp::NxSNMPInitialize(state.path());
    benchmark::Initialize(&argc, argv);
    for (auto [kind, rows] :
         {std::pair{"", 1000}, std::pair{"", 10000}, std::pair{"_bulk", 10000}}) {
        const int iterations = rows == 10000 ? 3 : 10;
        const bool bulk = *kind;
        benchmark::RegisterBenchmark((std::string("binding") + kind).c_str(), BM_Binding, bulk)
            ->Arg(rows)
            ->Iterations(iterations)
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime();
        benchmark::RegisterBenchmark((std::string("walk") + kind).c_str(), BM_Walk, bulk)
            ->Arg(rows)
            ->Iterations(iterations)
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime();
    }
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
