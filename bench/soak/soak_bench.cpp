// The soak: twelve front panels polling their LEDs at SNMPv3 against a simulated twelve-unit
// stack that leaves a share of the requests unanswered and flaps links, for a set time, while
// a dialog walks the port information table every 30 seconds through the same user's session.
// Prints the growth of the resident memory after a warm-up, the CPU used, the polls per panel,
// whether every panel still polled in the last minute, and the failed polls against the
// failures reported (each failure is to be reported once).
// Usage: bench_soak [seconds [loss-percent [link-flap-percent]]]
#include <sys/resource.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "catalog/stack_tables.h"
#include "device/front_panel.h"
#include "device/front_panels.h"
#include "generic/main_window_state.h"
#include "snmp/library.h"
#include "snmp/qt_event_pump.h"
#include "snmp/request.h"
#include "tests/support/session_settings.h"
#include "tests/support/snmpd_agent.h"
#include "tests/support/stack_host.h"
#include "tests/support/switchsim.h"

namespace {

// main starts this many simulated units and returns 1 unless exactly this many panels are built.
constexpr int kUnits = 12;
constexpr int kWalkEverySeconds = 30;
// Growth at or above this is only flagged in the output; it does not change the exit code.
constexpr double kRssGoalKb = 5 * 1024;

// atol skips the blanks after the six-character "VmRSS:" prefix and stops at " kB". If the line is
// missing the result is -1, which makes the printed growth meaningless.
long rssKb() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmRSS:", 0) == 0)
            return std::atol(line.c_str() + 6);
    return -1;
}

// User plus system time of the process; seconds and microseconds are summed separately and then
// combined.
double cpuSeconds() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return static_cast<double>(u.ru_utime.tv_sec + u.ru_stime.tv_sec) +
           static_cast<double>(u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}

// A nested event loop, so timers, SNMP completions through the pump, panel polls and walks all run
// while it waits.
void runFor(int milliseconds) {
    QEventLoop loop;
    QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
    loop.exec();
}

// A dialog's table read: the port information walked row by row with the dialogs' time-out.
class DialogWalk {
public:
    // walks counts every finished walk, failed or not, and rows sums all of them. shortest starts
    // at SIZE_MAX so that the first finished walk sets it; main prints 0 for it when no walk
    // finished.
    int walks = 0, failed = 0;
    size_t rows = 0, shortest = SIZE_MAX, longest = 0;

    // At most one walk runs at a time. A timer tick that finds the previous walk still pending is
    // skipped, so the old request is replaced only once it has ended.
    void Start() {
        if (request_ && request_->pending)
            return;  // the last one is still running
        request_ = std::make_unique<NxSNMPRequest>();
        request_->varList = NxSNMPVarList(qsx::catalog::PortInfoTable, MVT_FMV, 2);
        read_ = 0;
        // The first request passes true; each follow-up from the completion passes false.
        request_->GetAsync(Completion(), true);
    }

private:
    // Each successful, unfinished completion counts one row and asks for the next. A walk ends at
    // the first error or at the finish, and the call that ends it adds no row.
    NxSNMPCompletion Completion() {
        return [this](const NxSNMPError& e, NxSNMPVarList&) {
            if (e.code == 0 && !e.finished) {
                ++read_;
                request_->GetAsync(Completion(), false);
                return;
            }
            ++walks;
            if (e.code != 0) {
                ++failed;
                std::printf("  walk %d failed after %zu rows: %s\n", walks, read_,
                            e.message.c_str());
            }
            rows += read_;
            shortest = std::min(shortest, read_);
            longest = std::max(longest, read_);
        };
    }
    std::unique_ptr<NxSNMPRequest> request_;
    size_t read_ = 0;
};

}  // namespace

