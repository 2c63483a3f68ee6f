// The front panels of a twelve-unit stack: the time from creating the window to every panel
// built and its first LED result shown, against net-snmp's own tools reading what the start-up
// reads (snmptable -Cb -CB of the unit table and of the port information table, and snmpget
// of the equipment mode, whole processes one after the other), and the ratio of the medians.
// Then the idle cost of twelve polling panels: the process's own CPU time over a wall-clock
// interval, and how often panels and LEDs were repainted meanwhile.
// Usage: bench_panels [runs [idle-seconds]]
#include <sys/resource.h>
#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QEventLoop>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "binding/led_shape.h"
#include "device/front_panel.h"
#include "device/front_panels.h"
#include "device/port_button.h"
#include "generic/main_window_state.h"
#include "snmp/library.h"
#include "snmp/qt_event_pump.h"
#include "snmp/vendor_oid.h"
#include "tests/support/child_process.h"
#include "tests/support/session_settings.h"
#include "tests/support/snmpd_agent.h"
#include "tests/support/stack_host.h"
#include "tests/support/switchsim.h"

namespace {

using qsxtest::Args;

// Twelve units, each built as a QSX-5040, gives the size of both tables the reference tools read
// and the panel count Build waits for.
constexpr int kUnits = 12;
constexpr int kPortSidesPerUnit = 50 + 4;  // a QSX-5040: 50 ports, four combos
// Largest module median over reference median that is not flagged.
constexpr double kRatioTarget = 1.5;
constexpr double kIdleTarget = 2.0;  // per cent of one core

// Sorts a copy and takes the middle element, or the mean of the middle two when the count is even:
// {3,1,2} gives 2 and {4,1,3,2} gives 2.5. main always passes at least one time, since runs is at
// least 1.
double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

// Counts newline characters, so a last line without a newline is not counted.
size_t lineCount(const std::string& s) {
    return static_cast<size_t>(std::count(s.begin(), s.end(), '\n'));
}

// The two tables the start-up reads, for snmptable, under the build's enterprise number.
std::string stackMib() {
    // The enterprise number is everything after the last dot of the prefix; it is spliced into the
    // two OBJECT IDENTIFIER lines so snmptable resolves the same OIDs the simulator serves.
    const std::string prefix = qsx::snmp::VendorMibPrefix();  // 1.3.6.1.4.1.N
    const std::string number = prefix.substr(prefix.rfind('.') + 1);
    // A read-only column with an empty description, hung under the entry at the given arc.
    auto column = [](const char* name, const char* syntax, int arc, const char* entry) {
        return std::string(name) + " OBJECT-TYPE\n    SYNTAX " + syntax +
               "\n    MAX-ACCESS read-only\n    STATUS current\n    DESCRIPTION \"\"\n    ::= { " +
               entry + " " + std::to_string(arc) + " }\n\n";
    };
    // An Integer32 index column, not-accessible, so it appears in INDEX clauses but is never
    // fetched as a column.
    auto index = [](const char* name, int arc, const char* entry) {
        return std::string(name) +
               " OBJECT-TYPE\n    SYNTAX Integer32\n    MAX-ACCESS not-accessible\n    STATUS "
               "current\n    DESCRIPTION \"\"\n    ::= { " +
               entry + " " + std::to_string(arc) + " }\n\n";
    };
    std::string mib = "QSX-STACK-MIB DEFINITIONS ::= BEGIN\n\n";
    mib += "qsxUnits OBJECT IDENTIFIER ::= { iso 3 6 1 4 1 " + number + " 12 11 1 9 }\n";
    mib += "qsxPorts OBJECT IDENTIFIER ::= { iso 3 6 1 4 1 " + number + " 11 70 6 2 3 }\n\n";
    mib +=
        "unitTable OBJECT-TYPE\n    SYNTAX SEQUENCE OF UnitEntry\n    MAX-ACCESS not-accessible\n"
        "    STATUS current\n    DESCRIPTION \"\"\n    ::= { qsxUnits 4 }\n\n"
        "unitEntry OBJECT-TYPE\n    SYNTAX UnitEntry\n    MAX-ACCESS not-accessible\n"
        "    STATUS current\n    DESCRIPTION \"\"\n    INDEX { unitId }\n    ::= { unitTable 1 "
        "}\n\n"
        "UnitEntry ::= SEQUENCE { unitId Integer32, unitMac OCTET STRING, unitStartPort "
        "Integer32, unitPortRange Integer32, unitLeds OCTET STRING, unitMode Integer32, "
        "unitVersion OCTET STRING, unitModel OCTET STRING }\n\n";
    // The unit table is indexed by unit alone, so it yields one row per unit.
    mib += index("unitId", 1, "unitEntry");
    mib += column("unitMac", "OCTET STRING", 2, "unitEntry");
    mib += column("unitStartPort", "Integer32", 3, "unitEntry");
    mib += column("unitPortRange", "Integer32", 4, "unitEntry");
    mib += column("unitLeds", "OCTET STRING", 5, "unitEntry");
    mib += column("unitMode", "Integer32", 7, "unitEntry");
    mib += column("unitVersion", "OCTET STRING", 8, "unitEntry");
    mib += column("unitModel", "OCTET STRING", 9, "unitEntry");
    mib +=
        "portInfoTable OBJECT-TYPE\n    SYNTAX SEQUENCE OF PortInfoEntry\n"
        "    MAX-ACCESS not-accessible\n    STATUS current\n    DESCRIPTION \"\"\n"
        "    ::= { qsxPorts 1 }\n\n"
        "portInfoEntry OBJECT-TYPE\n    SYNTAX PortInfoEntry\n    MAX-ACCESS not-accessible\n"
        "    STATUS current\n    DESCRIPTION \"\"\n    INDEX { portIndex, portMedium }\n"
        "    ::= { portInfoTable 1 }\n\n"
        "PortInfoEntry ::= SEQUENCE { portIndex Integer32, portMedium Integer32, portUnit "
        "Integer32, portType Integer32, portLink Integer32, portNway Integer32, portReason "
        "Integer32 }\n\n";
    // The port information table is indexed by port and medium, so each unit contributes
    // kPortSidesPerUnit rows.
    mib += index("portIndex", 1, "portInfoEntry");
    mib += index("portMedium", 2, "portInfoEntry");
    mib += column("portUnit", "Integer32", 3, "portInfoEntry");
    mib += column("portType", "Integer32", 4, "portInfoEntry");
    mib += column("portLink", "Integer32", 5, "portInfoEntry");
    mib += column("portNway", "Integer32", 6, "portInfoEntry");
    mib += column("portReason", "Integer32", 7, "portInfoEntry");
    return mib + "END\n";
}

// One timed run of a tool; ends the benchmark when it fails or prints the wrong amount.
double timedRun(const Args& argv, size_t lines) {
    // The timer covers the whole child process, start-up included, since the comparison is against
    // full tool runs.
    QElapsedTimer t;
    t.start();
    auto r = qsxtest::runCommand(argv, std::chrono::minutes(1));
    const double ms = static_cast<double>(t.nsecsElapsed()) / 1e6;
    // snmptable output is checked by line count, so a short walk cannot pass as a fast one; any
    // failure ends the program with exit status 1.
    if (r.exitCode != 0 || lineCount(r.out) != lines) {
        std::fprintf(stderr, "%s failed (exit %d, %zu lines): %s%s\n", argv[0].c_str(), r.exitCode,
                     lineCount(r.out), r.out.c_str(), r.err.c_str());
        std::exit(1);
    }
    return ms;
}

// The main window's part: the stack read, the panels built and their first LED results shown.
struct Stack {
    qsxtest::StackHostWindow window;
    std::unique_ptr<qsx::device::FrontPanels> view;

