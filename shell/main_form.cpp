#include "shell/main_form.h"

#include "shell/command_palette.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDateTime>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QScreen>
#include <QScrollArea>
#include <QStatusBar>
#include <QTimer>
#include <QVBoxLayout>
#include <cmath>
#include <cstring>

#include "binding/led_pacer.h"
#include "binding/qt_text.h"
#include "binding/write_approval.h"
#include "catalog/menu_tree.h"
#include "generic/main_window_state.h"
#include "platform/prompts.h"
#include "platform/registry.h"
#include "shell/about_form.h"
#include "shell/changes_window.h"
#include "shell/help_viewer.h"
#include "shell/menu_bar_rows.h"
#include "shell/menu_from_data.h"
#include "shell/menu_rules.h"
#include "shell/message_log.h"
#include "shell/messages_window.h"
#include "shell/module_icon.h"
#include "shell/status_panel.h"
#include "shell/status_texts.h"
#include "shell/waiting_form.h"
#include "snmp/bulk_walk.h"
#include "snmp/errors.h"
#include "snmp/module_key.h"
#include "snmp/settings.h"
#include "snmp/status_table.h"
#include "snmp/write_road.h"

namespace qsx::shell {

namespace {

// Designed sizes at 96 dots per inch.
constexpr int kStartWidth = 800;
constexpr int kScrollBoxHeight = 131;
constexpr int kStatusBarHeight = 20;
constexpr int kTallScrollBoxHeight = 430;
constexpr int kTallExtraWidth = 20;
constexpr int kTallTop = 20;
constexpr int kTallFromUnits = 5;

}  // namespace

ScreenScale ScaleForDpi(double logicalDpi) {
    if (std::lround(logicalDpi) == 96)
        return {false, 1.0f};
    return {true, 1.25f};
}

// Counts a modal window of the main window; a close asked for while one runs is carried out
// once the last has ended, so that nothing returns into a window that is gone.
class ModalScope {
public:
    ModalScope(TMainForm& form, int& depth, const bool& closeRequested)
        : form_(form), depth_(depth), closeRequested_(closeRequested) {
        ++depth_;
    }
    ~ModalScope() {
        if (--depth_ == 0 && closeRequested_)
            QTimer::singleShot(0, &form_, &QWidget::close);
    }

private:
    TMainForm& form_;
    int& depth_;
    const bool& closeRequested_;
};

TMainForm::TMainForm(MainFormStart start, QWidget* parent)
    : QMainWindow(parent), start_(std::move(start)) {
    setObjectName(QStringLiteral("MainForm"));
    setAttribute(Qt::WA_DeleteOnClose);

    const ScreenScale screenScale = ScaleForDpi(screen()->logicalDotsPerInch());
    generic::MainWindowState& state = generic::AppState();
    state.scale = screenScale.scale;
    state.largeFonts = screenScale.largeFonts;
    state.window = this;
    state.deviceAddress = SessionDevice.address;
    state.report = [this](const std::string& text, generic::ReportLevel kind) {
        Report(text, kind);
    };
    // An agent that refuses GETBULK is read as before; the user is told, not alarmed.
    snmp::SetBulkNotice(
        [this](const std::string& text) { Report(text, generic::ReportLevel::Notice); });
    // What a write found out after its window heard the outcome goes to the Messages window.
    snmp::SetWriteNotice([this](const std::string& text, bool failure) {
        Report(text, failure ? generic::ReportLevel::Failure : generic::ReportLevel::Notice);
    });
    // A write that would cut the module's access asks first; each write is shown when chosen.
    if (auto key = platform::Registry::openKey(snmp::kModuleKey))
        confirmWrites_ = key->readString("ConfirmWrites") == "1";
    binding::InstallWriteApproval([this] { return confirmWrites_; });
    state.rereadUnits = [this] {
        if (stack_)
            stack_->DiscoverUnits();
    };
    state.stpVersion = [this] { return texts_ ? texts_->Text(StatusText::StpVersion) : ""; };
    state.readStpVersion = [this] { return RefreshStatusText(StatusText::StpVersion); };

    BuildWindow();
    ApplyCreationRules(*menu_, start_.helpPathOpened, SessionSecurity.version);
    if (start_.frontPanels) {
        try {
            const device::StackHost host{clientArea_,
                                         ScrollBox1,
                                         StatusBar->height(),
                                         PortInfoPopupMenu,
                                         [this] { return asked_; },
                                         [this](QSize size) { SetClientSize(size); }};
            stack_ = start_.frontPanels(host);
        } catch (const std::exception& e) {
            Report(e.what());
        }
    }
    FormCreate();
}

TMainForm::~TMainForm() {
    Shutdown();
}

void TMainForm::BuildWindow() {
    setWindowIcon(QIcon(ModuleIcon(32)));

    menuRows_ = new MenuBarRows(this);
    setMenuWidget(menuRows_);
    menu_ = new MenuFromData(catalog::MainMenuEntries(), menuRows_->FirstRow());
    menu_->Wire(catalog::MenuAction::Command, [this](const catalog::MenuEntry& entry) {
        if (std::strcmp(entry.target, "RefreshPanel") == 0)
            RefreshPanel();
        else if (std::strcmp(entry.target, "Help") == 0)
            ShowHelp();
        else if (std::strcmp(entry.target, "About") == 0)
            ShowAbout();
        else if (std::strcmp(entry.target, "FindCommand") == 0)
            FindCommand();
        else if (std::strcmp(entry.target, "Messages") == 0)
            ShowMessages();
        else if (std::strcmp(entry.target, "Changes") == 0)
            ShowChanges();
        else if (std::strcmp(entry.target, "ConfirmWrites") == 0)
            SetConfirmWrites(!confirmWrites_);
    });
    if (QAction* confirm = menu_->Action("ConfirmWrites1")) {
        confirm->setCheckable(true);
        confirm->setChecked(confirmWrites_);
    }
    if (QAction* find = menu_->Action("FindCommand1"))
        find->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_K));
    if (QAction* help = menu_->Action("Help2"))
        help->setShortcut(QKeySequence::HelpContents);
    PortInfoPopupMenu = new QMenu(this);
    PortInfoPopupMenu->setObjectName(QStringLiteral("PortInfoPopupMenu"));
    portMenu_ = new MenuFromData(catalog::PortPopupEntries(), PortInfoPopupMenu);
    WireCommands();

    clientArea_ = new QWidget(this);
    clientArea_->setObjectName(QStringLiteral("ClientArea"));
    ScrollBox1 = new QScrollArea(clientArea_);
    ScrollBox1->setObjectName(QStringLiteral("ScrollBox1"));
    ScrollBox1->setWidgetResizable(true);
    ScrollBox1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ScrollBox1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scrollContents_ = new QWidget;
    scrollContents_->setObjectName(QStringLiteral("ScrollBox1Contents"));
    ScrollBox1->setWidget(scrollContents_);

    StatusBar = new QStatusBar(clientArea_);
    StatusBar->setObjectName(QStringLiteral("StatusBar"));
    StatusBar->setSizeGripEnabled(false);
    StatusBar->setFixedHeight(generic::Scaled(kStatusBarHeight));
    StatusPanel0 = new StatusPanel(StatusBar);
    StatusPanel0->setObjectName(QStringLiteral("StatusPanel0"));
    StatusBar->addWidget(StatusPanel0, 1);
    // While a slow switch stretches the LED polls, the interval in use.
    auto* ledPace = new QLabel(StatusBar);
    ledPace->setObjectName(QStringLiteral("ST_LedPace"));
    ledPace->setContentsMargins(generic::Scaled(6), 0, generic::Scaled(6), 0);
    ledPace->hide();
    StatusBar->addPermanentWidget(ledPace);
    binding::LedPacer::instance().SetNotice(
        [ledPace = QPointer<QLabel>(ledPace)](int ms, bool stretched) {
            if (!ledPace)
                return;
            ledPace->setText(QStringLiteral("LEDs every %1 s (slow answers)")
                                 .arg(QString::number(ms / 1000.0, 'f', ms % 1000 ? 1 : 0)));
            ledPace->setVisible(stretched);
        });
    log_ = new MessageLog(this);
    connect(StatusPanel0, &StatusPanel::clicked, this, &TMainForm::ShowMessages);

    auto* layout = new QVBoxLayout(clientArea_);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(ScrollBox1, 1);
    layout->addWidget(StatusBar);
    setCentralWidget(clientArea_);
    clientArea_->installEventFilter(this);
    qApp->installEventFilter(this);

    menuRows_->ensurePolished();
    SetClientSize(QSize(kStartWidth, generic::Scaled(kScrollBoxHeight) + StatusBar->height()));
    const QRect screenArea = screen()->availableGeometry();
    move(screenArea.center() - QPoint(width() / 2, height() / 2));
}