int main(int argc, char** argv) {
    // The run lasts at least 10 s (120 by default). The loss and flap percents go to the simulator
    // as given.
    const int seconds = argc > 1 ? std::max(10, std::atoi(argv[1])) : 120;
    const std::string loss = argc > 2 ? argv[2] : "5";
    const std::string flaps = argc > 3 ? argv[3] : "5";
    // The offscreen platform lets the benchmark run without a display, unless a platform is
    // already set.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    qsx::snmp::QtEventPump pump;
    qsxtest::TempDir dir;
    // The registry file in the temporary directory must be set before NxSNMPInitialize.
    setenv("QSX_REGISTRY", dir.file("registry.ini").c_str(), 1);
    qsx::snmp::NxSNMPInitialize(dir.path());

    // Builds "5040,5040,…" with one entry per unit.
    std::string models = "5040";
    for (int u = 1; u < kUnits; ++u)
        models += ",5040";
    qsxtest::SwitchSim sim;
    if (!sim.start(qsxtest::simImage("stack.img"),
                   {"--models", models, "--drop", loss, "--link-flaps", flaps})) {
        std::fprintf(stderr, "the simulated switch did not start: %s\n", sim.output().c_str());
        return 1;
    }
    qsxtest::UseLoopbackAgent(sim.port());
    // Every panel and the dialog walk use this authPriv user.
    qsxtest::UseV3User("md5des", levelAuthPriv, authMD5, "md5authpass", privDES, "desprivpass");
    qsx::generic::AppState().scale = 1.0f;
    std::printf(
        "soak: %d s, 12 panels at SNMPv3 (authPriv), %s %% of requests lost, link flaps "
        "%s %% per second, a table walk every %d s\n",
        seconds, loss.c_str(), flaps.c_str(), kWalkEverySeconds);
    std::fflush(stdout);

    // The start-up as the main window runs it; a failed discovery is tried again, as Refresh
    // Panel would.
    qsxtest::StackHostWindow window;
    window.show();
    auto view = std::make_unique<qsx::device::FrontPanels>(window.Host());
    int discoveries = 1;
    // Discovery is run at most five times in all.
    while (!view->DiscoverUnits() && discoveries < 5)
        ++discoveries;
    view->BuildPanels();
    const auto panels = view->Panels();
    std::printf("  start-up: %d discovery runs, %zu panels built\n", discoveries, panels.size());
    // Report lines without "Ok!" are the failures; only those are printed, here and in the count
    // after the warm-up.
    for (const std::string& line : window.reports)
        if (line.find("Ok!") == std::string::npos)
            std::printf("    %s\n", line.c_str());
    if (static_cast<int>(panels.size()) != kUnits)
        return 1;

    DialogWalk walk;
    QTimer walks;
    // The first walk starts 30 s in, not at once.
    QObject::connect(&walks, &QTimer::timeout, [&] { walk.Start(); });
    walks.start(kWalkEverySeconds * 1000);

    // A warm-up, then the measured time.
    const int warmUp = std::min(60, seconds / 10) * 1000;
    // The warm-up is a tenth of the run, capped at 60 s, in whole seconds: 120 s gives 12 s.
    runFor(warmUp);
    // The baselines are taken after the warm-up, so start-up allocations and start-up failures are
    // left out of the measurement.
    const long rssStart = rssKb();
    const size_t reportsStart = window.reports.size();
    std::vector<int> resultsStart, failuresStart;
    for (auto* p : panels) {
        resultsStart.push_back(p->LedResults());
        failuresStart.push_back(p->LedFailures());
    }
    const double cpuStart = cpuSeconds();
    QElapsedTimer wall;
    wall.start();
    const int measured = seconds * 1000 - warmUp;
    // The rest of the run is split at the last minute, or at half when shorter: 120 s gives
    // measured 108000 ms, then 54000 ms and a last 54000 ms.
    const int lastMinute = std::min(60000, measured / 2);
    runFor(measured - lastMinute);
    std::vector<int> beforeLast;
    // A panel whose total of results and failures is unchanged at the end counts as stopped.
    for (auto* p : panels)
        beforeLast.push_back(p->LedResults() + p->LedFailures());
    runFor(lastMinute);
    const double elapsed = static_cast<double>(wall.elapsed()) / 1000;
    const double cpu = cpuSeconds() - cpuStart;
    const long rssEnd = rssKb();

    // fewest starts at INT32_MAX so that the first panel sets it.
    int polls = 0, failures = 0, stopped = 0, fewest = INT32_MAX, most = 0;
    for (size_t i = 0; i < panels.size(); ++i) {
        const int done = panels[i]->LedResults() - resultsStart[i];
        const int failed = panels[i]->LedFailures() - failuresStart[i];
        polls += done + failed;
        failures += failed;
        fewest = std::min(fewest, done + failed);
        most = std::max(most, done + failed);
        // The comparison result, 0 or 1, is added to stopped.
        stopped += panels[i]->LedResults() + panels[i]->LedFailures() == beforeLast[i];
    }
    int reported = 0;
    // The reports that lack "Ok!" since the warm-up are compared with the failed polls; the two
    // match when each failure was reported once.
    for (size_t i = reportsStart; i < window.reports.size(); ++i)
        reported += window.reports[i].find("Ok!") == std::string::npos;

    std::printf("  measured %.0f s after a %d s warm-up\n", elapsed, warmUp / 1000);
    std::printf("  resident memory: %ld kB -> %ld kB, growth %+ld kB (goal under %.0f kB)%s\n",
                rssStart, rssEnd, rssEnd - rssStart, kRssGoalKb,
                rssEnd - rssStart < kRssGoalKb ? "" : "  over goal");
    std::printf("  CPU: %.1f s, %.2f %% of one core\n", cpu, 100 * cpu / elapsed);
    std::printf("  polls per panel: %d to %d (%.1f on average; one each 3 s would be %.0f)\n",
                fewest, most, static_cast<double>(polls) / kUnits, elapsed / 3);
    std::printf("  pollers that stopped in the last %d s: %d of %d\n", lastMinute / 1000, stopped,
                kUnits);
    std::printf("  failed polls: %d, failures reported: %d%s\n", failures, reported,
                failures == reported ? " (each once)" : "  (not each once)");
    std::printf("  table walks: %d, %d failed, rows %zu to %zu\n", walk.walks, walk.failed,
                walk.walks ? walk.shortest : 0, walk.longest);
    // Destroys the panels while the pump, the simulator and the session setup are still alive.
    view.reset();
    // Only stopped pollers or failed walks fail the run; memory growth and the report count are
    // printed only.
    return stopped == 0 && walk.failed == 0 ? 0 : 1;
}
