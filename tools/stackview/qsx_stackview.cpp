// qsx-stackview: the module's front panels of one switch stack in a window of their own, until
// the main window shows them. Reads the stack as the module's start-up does, builds one panel
// per present unit and keeps their LEDs polling; optionally grabs the window to PNG files.
// Usage: qsx-stackview [--port N] [--scale 1.25] [--shots DIR [--count N] [--interval-ms MS]]
//                      SWITCHES (the module's: /I127.0.0.1 /Rravelo /v1 ...)
#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QMenu>
#include <QScrollArea>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "device/front_panel.h"
#include "device/front_panels.h"
#include "generic/main_window_state.h"
#include "snmp/library.h"
#include "snmp/qt_event_pump.h"
#include "snmp/settings.h"
#include "snmp/startup_parameters.h"

namespace {

// The status label's height: the window gives it the bottom strip, and the panels receive the same
// number through StackHost.
constexpr int kStatusBarHeight = 20;

// The defaults hold when an option is absent: port 0 keeps whatever the switches set, an empty
// shots directory means no pictures, and the picture defaults are 2 pictures 4000 ms apart.
struct Options {
    int port = 0;
    float scale = 1.0f;
    QString shots;
    int count = 2;
    int intervalMs = 4000;
    std::vector<std::string> switches;
};

constexpr char kUsage[] =
    "usage: qsx-stackview [--port N] [--scale 1.25] [--shots DIR [--count N] [--interval-ms MS]]\n"
    "                     /IADDRESS /RCOMMUNITY /vVERSION ...\n"
    "       qsx-stackview --help | --version\n"
    "The front panels of the stack at ADDRESS, read as the module reads them; the switches\n"
    "are the module's (qsx5020 --help lists them).\n"
    "  --port N            the agent's UDP port\n"
    "  --scale 1.25        the large-fonts scale\n"
    "  --shots DIR         save pictures of the window as DIR/stack-1.png ... and end\n"
    "  --count N           how many pictures (2)\n"
    "  --interval-ms MS    the time between them (4000)\n";

// Every command-line error ends here, printing the problem and the usage text to stderr and
// exiting with status 2.
[[noreturn]] void usage(const char* problem) {
    std::fprintf(stderr, "qsx-stackview: %s\n%s", problem, kUsage);
    std::exit(2);
}

// Refuses empty text, any trailing character ("12x" leaves end on 'x') and values outside
// low..high, so "--count 0" fails because the lowest count is 1.
int number(const char* text, int low, int high, const char* what) {
    char* end = nullptr;
    const long v = std::strtol(text, &end, 10);
    if (!*text || *end || v < low || v > high)
        usage((std::string(what) + " out of range: " + text).c_str());
    return static_cast<int>(v);
}

Options parse(int argc, char** argv) {
    Options o;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        // Takes the following argument as this option's value by advancing i, so the loop does not
        // read it again as an option; an option given last has no value and is refused.
        auto value = [&]() -> const char* {
            if (i + 1 >= argc)
                usage((a + " needs a value").c_str());
            return argv[++i];
        };
        if (a == "--help") {
            std::fputs(kUsage, stdout);
            std::exit(0);
        } else if (a == "--version") {
            std::puts("qsx-stackview " QSX_VERSION);
            std::exit(0);
        } else if (a == "--port") {
            o.port = number(value(), 1, 65535, "--port");
        } else if (a == "--scale") {
            const std::string s = value();
            // Only three spellings are accepted, and "1" and "1.0" both give a scale of 1.0.
            if (s != "1" && s != "1.0" && s != "1.25")
                usage("--scale takes 1.0 or 1.25");
            o.scale = s == "1.25" ? 1.25f : 1.0f;
        } else if (a == "--shots") {
            o.shots = QString::fromLocal8Bit(value());
        } else if (a == "--count") {
            o.count = number(value(), 1, 100, "--count");
        } else if (a == "--interval-ms") {
            o.intervalMs = number(value(), 0, 600000, "--interval-ms");
        } else if (a.starts_with("--")) {
            usage(("unknown option " + a).c_str());
        } else {
            o.switches.push_back(a);
        }
    }
    if (o.switches.empty())
        usage("no switches: give at least /IADDRESS");
    return o;
}