// The creation handler: a failing step reports and skips the rest.
void TMainForm::FormCreate() {
    firstBuild_ = true;
    activationDone_ = false;
    setWindowTitle(binding::QStringOf(SessionDevice.address));
    try {
        texts_ = std::make_unique<StatusTexts>(this, scrollContents_, generic::MainWindowReports());
    } catch (const std::exception& e) {
        Report(e.what());
    }
}

void TMainForm::showEvent(QShowEvent* e) {
    QMainWindow::showEvent(e);
    if (activationDone_)
        return;
    // The menu bar has its final height once shown, and the frame its size.
    SetClientSize(asked_);
    QTimer::singleShot(0, this, &TMainForm::FormActivate);
}

void TMainForm::FormActivate() {
    if (activationDone_)
        return;
    activationDone_ = true;
    unitCount_ = 0;
    RunStartupSequence(QStringLiteral("Initializing Panel"));
    if (closeRequested_)
        return;
    ApplyUnitLayout();
    KeepOnScreen();
    TellDiscoveryFailure();
    // Once the layouts have settled.
    QTimer::singleShot(0, this, &TMainForm::StartupFinished);
}

void TMainForm::RefreshPanel() {
    {
        ModalScope scope(*this, modalDepth_, closeRequested_);
        if (!platform::Prompts::current().confirm(
                "Confirm", "Refresh panel may take a long time. Are you sure?", this,
                platform::DefaultAnswer::Yes, platform::QuestionButtons::OkCancel))
            return;
    }
    if (closeRequested_)
        return;
    firstBuild_ = false;
    RunStartupSequence(QString());
    if (closeRequested_)
        return;
    ApplyUnitLayout();
    KeepOnScreen();
    TellDiscoveryFailure();
}