    // Milliseconds from the window's creation (in the caller) to the first results.
    bool Build() {
        // Runs the same steps in the same order each time: show the host window, discover the
        // units, build one panel per unit, then wait for LEDs.
        window.show();
        view = std::make_unique<qsx::device::FrontPanels>(window.Host());
        view->DiscoverUnits();
        view->BuildPanels();
        // Done only when exactly kUnits panels exist and each has reported at least one LED
        // result.
        auto shown = [this] {
            const auto panels = view->Panels();
            return static_cast<int>(panels.size()) == kUnits &&
                   std::all_of(panels.begin(), panels.end(),
                               [](qsx::device::FrontPanel* p) { return p->LedResults() > 0; });
        };
        // Results may already be in before any signal is connected, and waiting on a signal that
        // has already fired would run the loop until the timeout.
        if (shown())
            return true;
        // Each panel says when it has shown a result; nothing polls meanwhile.
        QEventLoop loop;
        for (qsx::device::FrontPanel* panel : view->Panels())
            QObject::connect(panel, &qsx::device::FrontPanel::ledsShown, &loop, [&] {
                if (shown())
                    loop.quit();
            });
        // Caps the wait at 20 seconds; the check after the loop then reports false if the panels
        // are still incomplete.
        QTimer::singleShot(20000, &loop, &QEventLoop::quit);
        loop.exec();
        return shown();
    }
};

// Counts repaints by what was painted.
class PaintCounter : public QObject {
public:
    long panels = 0, leds = 0, buttons = 0;
    // Installed on the application, this filter sees paint events for every widget. Panels are
    // tested first, then port buttons, then LED shapes, so each paint counts once.
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::Paint) {
            if (qobject_cast<qsx::device::FrontPanel*>(o))
                ++panels;
            else if (qobject_cast<qsx::device::PortButton*>(o))
                ++buttons;
            else if (dynamic_cast<NxLedShape*>(o))
                ++leds;
        }
        // Returning false lets each paint go through; the filter only counts.
        return false;
    }
};

