// qsx-snmp against net-snmp's own tools, whole processes side by side on the same simulated
// switch: a get of one object against snmpget, a walk of a 1,000-row, six-column table
// against snmptable -Cb -CB (one GET-NEXT per row carrying every column, the same exchange),
// and a GETBULK walk of the simulator's 20,000-row port information table (five columns, two
// index arcs) against snmpbulkwalk of the same subtree, 25 repetitions each, and the same walk
// with the GETBULKs sized to the agent (--bulk auto) against snmpbulkwalk's 25.
// The runs alternate between the two; the medians and their ratio are printed.
// Usage: bench_tool [get-runs [walk-runs [bulk-runs [auto-runs]]]]
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "bench/snmp/walk_table.h"
#include "tests/support/child_process.h"
#include "tests/support/snmpd_agent.h"
#include "tests/support/switchsim.h"

namespace {

using qsxtest::Args;

constexpr int kRows = 1000;

struct Comparison {
    const char* name;
    Args tool, reference;
    size_t toolLines, referenceLines;  // what a correct run prints
    double target;
};

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

size_t lineCount(const std::string& s) {
    return static_cast<size_t>(std::count(s.begin(), s.end(), '\n'));
}

// One timed run; aborts the benchmark when the program fails or prints the wrong amount.
double timedRun(const Args& argv, size_t lines) {
    const auto start = std::chrono::steady_clock::now();
    auto r = qsxtest::runCommand(argv, std::chrono::minutes(2));
    const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
    if (r.exitCode != 0 || lineCount(r.out) != lines) {
        std::fprintf(stderr, "%s failed (exit %d, %zu lines): %s\n", argv[0].c_str(), r.exitCode,
                     lineCount(r.out), r.err.c_str());
        std::exit(1);
    }
    return took.count();
}

}  // namespace

int main(int argc, char** argv) {
    const int getRuns = argc > 1 ? std::atoi(argv[1]) : 51;
    const int walkRuns = argc > 2 ? std::atoi(argv[2]) : 15;
    const int bulkRuns = argc > 3 ? std::atoi(argv[3]) : 7;
    const int autoRuns = argc > 4 ? std::atoi(argv[4]) : 7;

    qsxtest::TempDir dir;
    setenv("QSX_REGISTRY", dir.file("registry.ini").c_str(), 1);
    qsxtest::writeFile(dir.file("walk.img"), qsxbench::WalkTableImage(kRows));
    qsxtest::SwitchSim sim;
    if (!sim.start(dir.file("walk.img"))) {
        std::fprintf(stderr, "the simulated switch did not start: %s\n", sim.output().c_str());
        return 1;
    }
    qsxtest::SwitchSim huge;
    if (!huge.start(qsxtest::simImage("stack.img"),
                    {"--misbehave", "huge-table", "--link-flaps", "0"})) {
        std::fprintf(stderr, "the simulated stack did not start: %s\n", huge.output().c_str());
        return 1;
    }
    const std::string port = std::to_string(sim.port());
    const Args tool = {QSX_SNMP_PATH, "--port", port, "/I127.0.0.1", "/Rravelo", "/v1"};
    const std::string cell = std::string(qsxbench::kWalkEntry) + ".3.1";  // walkName of row 1

    Comparison get{
        "get (snmpget)", tool, {"snmpget", "-v2c", "-c", "ravelo", sim.peer(), cell}, 1, 1, 1.5};
    get.tool.insert(get.tool.end(), {"get", cell, "displaystr"});

    Comparison walk{"walk 1,000 rows (snmptable -Cb -CB)",
                    tool,
                    {"snmptable", "-v2c", "-c", "ravelo", "-Cb", "-CB", "-Cf", "\t", "-M",
                     QSX_WALK_MIB_DIR, "-m", "QSX-WALK-MIB", sim.peer(), "QSX-WALK-MIB::walkTable"},
                    kRows,
                    kRows + 3,  // title, blank line and column header
                    1.1};
    const char* syntaxes[] = {"integer",   "macaddress", "displaystr",
                              "ipaddress", "counter",    "timeticks"};
    walk.tool.push_back("walk");
    for (int c = 1; c <= 6; ++c)
        walk.tool.insert(
            walk.tool.end(),
            {std::string(qsxbench::kWalkEntry) + "." + std::to_string(c), syntaxes[c - 1]});

    // The port information table: index arcs port and medium, then five columns.
    const std::string portInfo =
        "1.3.6.1.4.1." + std::to_string(VENDOR_ENTERPRISE_NUMBER) + ".11.70.6.2.3.1.1";
    constexpr size_t kHugeRows = 20000, kHugeColumns = 5;
    Comparison bulk{"bulk walk 20,000 rows (snmpbulkwalk)",
                    {QSX_SNMP_PATH, "--port", std::to_string(huge.port()), "/I127.0.0.1",
                     "/Rravelo", "/v1", "walk", "--bulk", "25", "--keys", "2"},
                    {"snmpbulkwalk", "-v2c", "-c", "ravelo", "-Cr25", huge.peer(), portInfo},
                    kHugeRows,
                    kHugeRows * kHugeColumns,
                    1.0};
    for (int c = 1; c <= 7; ++c)
        bulk.tool.insert(bulk.tool.end(), {portInfo + "." + std::to_string(c), "integer"});
    Comparison sized = bulk;
    sized.name = "bulk walk auto (snmpbulkwalk -Cr25)";
    *(std::find(sized.tool.begin(), sized.tool.end(), "--bulk") + 1) = "auto";
    sized.target = 0.6;

    std::printf("%-38s %5s %12s %13s %7s %7s\n", "comparison", "runs", "qsx-snmp ms",
                "reference ms", "ratio", "target");
    for (auto [c, runs] : {std::pair{&get, getRuns}, std::pair{&walk, walkRuns},
                           std::pair{&bulk, bulkRuns}, std::pair{&sized, autoRuns}}) {
        // A first run of each warms the file cache and checks the output.
        timedRun(c->tool, c->toolLines);
        timedRun(c->reference, c->referenceLines);
        std::vector<double> toolTimes, referenceTimes;
        for (int i = 0; i < runs; ++i) {
            // Alternating which goes first evens out drift on a shared machine.
            if (i % 2) {
                referenceTimes.push_back(timedRun(c->reference, c->referenceLines));
                toolTimes.push_back(timedRun(c->tool, c->toolLines));
            } else {
                toolTimes.push_back(timedRun(c->tool, c->toolLines));
                referenceTimes.push_back(timedRun(c->reference, c->referenceLines));
            }
        }
        const double t = median(toolTimes), r = median(referenceTimes);
        std::printf("%-38s %5d %12.1f %13.1f %7.2f %7.2f%s\n", c->name, runs, t, r, t / r,
                    c->target, t / r <= c->target ? "" : "  over target");
    }
    return 0;
}