void TMainForm::TellDiscoveryFailure() {
    if (!discoveryFailed_)
        return;
    ModalScope scope(*this, modalDepth_, closeRequested_);
    platform::Prompts::current().message(
        platform::PromptKind::Warning, platform::applicationCaption(), kDiscoveryFailedText, this);
}

void TMainForm::RunStartupSequence(const QString& caption) {
    auto* form = new TWaitingForm(this, [this] { StartupSequence(); });
    if (!caption.isEmpty())
        form->setWindowTitle(caption);
    RunModal(form);
    delete form;
}

void TMainForm::StartupSequence() {
    discoveryFailed_ = false;
    if (stack_) {
        // A stack that was not read to its end is not drawn: its mode or its units would be
        // guesses (a stack shown as one stand-alone unit). The user hears of it once the
        // waiting window has closed; Refresh Panel tries again.
        discoveryFailed_ = !stack_->DiscoverUnits();
        if (closeRequested_ || discoveryFailed_)
            return;
        if (!firstBuild_)
            stack_->DiscardPanels();
        // The build sizes the window from the designed layout, not from the tall one.
        LeaveTallLayout();
        stack_->BuildPanels();
        unitCount_ = stack_->UnitCount();
        FitScrollContents();
    }
    if (closeRequested_)
        return;
    ApplyStateRules();
}

// The menu rules that follow the switch's state; a failed read reports and changes nothing.
void TMainForm::ApplyStateRules() {
    if (texts_) {
        try {
            ApplyRmonRule(*menu_, texts_->Refresh(StatusText::RmonState));
        } catch (const std::exception& e) {
            Report(e.what());
        }
        try {
            ApplyAuthenticationRule(*menu_, texts_->Refresh(StatusText::AuthenticationControl));
        } catch (const std::exception& e) {
            Report(e.what());
        }
    }
    // The stack discovery has just read the equipment mode.
    ApplyUnitInformationRule(*menu_, generic::AppState().stackingText);
}

void TMainForm::ApplyUnitLayout() {
    if (unitCount_ < kTallFromUnits)
        return;
    beforeTall_ = asked_;
    tall_ = true;
    SetClientSize(QSize(asked_.width() + generic::Scaled(kTallExtraWidth),
                        generic::Scaled(kTallScrollBoxHeight) + StatusBar->height()));
    move(x(), screen()->availableGeometry().top() + kTallTop);
}