// User plus system time of the whole process, with seconds and microseconds summed apart: 1 s
// 700000 us user and 0 s 500000 us system give 1 + 1.2 = 2.2 s.
double cpuSeconds() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return static_cast<double>(u.ru_utime.tv_sec + u.ru_stime.tv_sec) +
           static_cast<double>(u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}

}  // namespace

int main(int argc, char** argv) {
    // Nine timed runs and sixty idle seconds by default; a value that parses as zero or less
    // becomes 1.
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 9;
    const int idleSeconds = argc > 2 ? std::max(1, std::atoi(argv[2])) : 60;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    qsx::snmp::QtEventPump pump;  // answers are read on the window's event loop
    qsxtest::TempDir dir;
    // The registry path is set before NxSNMPInitialize so the module's settings go to the
    // temporary directory.
    setenv("QSX_REGISTRY", dir.file("registry.ini").c_str(), 1);
    qsx::snmp::NxSNMPInitialize(dir.path());
    // snmptable finds this module through -M on the temporary directory and loads it by name with
    // -m.
    qsxtest::writeFile(dir.file("QSX-STACK-MIB.txt"), stackMib());

    // Builds a comma-separated list of kUnits model names, one per stack unit, for the simulator.
    std::string models = "5040";
    for (int u = 1; u < kUnits; ++u)
        models += ",5040";
    qsxtest::SwitchSim sim;
    if (!sim.start(qsxtest::simImage("stack.img"), {"--models", models})) {
        std::fprintf(stderr, "the simulated switch did not start: %s\n", sim.output().c_str());
        return 1;
    }
    qsxtest::UseLoopbackAgent(sim.port());
    // Every run draws its panels at a scale of 1.
    qsx::generic::AppState().scale = 1.0f;

    // -Cb and -CB give brief headings and one GET-NEXT per row; -Cf sets a tab as the field
    // separator.
    const Args table = {"snmptable", "-v2c",          "-c",      "ravelo", "-Cb",
                        "-CB",       "-Cf",           "\t",      "-M",     dir.path(),
                        "-m",        "QSX-STACK-MIB", sim.peer()};
    Args units = table, ports = table;
    units.push_back("QSX-STACK-MIB::unitTable");
    ports.push_back("QSX-STACK-MIB::portInfoTable");
    const Args mode = {"snmpget", "-v2c",     "-c",
                       "ravelo",  sim.peer(), qsx::snmp::ExpandVendorOid("vendorMib.12.11.1.2.0")};
    // Three processes in sequence. The unit table gives 12 + 3 = 15 lines, the port table 12 × 54
    // + 3 = 651 (title, blank line and column header), and snmpget gives one line.
    auto reference = [&] {
        return timedRun(units, kUnits + 3) + timedRun(ports, kUnits * kPortSidesPerUnit + 3) +
               timedRun(mode, 1);
    };
    // Timing starts before the Stack, and so its window, is created, and stops at the first LEDs.
    // Tear-down happens after the time is taken, and pending events are handled before the next
    // run.
    auto module = [&] {
        QElapsedTimer t;
        t.start();
        auto stack = std::make_unique<Stack>();
        if (!stack->Build()) {
            std::fprintf(stderr, "the panels did not show their LEDs\n");
            std::exit(1);
        }
        const double ms = static_cast<double>(t.nsecsElapsed()) / 1e6;
        stack.reset();
        QCoreApplication::processEvents();
        return ms;
    };

    // A first run of each warms the caches and checks the outputs.
    reference();
    module();
    std::vector<double> moduleTimes, referenceTimes;
    for (int i = 0; i < runs; ++i) {
        // Alternates which side runs first so neither is always second: with 9 runs, five start
        // with the module and four with the tools.
        if (i % 2) {
            referenceTimes.push_back(reference());
            moduleTimes.push_back(module());
        } else {
            moduleTimes.push_back(module());
            referenceTimes.push_back(reference());
        }
    }
    const double m = median(moduleTimes), r = median(referenceTimes);
    std::printf("%-52s %5s %10s %13s %7s %7s\n", "comparison", "runs", "module ms", "reference ms",
                "ratio", "target");
    std::printf("%-52s %5d %10.1f %13.1f %7.2f %7.2f%s\n",
                "12 panels with LEDs (snmptable x2 + snmpget)", runs, m, r, m / r, kRatioTarget,
                m / r <= kRatioTarget ? "" : "  over target");
    std::fflush(stdout);

    // Idle: twelve panels polling every 3 seconds, blinking after each result.
    Stack stack;
    if (!stack.Build()) {
        std::fprintf(stderr, "the panels did not show their LEDs\n");
        return 1;
    }
    PaintCounter paints;
    app.installEventFilter(&paints);
    // Poll counts are read from the first panel only and reported as the count per panel.
    const int resultsBefore = stack.view->Panels()[0]->LedResults();
    const double cpuBefore = cpuSeconds();
    QElapsedTimer wall;
    wall.start();
    QEventLoop idle;
    QTimer::singleShot(idleSeconds * 1000, &idle, &QEventLoop::quit);
    idle.exec();
    const double cpu = cpuSeconds() - cpuBefore;
    const double seconds = static_cast<double>(wall.elapsed()) / 1000;
    // For example, 1.2 s of CPU over 60 s is 2.0 %, exactly at target and not flagged.
    const double percent = 100 * cpu / seconds;
    const int polls = stack.view->Panels()[0]->LedResults() - resultsBefore;
    std::printf("%-52s %5.0f s %8.2f %% %12s %7s %6.1f%%%s\n", "idle CPU, 12 panels polling",
                seconds, percent, "", "", kIdleTarget,
                percent <= kIdleTarget ? "" : "  over target");
    std::printf("  in that time: %d polls per panel; repaints: %ld panels, %ld LEDs, %ld jacks\n",
                polls, paints.panels, paints.leds, paints.buttons);
    // The filter is removed before paints and the stack are destroyed.
    app.removeEventFilter(&paints);
    return 0;
}
