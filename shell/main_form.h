// TMainForm: the module's one main window. Its scroll box shows the front panel of every unit of
// the stack, its menu holds the commands, and panel 0 of its status bar is where the whole
// program reports failures. On the first activation a modal progress window runs the start-up
// sequence: unit discovery, the panel build and the menu rules.
#pragma once

#include <QMainWindow>
#include <QPointer>
#include <functional>
#include <memory>
#include <string>

#include "catalog/menu_entry.h"
#include "device/stack_view.h"
#include "generic/main_window_state.h"
#include "shell/status_texts.h"
#include "snmp/startup_parameters.h"

class QMenu;
class QScrollArea;
class QDateTime;
class QStatusBar;

namespace qsx::shell {

class ChangesWindow;
class HelpViewer;
class MenuBarRows;
class MessageLog;
class MessagesWindow;
class MenuFromData;
class StatusPanel;
class StatusTexts;

// 1.0 for a screen of exactly 96 logical dots per inch, 1.25 (large fonts) for any other.
struct ScreenScale {
    bool largeFonts = false;
    float scale = 1.0f;
};
ScreenScale ScaleForDpi(double logicalDpi);

// What the window is made from: the outcome of the start-up parameters and the front panels.
struct MainFormStart {
    bool helpPathOpened = false;    // the help-path key of the settings could be opened
    snmp::LaunchParameters launch;  // the parameters as accepted, for starting sibling modules
    device::StackViewFactory frontPanels;  // none: the window shows no panels
};

class TMainForm : public QMainWindow {
    Q_OBJECT
public:
    explicit TMainForm(MainFormStart start, QWidget* parent = nullptr);
    ~TMainForm() override;

    // A report of the session: logged, and shown in status bar panel 0, where a failure stays
    // marked until the user has seen it; an Ok or a notice does not take its place till then.
    // Once a switch that stopped answering answers again, the first Ok puts in place of its
    // unseen failures that it answers again since when, and how many failures the Messages
    // window holds; that stays until the next failure or until the Messages are seen.
    void Report(const std::string& text, generic::ReportLevel kind = generic::ReportLevel::Failure);
    static QString AnswersAgainText(const QDateTime& since, int failures);

    // The menu commands of the window itself.
    void RefreshPanel();
    // What the user is told when the start-up sequence could not read the stack.
    static constexpr char kDiscoveryFailedText[] =
        "Get Unit Information Failed: the stack could not be read, so its front panels are not "
        "drawn. Use Refresh Panel to try again.";
    void ShowHelp();
    void ShowAbout();
    void FindCommand();
    // The Messages window (Help menu, or a click on the status bar); the failure shown is seen.
    void ShowMessages();
    // The Changes window (Help menu).
    void ShowChanges();
    ChangesWindow* ChangesView() const;
    // Whether each write is shown before it is sent (ConfirmWrites=1 in the module's key of
    // the settings file); the Help menu's check item sets and saves it.
    bool ConfirmWrites() const { return confirmWrites_; }
    void SetConfirmWrites(bool on);

    // The client area of the window: the scroll box and the status bar, below the menu bar.
    // The panel build sizes it; the window follows.
    QWidget* ClientArea() const { return clientArea_; }
    QSize ClientSize() const { return client_; }
    void SetClientSize(QSize size);

    const snmp::LaunchParameters& Launch() const { return start_.launch; }
    void SetHelpFile(const QString& path) { helpFile_ = path; }
    int UnitCount() const { return unitCount_; }
    bool FirstBuild() const { return firstBuild_; }
    MenuFromData& Menu() { return *menu_; }
    MenuBarRows& MenuRows() { return *menuRows_; }
    MenuFromData& PortMenu() { return *portMenu_; }
    StatusTexts* Texts() { return texts_.get(); }
    MessageLog* Messages() const { return log_; }
    MessagesWindow* MessagesView() const;

    QScrollArea* ScrollBox1 = nullptr;
    QStatusBar* StatusBar = nullptr;
    StatusPanel* StatusPanel0 = nullptr;
    QMenu* PortInfoPopupMenu = nullptr;

signals:
    // The start-up sequence of the first activation has ended and the window is laid out.
    void StartupFinished();

protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void BuildWindow();
    void FormCreate();
    void FormActivate();
    // Shows the progress window modally while it runs the start-up sequence, then destroys it.
    void RunStartupSequence(const QString& caption);
    void StartupSequence();
    void TellDiscoveryFailure();
    void ApplyStateRules();
    // The menu's commands: sibling modules, generic dialogs, the port popup's editors.
    void WireCommands();
    void OpenGenericDialog(const catalog::MenuEntry& entry);
    void OpenDedicatedDialog(const catalog::MenuEntry& entry);
    void OpenPortEditor(const catalog::MenuEntry& entry);
    // Reads a status text again before a command that depends on it; a failure is reported.
    std::string RefreshStatusText(StatusText which);
    // What the menu data asks the main window to do before a command's window opens or after
    // it has closed.
    void ApplyMenuRule(catalog::MenuRule rule);
    // More than four units: the window grows a scroll bar and the height of the tall layout.
    void ApplyUnitLayout();
    void LeaveTallLayout();
    void UpdateScrollBars();
    QSize FrameExtent() const;
    void KeepOnScreen();
    void FitScrollContents();
    // The menu bar's height at the client width, as the window's layout will give it.
    int MenuHeight();
    // Runs a modal window of the main window; a close asked for meanwhile waits until it ends.
    void RunModal(QDialog* dialog);
    void RunModal(const std::function<void()>& run);
    void Shutdown();

    MainFormStart start_;
    std::unique_ptr<device::StackView> stack_;
    std::unique_ptr<StatusTexts> texts_;
    MenuBarRows* menuRows_ = nullptr;
    MenuFromData* menu_ = nullptr;
    MenuFromData* portMenu_ = nullptr;
    QWidget* clientArea_ = nullptr;
    QWidget* scrollContents_ = nullptr;
    QPointer<HelpViewer> help_;
    QString helpFile_;
    MessageLog* log_ = nullptr;
    QPointer<MessagesWindow> messages_;
    QPointer<ChangesWindow> changes_;
    bool confirmWrites_ = false;

    QSize client_;      // the client size, within the screen
    QSize asked_;       // the client size asked for, which the screen may have cut
    QSize beforeTall_;  // the client size the panel build gave, before the tall layout
    bool tall_ = false;
    bool sizing_ = false;
    bool firstBuild_ = true;
    bool discoveryFailed_ = false;  // the last start-up sequence could not read the stack
    bool unanswered_ = false;       // a time-out has been reported and no Ok since
    int unansweredFailures_ = 0;    // the failures reported since that time-out
    bool holdNotice_ = false;       // the answers-again notice stays until seen or replaced
    bool activationDone_ = false;
    int unitCount_ = 0;
    int modalDepth_ = 0;
    bool closeRequested_ = false;
};

}  // namespace qsx::shell