void TMainForm::LeaveTallLayout() {
    if (!tall_)
        return;
    tall_ = false;
    SetClientSize(beforeTall_);
}

// The panels scroll in the tall layout, and whenever the screen cut the window short of them.
void TMainForm::UpdateScrollBars() {
    const Qt::ScrollBarPolicy policy =
        tall_ || client_ != asked_ ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff;
    ScrollBox1->setHorizontalScrollBarPolicy(policy);
    ScrollBox1->setVerticalScrollBarPolicy(policy);
}

// The window's frame as the window system draws it (none before the window is shown).
QSize TMainForm::FrameExtent() const {
    return frameGeometry().size() - size();
}

// A window that reaches past the screen's edge moves back onto it.
void TMainForm::KeepOnScreen() {
    const QRect area = screen()->availableGeometry();
    const QRect frame = frameGeometry();
    const int left =
        std::max(area.left(), std::min(frame.left(), area.right() + 1 - frame.width()));
    const int top = std::max(area.top(), std::min(frame.top(), area.bottom() + 1 - frame.height()));
    if (left != frame.left() || top != frame.top())
        move(left, top);
}

// The scroll box scrolls over every panel the build placed.
void TMainForm::FitScrollContents() {
    const QRect used = scrollContents_->childrenRect();
    scrollContents_->setMinimumSize(std::max(used.right() + 1, 0), std::max(used.bottom() + 1, 0));
}

int TMainForm::MenuHeight() {
    menuRows_->Wrap(client_.width());
    const int height =
        menuRows_->hasHeightForWidth() ? menuRows_->heightForWidth(client_.width()) : -1;
    return height >= 0 ? height : menuRows_->sizeHint().height();
}

// The size asked for, within the screen: the scroll box then scrolls over what did not fit.
void TMainForm::SetClientSize(QSize size) {
    asked_ = size;
    const QRect area = screen()->availableGeometry();
    const QSize frame = FrameExtent();
    client_.setWidth(std::min(size.width(), area.width() - frame.width()));
    const int menu = MenuHeight();  // at the client width
    client_.setHeight(std::min(size.height(), area.height() - frame.height() - menu));
    UpdateScrollBars();
    sizing_ = true;
    setFixedSize(client_.width(), client_.height() + menu);
    sizing_ = false;
}

// The panel build sizes the client area; the window, which the user cannot resize, follows.
bool TMainForm::eventFilter(QObject* watched, QEvent* e) {
    // F1 opens Help from every window of the module, its dialogs as well as this window.
    if (e->type() == QEvent::KeyPress && watched->isWidgetType()) {
        const auto* key = static_cast<QKeyEvent*>(e);
        if (key->key() == Qt::Key_F1 && key->modifiers() == Qt::NoModifier) {
            ShowHelp();
            return true;
        }
    }
    if (watched == clientArea_ && e->type() == QEvent::Resize && !sizing_) {
        // The window's layout gives the client area everything below the menu bar.
        const QSize laidOut(width(), height() - clientArea_->y());
        if (clientArea_->size() != laidOut)
            SetClientSize(clientArea_->size());
    }
    return QMainWindow::eventFilter(watched, e);
}

void TMainForm::Report(const std::string& text, generic::ReportLevel kind) {
    const QString line = binding::QStringOf(text);
    log_->Add(line, kind);
    const bool failure = kind == generic::ReportLevel::Failure;
    if (failure) {
        // From the first time-out on, the switch is not answering: every failure until it
        // answers again counts.
        if (!unanswered_ &&
            text.find(snmp::MapStatus(snmp::statusTimeout).message) != std::string::npos)
            unanswered_ = true;
        if (unanswered_)
            ++unansweredFailures_;
    } else if (kind == generic::ReportLevel::Ok && unanswered_) {
        const bool unseen = StatusPanel0->Marked();
        const int failures = unansweredFailures_;
        unanswered_ = false;
        unansweredFailures_ = 0;
        // The time-out the user has not seen yet gives way: the switch answers again.
        if (unseen) {
            const QString back = AnswersAgainText(QDateTime::currentDateTime(), failures);
            log_->Add(back, generic::ReportLevel::Notice);
            StatusPanel0->setText(back);
            StatusPanel0->SetMarked(false);
            holdNotice_ = true;
            return;
        }
    }
    if (!failure && (StatusPanel0->Marked() || holdNotice_))
        return;
    holdNotice_ = false;
    StatusPanel0->setText(line);
    // A failure reported while the Messages window is in front is seen there.
    StatusPanel0->SetMarked(failure && !(messages_ && messages_->isActiveWindow()));
}

