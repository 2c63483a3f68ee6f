#include "tests/support/stack_host.h"

#include "generic/main_window_state.h"

namespace qsxtest {

namespace {

// Height in pixels of the status strip. It is subtracted from the scroll box's height and is also
// handed to the stack view through Host().
constexpr int kStatusBarHeight = 20;

}  // namespace

StackHostWindow::StackHostWindow() {
    setWindowTitle(QStringLiteral("127.0.0.1"));
    scrollBox = new QScrollArea(this);
    scrollBox->setObjectName(QStringLiteral("ScrollBox1"));
    scrollBox->setFrameShape(QFrame::NoFrame);
    scrollBox->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scrollBox->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    statusPanel = new QLabel(this);
    statusPanel->setObjectName(QStringLiteral("StatusBar"));
    statusPanel->setFrameShape(QFrame::StyledPanel);
    statusPanel->setTextFormat(Qt::PlainText);
    portMenu = new QMenu(this);
    portMenu->setObjectName(QStringLiteral("PortInfoPopupMenu"));
    portMenu->addAction(QStringLiteral("Port Information"))
        ->setObjectName(QStringLiteral("PortInformation2"));
    portMenu->addAction(QStringLiteral("Port Configuration"))
        ->setObjectName(QStringLiteral("PortConfiguration1"));
    resize(800, 151);
    // The application state is shared, so only one live StackHostWindow at a time keeps its own
    // window and report callback.
    qsx::generic::AppState().window = this;
    qsx::generic::AppState().deviceAddress = "127.0.0.1";
    // The lambda captures this, so it must not outlive the window; the destructor clears it for
    // that reason.
    qsx::generic::AppState().report = [this](const std::string& line, qsx::generic::ReportLevel) {
        reports.push_back(line);
        statusPanel->setText(QString::fromStdString(line));
    };
}

StackHostWindow::~StackHostWindow() {
    // Clears the report callback so a report made after destruction cannot reach the freed
    // statusPanel or reports.
    qsx::generic::AppState().report = nullptr;
}

qsx::device::StackHost StackHostWindow::Host() {
    // The last two members stay value-initialised.
    return {this, scrollBox, kStatusBarHeight, portMenu, {}, {}};
}

void StackHostWindow::resizeEvent(QResizeEvent*) {
    // For the initial 800x151 size, the scroll box gets 800x131 and the status panel sits at y=131
    // with height 20.
    scrollBox->setGeometry(0, 0, width(), height() - kStatusBarHeight);
    statusPanel->setGeometry(0, height() - kStatusBarHeight, width(), kStatusBarHeight);
}

}  // namespace qsxtest
