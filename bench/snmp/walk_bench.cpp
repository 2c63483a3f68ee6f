// Walks a six-column table of 100, 1,000 and 10,000 rows through the request engine
// (GetAsync and the event pump) and, in the same run against the same agent, with net-snmp's
// snmptable (-Cb -CB: one GET-NEXT per row carrying every column, the same exchange), and
// prints the ratio of the two times, at v2c and at v3 authPriv.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QEventLoop>
#include <cstdio>
#include <map>
#include <memory>

#include "bench/snmp/walk_table.h"
#include "snmp/library.h"
#include "snmp/qt_event_pump.h"
#include "snmp/request.h"
#include "snmp/settings.h"
#include "snmp/syntax.h"
#include "tests/support/session_settings.h"
#include "tests/support/snmpd_agent.h"

namespace {

using qsxtest::runCommand;

const NxSNMPVarDesc kColumns[] = {
    {"1.3.6.1.3.5020.2.1.1.1", "Index", syn_integer, acc_readonly},
    {"1.3.6.1.3.5020.2.1.1.2", "MAC", syn_macaddress, acc_readonly},
    {"1.3.6.1.3.5020.2.1.1.3", "Name", syn_displaystr, acc_readonly},
    {"1.3.6.1.3.5020.2.1.1.4", "Address", syn_ipaddress, acc_readonly},
    {"1.3.6.1.3.5020.2.1.1.5", "Packets", syn_counter, acc_readonly},
    {"1.3.6.1.3.5020.2.1.1.6", "Age", syn_timeticks, acc_readonly},
    {nullptr},
};

// One simulated switch per table size, started once and kept for the whole run.
struct Agent {
    qsxtest::TempDir dir;
    qsxtest::ChildProcess process;
    int port = 0;
};

Agent& agentFor(int rows) {
    static std::map<int, std::unique_ptr<Agent>> agents;
    auto& a = agents[rows];
    if (!a) {
        a = std::make_unique<Agent>();
        qsxtest::writeFile(a->dir.file("walk.img"), qsxbench::WalkTableImage(rows));
        for (int attempt = 0; attempt < 3; ++attempt) {
            a->port = qsxtest::freeUdpPort();
            if (a->process.start({QSX_SWITCHSIM, "--listen", "127.0.0.1:" + std::to_string(a->port),
                                  "--image", a->dir.file("walk.img")}) &&
                a->process.waitForOutput("ready", std::chrono::seconds(30)))
                break;
            a->process.stop();
        }
    }
    return *a;
}

void useAgent(const Agent& a, bool v3) {
    qsxtest::UseLoopbackAgent(a.port);
    if (v3)
        qsxtest::UseV3User("md5des", levelAuthPriv, authMD5, "md5authpass", privDES, "desprivpass");
}

// One walk as a dialog's table binding does it: each row asked for from the last one's
// completion, delivered by the event pump.
int walkModule() {
    struct Walk {
        NxSNMPRequest request;
        QEventLoop loop;
        int rows = 0;
        void onRow(const NxSNMPError& e) {
            if (e.code == 0 && !e.finished) {
                ++rows;
                request.GetAsync(completion(), false);
            } else {
                if (e.code)
                    std::fprintf(stderr, "walk failed: %s\n", e.message.c_str());
                loop.quit();
            }
        }
        NxSNMPCompletion completion() {
            return [this](const NxSNMPError& e, NxSNMPVarList&) { onRow(e); };
        }
    } w;
    w.request.varList = NxSNMPVarList(kColumns, MVT_FMV, 0);
    w.request.GetAsync(w.completion(), true);
    w.loop.exec();
    return w.rows;
}

int walkSnmptable(const Agent& a, bool v3) {
    std::vector<std::string> argv = {"snmptable",      "-Cb", "-CB",         "-Cf", "\t", "-M",
                                     QSX_WALK_MIB_DIR, "-m",  "QSX-WALK-MIB"};
    if (v3)
        argv.insert(argv.end(), {"-v3", "-u", "md5des", "-l", "authPriv", "-a", "MD5", "-A",
                                 "md5authpass", "-x", "DES", "-X", "desprivpass"});
    else
        argv.insert(argv.end(), {"-v2c", "-c", "ravelo"});
    argv.insert(argv.end(), {"127.0.0.1:" + std::to_string(a.port), "QSX-WALK-MIB::walkTable"});
    auto r = runCommand(argv, std::chrono::minutes(5));
    int lines = 0;
    for (char c : r.out)
        lines += c == '\n';
    return r.exitCode == 0 ? lines - 3 : -1;  // title, blank line and column header
}

void BM_Module(benchmark::State& state, bool v3) {
    const int rows = static_cast<int>(state.range(0));
    Agent& a = agentFor(rows);
    useAgent(a, v3);
    walkModule();  // the module keeps its session (and v3 engine discovery) for its life
    for (auto _ : state)
        if (walkModule() != rows)
            state.SkipWithError("wrong row count");
}

void BM_Snmptable(benchmark::State& state, bool v3) {
    const int rows = static_cast<int>(state.range(0));
    Agent& a = agentFor(rows);
    for (auto _ : state)
        if (walkSnmptable(a, v3) != rows)
            state.SkipWithError("wrong row count");
}

// Prints, after Google Benchmark's own lines, the module's time over snmptable's.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& r : runs)
            if (!r.error_occurred)
                times_[r.benchmark_name()] = r.GetAdjustedRealTime();
    }
    void Finalize() override {
        ConsoleReporter::Finalize();
        std::printf("\n%-10s %8s %12s %14s %8s %8s\n", "security", "rows", "module ms",
                    "snmptable ms", "ratio", "target");
        for (const char* sec : {"v2c", "v3"})
            for (int rows : {100, 1000, 10000}) {
                std::string suffix = "/" + std::to_string(rows) + "/iterations:";
                double m = find(std::string("module_") + sec, suffix),
                       t = find(std::string("snmptable_") + sec, suffix);
                double target = rows == 100 ? 1.0 : 1.2;
                if (m > 0 && t > 0)
                    std::printf("%-10s %8d %12.1f %14.1f %8.2f %8.1f%s\n", sec, rows, m, t, m / t,
                                target, m / t <= target ? "" : "  over target");
            }
    }

private:
    double find(const std::string& name, const std::string& suffix) const {
        for (const auto& [n, t] : times_)
            if (n.rfind(name + suffix, 0) == 0)
                return t;
        return 0;
    }
    std::map<std::string, double> times_;
};

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    qsx::snmp::QtEventPump pump;
    qsxtest::TempDir state;
    setenv("QSX_REGISTRY", state.file("registry.ini").c_str(), 1);
    qsx::snmp::NxSNMPInitialize(state.path());
    benchmark::Initialize(&argc, argv);
    for (bool v3 : {false, true}) {
        const std::string s = v3 ? "v3" : "v2c";
        for (int rows : {100, 1000, 10000}) {
            int iterations = rows == 10000 ? 3 : rows == 1000 ? 10 : 30;
            benchmark::RegisterBenchmark(("module_" + s).c_str(), BM_Module, v3)
                ->Arg(rows)
                ->Iterations(iterations)
                ->Unit(benchmark::kMillisecond)
                ->UseRealTime();
            benchmark::RegisterBenchmark(("snmptable_" + s).c_str(), BM_Snmptable, v3)
                ->Arg(rows)
                ->Iterations(iterations)
                ->Unit(benchmark::kMillisecond)
                ->UseRealTime();
        }
    }
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