// Since when in the clock of the report lines, as the panels say since when it did not.
QString TMainForm::AnswersAgainText(const QDateTime& since, int failures) {
    return QStringLiteral("The switch answers again since %1 (%2 %3, see Messages)")
        .arg(QString::fromStdString(
            snmp::ReportTime(static_cast<std::time_t>(since.toSecsSinceEpoch()))))
        .arg(failures)
        .arg(failures == 1 ? QStringLiteral("failure") : QStringLiteral("failures"));
}

MessagesWindow* TMainForm::MessagesView() const {
    return messages_;
}

ChangesWindow* TMainForm::ChangesView() const {
    return changes_;
}

void TMainForm::ShowChanges() {
    if (!changes_)
        changes_ = new ChangesWindow(this);
    else
        changes_->Reload();
    changes_->show();
    changes_->raise();
    changes_->activateWindow();
}

void TMainForm::SetConfirmWrites(bool on) {
    confirmWrites_ = on;
    if (QAction* confirm = menu_->Action("ConfirmWrites1"))
        confirm->setChecked(on);
    std::string problem;
    auto key = platform::Registry::openKey(snmp::kModuleKey, true, &problem);
    if (!key || !key->writeString("ConfirmWrites", on ? "1" : "0", &problem))
        Report(problem);
}

void TMainForm::ShowMessages() {
    if (!messages_)
        messages_ = new MessagesWindow(log_, this);
    StatusPanel0->SetMarked(false);
    holdNotice_ = false;
    messages_->show();
    messages_->raise();
    messages_->activateWindow();
}

void TMainForm::ShowHelp() {
    const QString path = helpFile_.isEmpty() ? HelpFilePath() : helpFile_;
    // Over a dialog, the help window is the dialog's: one of the main window would be out of
    // reach while the dialog runs.
    QWidget* owner = QApplication::activeModalWidget();
    if (!owner)
        owner = this;
    if (help_ && help_->parentWidget() != owner) {
        help_->setParent(owner, help_->windowFlags());
        help_->hide();
    }
    if (!help_)
        help_ = new HelpViewer(owner);
    QString error;
    if (!help_->Open(path, error)) {
        Report(binding::BytesOf(error));
        return;
    }
    if (!help_->isVisible())
        help_->Place(owner);
    help_->show();
    help_->raise();
    help_->activateWindow();
}

void TMainForm::FindCommand() {
    CommandPalette palette(menuRows_->Rows(), this);
    RunModal(&palette);
}

void TMainForm::ShowAbout() {
    auto* about = new TAboutForm(this);
    RunModal(about);
    delete about;
}

void TMainForm::RunModal(QDialog* dialog) {
    RunModal([dialog] { dialog->exec(); });
}

void TMainForm::RunModal(const std::function<void()>& run) {
    ModalScope scope(*this, modalDepth_, closeRequested_);
    run();
}

void TMainForm::closeEvent(QCloseEvent* e) {
    if (modalDepth_ > 0) {
        // A modal window of ours is running below this event: stop the work, end the window,
        // and close once it has returned.
        closeRequested_ = true;
        if (stack_)
            stack_->Stop();
        if (auto* modal = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
            modal->reject();
        e->ignore();
        return;
    }
    Shutdown();
    QMainWindow::closeEvent(e);
}

// Stops the panels' polls and lets go of every binding without waiting for any of them.
void TMainForm::Shutdown() {
    if (stack_) {
        stack_->Stop();
        stack_.reset();
    }
    texts_.reset();
    generic::MainWindowState& state = generic::AppState();
    if (state.window == this || !state.window) {
        state.window = nullptr;
        state.report = nullptr;
        snmp::SetBulkNotice(nullptr);
        snmp::SetWriteNotice(nullptr);
        binding::RemoveWriteApproval();
        binding::LedPacer::instance().SetNotice(nullptr);
        state.rereadUnits = nullptr;
        state.stpVersion = nullptr;
        state.readStpVersion = nullptr;
    }
}

}  // namespace qsx::shell
