// Walks a 1,000-row, six-column table with snmptable (GETNEXT, one row a request) from
// qsx-switchsim and from snmpd holding the same rows in its table/add_row data set, in the
// same run, and prints how much slower the simulator is.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>

#include "tests/support/snmpd_agent.h"

namespace {

using qsxtest::runCommand;

// Row count for both agents and the exact count each snmptable run must print.
constexpr int kRows = 1000;
const char* const kEntry = "1.3.6.1.3.5020.1.1";  // benchEntry of QSX-BENCH-MIB

// The six column values of row i, as (image syntax word, value) pairs.
std::vector<std::pair<std::string, std::string>> row(int i) {
    // Quotes string values so a space-free parse of the image line and of the add_row line keeps
    // them whole.
    auto quoted = [](const std::string& s) { return "\"" + s + "\""; };
    return {{"STRING", quoted("port-" + std::to_string(i))},
            {"INTEGER", std::to_string(i * 10)},
            {"INTEGER", std::to_string(i % 3)},
            {"STRING", quoted("unit-" + std::to_string(i % 4))},
            {"INTEGER", std::to_string(i % 7)},
            {"STRING", quoted("note")}};
}

// Written column by column, all rows of column 2 and then column 3 up to column 7, with the row
// number as the instance: row 5 of column 3 becomes "1.3.6.1.3.5020.1.1.3.5 INTEGER 50".
std::string simImage() {
    std::string image = "table " + std::string(kEntry) + "\n";
    for (int column = 2; column <= 7; ++column)
        for (int i = 1; i <= kRows; ++i) {
            auto values = row(i);
            const auto& [syntax, value] = values[static_cast<size_t>(column - 2)];
            image += std::string(kEntry) + "." + std::to_string(column) + "." + std::to_string(i) +
                     " " + syntax + " " + value + "\n";
        }
    return image;
}

// Each add_row line lists the index and then the six values without their syntax words: row 2
// becomes add_row QSX-BENCH-MIB::benchTable 2 "port-2" 20 2 "unit-2" 2 "note".
std::vector<std::string> snmpdTable() {
    std::vector<std::string> config = {"[snmp] mibdirs +" QSX_BENCH_MIB_DIR,
                                       "[snmp] mibs +QSX-BENCH-MIB",
                                       "table QSX-BENCH-MIB::benchTable"};
    for (int i = 1; i <= kRows; ++i) {
        std::string line = "add_row QSX-BENCH-MIB::benchTable " + std::to_string(i);
        for (const auto& [syntax, value] : row(i))
            line += " " + value;
        config.push_back(line);
    }
    return config;
}

struct Agents {
    qsxtest::TempDir dir;
    qsxtest::ChildProcess sim;
    qsxtest::SnmpdAgent snmpd;
    std::string simPeer;
    bool ready = false;

    Agents() {
        qsxtest::writeFile(dir.file("bench.img"), simImage());
        // Up to three attempts, each on a newly chosen UDP port; a start counts only once the
        // simulator prints "ready".
        for (int attempt = 0; attempt < 3 && !ready; ++attempt) {
            simPeer = "127.0.0.1:" + std::to_string(qsxtest::freeUdpPort());
            ready = sim.start({QSX_SWITCHSIM, "--listen", simPeer, "--image", dir.file("bench.img"),
                               "--read-community", qsxtest::SnmpdAgent::kReadCommunity}) &&
                    sim.waitForOutput("ready");
            if (!ready)
                sim.stop();
        }
        // snmpd is started only when the simulator is ready, so ready means both agents answer.
        ready = ready && snmpd.start(snmpdTable());
    }
};

Agents& agents() {
    // Built on first use and shared by both benchmarks, so the agents start once per run.
    static Agents instance;
    return instance;
}

// Rows printed by snmptable -Cf , -CH: each begins with the first column's quoted name.
long rowsIn(const std::string& out) {
    long rows = 0;
    // Searching resumes one character past each match, so every row is counted once.
    for (size_t at = out.find("\"port-"); at != std::string::npos; at = out.find("\"port-", at + 1))
        ++rows;
    return rows;
}

void walk(benchmark::State& state, const std::string& peer) {
    // With an agent missing, the benchmark is skipped instead of timing failures.
    if (!agents().ready) {
        state.SkipWithError("an agent did not start");
        return;
    }
    for (auto _ : state) {
        auto r = runCommand({"snmptable", "-v2c", "-c", qsxtest::SnmpdAgent::kReadCommunity, "-Cb",
                             "-CB", "-Cf", ",", "-CH", "-M", QSX_BENCH_MIB_DIR, "-m",
                             "QSX-BENCH-MIB", peer, "QSX-BENCH-MIB::benchTable"});
        // A walk with the wrong row count is reported as an error, so a partial table is never
        // timed as a success.
        if (r.exitCode != 0 || rowsIn(r.out) != kRows) {
            state.SkipWithError(("snmptable failed: " + r.err).c_str());
            return;
        }
    }
    // Lets Google Benchmark report rows per second: 10 iterations give 10,000 items.
    state.SetItemsProcessed(state.iterations() * kRows);
}

void BM_WalkSwitchSim(benchmark::State& state) {
    walk(state, agents().simPeer);
}
void BM_WalkSnmpd(benchmark::State& state) {
    walk(state, agents().snmpd.peer());
}

// Three repetitions of 10 walks each produce the median aggregate that MedianReporter keeps.
BENCHMARK(BM_WalkSwitchSim)->Unit(benchmark::kMillisecond)->Iterations(10)->Repetitions(3);
BENCHMARK(BM_WalkSnmpd)->Unit(benchmark::kMillisecond)->Iterations(10)->Repetitions(3);

// Keeps the median of each benchmark for the ratio.
class MedianReporter : public benchmark::ConsoleReporter {
public:
    std::map<std::string, double> medians;

    // Only median aggregates are kept, keyed by function name, which is how main looks them up.
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const auto& run : runs)
            if (run.aggregate_name == "median")
                medians[run.run_name.function_name] = run.GetAdjustedRealTime();
        ConsoleReporter::ReportRuns(runs);
    }
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    MedianReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    // operator[] gives 0 for a benchmark with no median, and the check below turns that into an
    // error.
    double sim = reporter.medians["BM_WalkSwitchSim"], snmpd = reporter.medians["BM_WalkSnmpd"];
    if (sim <= 0 || snmpd <= 0) {
        std::fprintf(stderr, "no ratio: a walk did not complete\n");
        return 1;
    }
    // The limit is printed for comparison only; the exit status stays 0 whatever the ratio. For
    // example, 120 ms over 100 ms prints 1.20.
    std::printf(
        "qsx-switchsim / snmpd walk time (1000 rows, 6 columns, snmptable -Cb -CB): %.2f (at most "
        "1.20)\n",
        sim / snmpd);
    return 0;
}