// The main window's part the panels need: a scroll box above a status panel.
class StackWindow : public QWidget {
public:
    // The scroll box, label and menu are children of the window and are deleted with it; the
    // menu's two actions reach the panels through StackHost.
    StackWindow() {
        scrollBox = new QScrollArea(this);
        scrollBox->setFrameShape(QFrame::NoFrame);
        scrollBox->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        status = new QLabel(this);
        status->setFrameShape(QFrame::StyledPanel);
        status->setTextFormat(Qt::PlainText);
        menu = new QMenu(this);
        menu->addAction(QStringLiteral("Port Information"));
        menu->addAction(QStringLiteral("Port Configuration"));
    }
    QScrollArea* scrollBox;
    QLabel* status;
    QMenu* menu;

protected:
    // Children are placed by hand: at a height of 151 the scroll box is 131 tall and the status
    // label sits at y 131 with a height of 20.
    void resizeEvent(QResizeEvent*) override {
        scrollBox->setGeometry(0, 0, width(), height() - kStatusBarHeight);
        status->setGeometry(0, height() - kStatusBarHeight, width(), kStatusBarHeight);
    }
};

}  // namespace

int main(int argc, char** argv) {
    // Parsing comes before QApplication, so --help, --version and usage errors exit without
    // creating the application.
    const Options options = parse(argc, argv);
    QApplication app(argc, argv);
    qsx::snmp::QtEventPump pump;  // answers are read on the window's event loop
    try {
        // The switches are applied with an empty configuration directory, and any exception they
        // raise ends the program with status 1.
        qsx::snmp::NxSNMPInitializeCommandGenerator();
        qsx::snmp::LaunchParameters launch;
        qsx::snmp::ApplyArguments(options.switches, "", launch);
        // --port is applied after the switches, so it overrides any port they set.
        if (options.port)
            SessionDevice.port = static_cast<uint16_t>(options.port);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "qsx-stackview: %s\n", e.what());
        return 1;
    }
    qsx::generic::MainWindowState& state = qsx::generic::AppState();
    state.scale = options.scale;
    // Large fonts are turned on only for the 1.25 scale.
    state.largeFonts = options.scale != 1.0f;
    state.deviceAddress = SessionDevice.address;

    StackWindow window;
    window.setWindowTitle(QString::fromStdString(state.deviceAddress));
    state.window = &window;
    // Every report line replaces the status text, whatever its level.
    state.report = [&window](const std::string& line, qsx::generic::ReportLevel) {
        window.status->setText(QString::fromStdString(line));
    };
    window.resize(800, 151);
    window.show();

    auto view = std::make_unique<qsx::device::FrontPanels>(
        qsx::device::StackHost{&window, window.scrollBox, kStatusBarHeight, window.menu, {}, {}});
    // The units are discovered before the panels are built, and UnitCount is read only after both
    // steps.
    view->DiscoverUnits();
    view->BuildPanels();
    if (view->UnitCount() > 4) {
        // The tall layout of a stack of more than four units.
        window.setFixedSize(window.width() + 20, 500);
        window.scrollBox->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    }

    if (!options.shots.isEmpty()) {
        QDir().mkpath(options.shots);
        // The shot function lives in a shared_ptr so that each timer it schedules can call it
        // again with the next number, taking pictures 1 to count; with the defaults, stack-1.png
        // is saved, stack-2.png follows 4000 ms later, and the application quits.
        auto grab = std::make_shared<std::function<void(int)>>();
        *grab = [&, grab](int shot) {
            const QString file =
                QDir(options.shots).filePath(QStringLiteral("stack-%1.png").arg(shot));
            window.grab().save(file);
            std::printf("%s\n", qPrintable(file));
            std::fflush(stdout);
            if (shot >= options.count) {
                QApplication::quit();
                return;
            }
            QTimer::singleShot(options.intervalMs, &window, [grab, shot] { (*grab)(shot + 1); });
        };
        // The first shot once every panel has shown a result and its flashing has settled.
        auto first = std::make_shared<bool>(false);
        // The first flag makes only one caller start the shots; until every panel reports a
        // nonzero LedResults, check returns, and once all have, the first picture follows 600 ms
        // later.
        auto check = [&, first, grab] {
            if (*first)
                return;
            for (qsx::device::FrontPanel* panel : view->Panels())
                if (panel->LedResults() == 0)
                    return;
            *first = true;
            QTimer::singleShot(600, &window, [grab] { (*grab)(1); });
        };
        // Every ledsShown signal rechecks the panels, and the direct call covers a stack whose
        // panels are already ready; with no panels at all, the loop passes at once.
        for (qsx::device::FrontPanel* panel : view->Panels())
            QObject::connect(panel, &qsx::device::FrontPanel::ledsShown, &window, check);
        check();
        // A stack that never answers is grabbed as it is.
        QTimer::singleShot(15000, &window, [first, grab] {
            // The 15-second fallback starts the shots only if check has not already done so.
            if (!*first) {
                *first = true;
                (*grab)(1);
            }
        });
    }
    const int status = QApplication::exec();
    // The panels are stopped before the view is destroyed, and report is cleared because it holds
    // a reference to the window, which is destroyed when main returns.
    view->Stop();
    view.reset();
    state.report = nullptr;
    return status;
}
