// Walks a six-column table of 100, 1,000 and 10,000 rows through the request engine
// (GetAsync and the event pump) and, in the same run against the same agent, with net-snmp's
// snmptable (-Cb -CB: one GET-NEXT per row carrying every column, the same exchange), and
// prints the ratio of the two times, at v2c and at v3 authPriv. The engine's GETBULK walk of
// 10,000 rows (25 a request) is timed against snmptable's own (GETBULK, its default), and the
// processor time per row of the two GET-NEXT walks of 10,000 rows is compared as well.
#include <benchmark/benchmark.h>

#include <sys/resource.h>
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

constexpr int kBulkRepetitions = 25;
constexpr int kCpuRows = 10000;

// Processor time, user and system, of this process or of its children that have ended.
double cpuMs(int who) {
    rusage u{};
    getrusage(who, &u);
    auto ms = [](const timeval& t) { return t.tv_sec * 1e3 + t.tv_usec / 1e3; };
    return ms(u.ru_utime) + ms(u.ru_stime);
}

void useAgent(const Agent& a, bool v3, int repetitions) {
    qsxtest::UseLoopbackAgent(a.port);
    SessionDevice.maxRepetitions = repetitions;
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

int walkSnmptable(const Agent& a, bool v3, bool bulk) {
    std::vector<std::string> argv = {"snmptable",      "-Cb", "-Cf",         "\t", "-M",
                                     QSX_WALK_MIB_DIR, "-m",  "QSX-WALK-MIB"};
    if (!bulk)
        argv.push_back("-CB");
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

void BM_Module(benchmark::State& state, bool v3, bool bulk) {
    const int rows = static_cast<int>(state.range(0));
    Agent& a = agentFor(rows);
    useAgent(a, v3, bulk ? kBulkRepetitions : 0);
    walkModule();  // the module keeps its session (and v3 engine discovery) for its life
    const double cpu = cpuMs(RUSAGE_SELF);
    for (auto _ : state)
        if (walkModule() != rows)
            state.SkipWithError("wrong row count");
    state.counters["cpu_us_per_row"] =
        (cpuMs(RUSAGE_SELF) - cpu) * 1e3 / (static_cast<double>(state.iterations()) * rows);
}

void BM_Snmptable(benchmark::State& state, bool v3, bool bulk) {
    const int rows = static_cast<int>(state.range(0));
    Agent& a = agentFor(rows);
    const double cpu = cpuMs(RUSAGE_CHILDREN);
    for (auto _ : state)
        if (walkSnmptable(a, v3, bulk) != rows)
            state.SkipWithError("wrong row count");
    state.counters["cpu_us_per_row"] =
        (cpuMs(RUSAGE_CHILDREN) - cpu) * 1e3 / (static_cast<double>(state.iterations()) * rows);
}

// Prints, after Google Benchmark's own lines, the module's time over snmptable's.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& r : runs)
            if (!r.error_occurred) {
                times_[r.benchmark_name()] = r.GetAdjustedRealTime();
                if (auto c = r.counters.find("cpu_us_per_row"); c != r.counters.end())
                    cpu_[r.benchmark_name()] = c->second;
            }
    }
    void Finalize() override {
        ConsoleReporter::Finalize();
        std::printf("\n%-10s %-9s %8s %12s %14s %8s %8s\n", "security", "walk", "rows", "module ms",
                    "snmptable ms", "ratio", "target");
        for (const char* sec : {"v2c", "v3"}) {
            for (int rows : {100, 1000, 10000})
                line(sec, "GET-NEXT", "", rows, rows == 100 ? 1.0 : 1.2);
            line(sec, "GETBULK", "bulk_", kCpuRows, 1.0);
        }
        std::printf("\n%-10s %8s %16s %18s %8s %8s\n", "security", "rows", "module CPU/row",
                    "snmptable CPU/row", "ratio", "target");
        for (const char* sec : {"v2c", "v3"}) {
            const std::string suffix = "/" + std::to_string(kCpuRows) + "/iterations:";
            const double m = find(cpu_, std::string("module_") + sec, suffix),
                         t = find(cpu_, std::string("snmptable_") + sec, suffix);
            if (m > 0 && t > 0)
                std::printf("%-10s %8d %13.1f us %15.1f us %8.2f %8.1f%s\n", sec, kCpuRows, m, t,
                            m / t, 2.0, m / t <= 2.0 ? "" : "  over target");
        }
    }

private:
    void line(const char* sec, const char* walk, const char* kind, int rows, double target) {
        const std::string suffix = "/" + std::to_string(rows) + "/iterations:";
        const double m = find(times_, std::string("module_") + kind + sec, suffix),
                     t = find(times_, std::string("snmptable_") + kind + sec, suffix);
        if (m > 0 && t > 0)
            std::printf("%-10s %-9s %8d %12.1f %14.1f %8.2f %8.1f%s\n", sec, walk, rows, m, t,
                        m / t, target, m / t <= target ? "" : "  over target");
    }
    static double find(const std::map<std::string, double>& values, const std::string& name,
                       const std::string& suffix) {
        for (const auto& [n, v] : values)
            if (n.rfind(name + suffix, 0) == 0)
                return v;
        return 0;
    }
    std::map<std::string, double> times_, cpu_;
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
        auto add = [&](const std::string& kind, bool bulk, int rows, int iterations) {
            benchmark::RegisterBenchmark(("module_" + kind + s).c_str(), BM_Module, v3, bulk)
                ->Arg(rows)
                ->Iterations(iterations)
                ->Unit(benchmark::kMillisecond)
                ->UseRealTime();
            benchmark::RegisterBenchmark(("snmptable_" + kind + s).c_str(), BM_Snmptable, v3, bulk)
                ->Arg(rows)
                ->Iterations(iterations)
                ->Unit(benchmark::kMillisecond)
                ->UseRealTime();
        };
        for (int rows : {100, 1000, 10000})
            add("", false, rows, rows == 10000 ? 3 : rows == 1000 ? 10 : 30);
        add("bulk_", true, kCpuRows, 3);
    }
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
