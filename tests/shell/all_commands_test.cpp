// Every command of the menu that has its target built, opened as the menu opens it, against the
// simulated stack: a generic dialog reads every page with no error and shows a value or a row;
// a dedicated dialog opens from the main window's menu with its caption, reads with no error,
// shows rows in its lists, and its menu rule follows when it closes; a sibling command builds
// the argument vector the launcher gives the viewer, and the view it names reads its first page.
// A table over the menu data: new definitions and dialogs are covered by adding data, not code.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTimer>
#include <functional>
#include <memory>

#include <QSignalSpy>
#include <QStatusBar>

#include "binding/list_view.h"
#include "binding/qt_text.h"
#include "binding/request2edits.h"
#include "catalog/generic_definitions.h"
#include "catalog/menu_tree.h"
#include "dialogs/dialog_factory.h"
#include "dialogs/pattern/dedicated_dialog.h"
#include "generic/config_form.h"
#include "generic/ctrl_btn_panel.h"
#include "generic/edits_panel.h"
#include "generic/generic_dialog.h"
#include "generic/list_view_panel.h"
#include "generic/main_window_state.h"
#include "generic/msg_panel.h"
#include "generic/snmp_editor_panel.h"
#include "generic/snmp_list_view_panel.h"
#include "generic/snmp_panel.h"
#include "mibview/view_choice.h"
#include "mibview/view_window.h"
#include "mibview/views/mib_view.h"
#include "shell/launcher.h"
#include "shell/main_form.h"
#include "shell/menu_from_data.h"
#include "snmp/vendor_oid.h"
#include "tests/shell/fake_stack_view.h"
#include "tests/support/recording_prompts.h"
#include "tests/support/session_settings.h"
#include "tests/support/switchsim.h"
#include "tests/support/wait.h"

using namespace qsx::snmp;
using namespace qsx::binding;
using namespace qsx::generic;
using namespace qsx::catalog;
using namespace qsx::shell;

namespace {

class AllCommandsTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        sim = new qsxtest::SwitchSim;
        started = sim->start(qsxtest::simImage("stack.img"));
        ASSERT_TRUE(started) << sim->output();
    }
    static void TearDownTestSuite() {
        delete sim;
        sim = nullptr;
    }
    void SetUp() override {
        ASSERT_TRUE(started);  // a test does not go on without its switch
        qsxtest::UseLoopbackAgent(sim->port());
        AppState().deviceAddress = "127.0.0.1";
    }
    static qsxtest::SwitchSim* sim;
    static bool started;
    qsxtest::RecordingPrompts prompts;
};

qsxtest::SwitchSim* AllCommandsTest::sim = nullptr;
bool AllCommandsTest::started = false;

// The path of an entry in the menu: "RMON > Probe Config > Net Configuration".
std::string pathOf(const std::vector<MenuEntry>& menu, size_t i) {
    std::string path = menu[i].caption;
    int depth = menu[i].depth;
    for (size_t k = i; k-- > 0 && depth > 0;)
        if (menu[k].depth < depth) {
            path = std::string(menu[k].caption) + " > " + path;
            depth = menu[k].depth;
        }
    return path;
}

// Reads the page shown and tells what a user would see wrong with it, or "" when it is fine.
std::string readPage(TConfigForm& form, TSNMPPanel* panel) {
    // The first page is read once the event loop runs.
    if (!qsxtest::waitUntil([&] { return form.CurrentBinding() != nullptr; }, 5000))
        return "no binding";
    NxSNMPRequest2Edits* binding = form.CurrentBinding();
    QPlainTextEdit* memo = panel->MsgPanel()->Memo;
    if (!qsxtest::waitUntil(
            [&] { return !binding->Busy && !memo->document()->toPlainText().isEmpty(); }, 15000))
        return "no report of the read";
    const std::string report = BytesOf(memo->document()->lastBlock().text());
    if (report.find("(NxSNMP++) Ok!") == std::string::npos)
        return report;
    if (binding->ShownCount == 0)
        return "nothing shown";
    return {};
}

TEST_F(AllCommandsTest, EveryGenericDialogReadsAndShowsItsData) {
    const auto& menu = MainMenuEntries();
    int opened = 0;
    for (size_t i = 0; i < menu.size(); ++i) {
        const MenuEntry& e = menu[i];
        if (e.action != MenuAction::Generic || !e.target)
            continue;
        SCOPED_TRACE(pathOf(menu, i));
        const GenericDefinition* def = FindGenericDefinition(e.target);
        ASSERT_NE(def, nullptr);
        std::unique_ptr<TConfigForm> form = CreateGenericDialog(*def, nullptr);
        form->show();
        const auto& panels = form->Panels();
        ASSERT_FALSE(panels.empty());
        for (size_t page = 0; page < panels.size(); ++page) {
            if (form->PageControl())
                form->PageControl()->setCurrentIndex(static_cast<int>(page));
            EXPECT_EQ(readPage(*form, panels[page]), "") << "page " << page;
        }
        form.reset();
        ++opened;
    }
    EXPECT_EQ(opened, static_cast<int>(GenericDefinitions().size()));
    for (const auto& p : prompts.shown)
        ADD_FAILURE() << p.text;
    EXPECT_TRUE(
        qsxtest::waitUntil([] { return NxSNMPRequest2Controls::ClosingCount() == 0; }, 5000));
}

TEST_F(AllCommandsTest, EverySiblingCommandHandsOverTheSessionAndItsTag) {
    LaunchParameters lp;
    lp.deviceAddress = "127.0.0.1";
    lp.readCommunity = "ravelo";
    lp.writeCommunity = "tembord";
    lp.version = "1";
    const auto& menu = MainMenuEntries();
    int modules = 0;
    for (size_t i = 0; i < menu.size(); ++i) {
        const MenuEntry& e = menu[i];
        if (e.action != MenuAction::Module)
            continue;
        SCOPED_TRACE(pathOf(menu, i));
        const std::string tag = e.target;
        const LaunchCommand c = BuildLaunchCommand(tag, lp, version2c);
        EXPECT_EQ(c.module, tag.substr(2, tag.find('_') - 2));
        EXPECT_EQ(c.arguments, (std::vector<std::string>{"/I127.0.0.1", tag}));
        EXPECT_EQ(c.secrets, (std::vector<std::string>{"/Rravelo", "/Wtembord"}));
        ++modules;
    }
    EXPECT_EQ(modules, 25);  // the views of the launcher's table
}

// Runs f on the next modal window of that name.
void onModal(const QString& name, std::function<void(QDialog*)> f, int tries = 500) {
    QTimer::singleShot(10, [name, f = std::move(f), tries] {
        auto* window = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (window && window->objectName() == name)
            f(window);
        else if (tries > 0)
            onModal(name, f, tries - 1);
    });
}

TEST_F(AllCommandsTest, EveryViewOfTheMenuReadsItsFirstPage) {
    const auto& menu = MainMenuEntries();
    for (size_t i = 0; i < menu.size(); ++i) {
        const MenuEntry& e = menu[i];
        if (e.action != MenuAction::Module)
            continue;
        SCOPED_TRACE(pathOf(menu, i));
        const qsx::mibview::MibView* view = qsx::mibview::FindMibView(e.target);
        ASSERT_NE(view, nullptr);
        qsx::mibview::ViewWindow window(qsx::mibview::ViewToShow(*view));
        window.Form()->show();
        EXPECT_EQ(readPage(*window.Form(), window.Form()->Panels()[0]), "");
    }
    for (const auto& p : prompts.shown)
        ADD_FAILURE() << p.text;
}

// What a user would see wrong with a dedicated dialog once it has read: a line of its memo or
// status bar that is no success report, or a list the switch left empty; "" when it is fine.
std::string faultsOf(QWidget& dialog) {
    std::vector<QString> lines;
    for (auto* memo : dialog.findChildren<QPlainTextEdit*>())
        if (memo->isReadOnly())
            lines.push_back(memo->toPlainText());
    for (auto* bar : dialog.findChildren<QStatusBar*>()) {
        lines.push_back(bar->currentMessage());
        for (auto* panel : bar->findChildren<QLabel*>())
            lines.push_back(panel->text());
    }
    std::string faults;
    for (const QString& text : lines)
        for (const QString& line : text.split('\n', Qt::SkipEmptyParts))
            if (!line.contains("(NxSNMP++) Ok!"))
                faults += BytesOf(line) + "; ";
    for (auto* view : dialog.findChildren<ListView*>())
        if (!view->isHidden() && view->RowCount() == 0)
            faults += "nothing in " + BytesOf(view->objectName()) + "; ";
    return faults;
}

// Each dedicated dialog through the main window's menu, as a user opens it.
TEST_F(AllCommandsTest, EveryDedicatedDialogOpensFromTheMenuAndReads) {
    auto script = std::make_shared<qsxtest::StackScript>();
    auto* form = new TMainForm({true, {}, qsxtest::FakeStack(script)});
    QSignalSpy started(form, &TMainForm::StartupFinished);
    form->show();
    ASSERT_TRUE(started.wait(20000));
    const auto& menu = MainMenuEntries();
    int opened = 0;
    for (size_t i = 0; i < menu.size(); ++i) {
        const MenuEntry& e = menu[i];
        if (e.action != MenuAction::Dialog || !qsx::dialogs::FindDialog(e.target))
            continue;
        SCOPED_TRACE(pathOf(menu, i));
        const int stackReads = script->count("ReadStackMode");
        std::string caption, faults = "never opened";
        onModal(e.target, [&](QDialog* dialog) {
            caption = BytesOf(dialog->windowTitle());
            auto* pattern = static_cast<qsx::dialogs::DedicatedDialog*>(dialog);
            EXPECT_TRUE(qsxtest::waitUntil([&] { return !pattern->anyBusy(); }, 15000));
            QCoreApplication::processEvents();
            faults = faultsOf(*dialog);
            dialog->reject();
        });
        form->Menu().Action(e.name)->trigger();
        EXPECT_EQ(caption, std::string(e.captionPrefix) + "127.0.0.1");
        EXPECT_EQ(faults, "");
        // The equipment's mode may have changed: the main window reads it again.
        const bool readsMode = qsx::dialogs::FindDialog(e.target)->after == MenuRule::ReadStackMode;
        EXPECT_EQ(script->count("ReadStackMode") - stackReads, readsMode ? 1 : 0);
        ++opened;
    }
    EXPECT_GE(opened, 25);
    EXPECT_EQ(script->count("ReadStackMode"), 1);  // the equipment dialog's
    for (const auto& p : prompts.shown)
        ADD_FAILURE() << p.text;
    delete form;
}

// The value snmpget reads at the switch, "" for none.
std::string snmpget(const qsxtest::SwitchSim& sim, const std::string& oid) {
    auto r = sim.run("snmpget", qsxtest::kV2cRead, {"-Oqv", ExpandVendorOid(oid)});
    std::string v = r.out;
    while (!v.empty() && (v.back() == '\n' || v.back() == '"'))
        v.pop_back();
    if (!v.empty() && v.front() == '"')
        v.erase(0, 1);
    return r.exitCode == 0 && v.find("No Such") == std::string::npos ? v : "";
}

// One write through each dialog mode of the security and routing menus, read back with
// net-snmp's snmpget: a value of an editor, and a table row added with its add status and
// deleted with its delete status.
TEST_F(AllCommandsTest, EachDialogModeWritesToTheSwitch) {
    const GenericDefinition* control = FindGenericDefinition("Configuration2");
    ASSERT_NE(control, nullptr);
    auto editor = CreateGenericDialog(*control, nullptr);
    editor->show();
    ASSERT_EQ(readPage(*editor, editor->Panels()[0]), "");
    const char* kControl = "1.0.8802.1.1.1.1.1.1.0";
    const std::string before = snmpget(*sim, kControl);
    auto* panel = static_cast<TSNMPEditorPanel*>(editor->Panels()[0]);
    QComboBox* choice = panel->Editor()->Choice(0);
    ASSERT_NE(choice, nullptr);
    choice->setCurrentText(before == "1" ? "disabled" : "enabled");
    panel->CtrlBtn()->btnSet->click();  // one writable value: a plain Set, nothing to tick
    EXPECT_EQ(snmpget(*sim, kControl), before == "1" ? "2" : "1");
    editor.reset();

    const GenericDefinition* md5 = FindGenericDefinition("MD5Table1");
    ASSERT_NE(md5, nullptr);
    auto table = CreateGenericDialog(*md5, nullptr);
    table->show();
    auto* rows = static_cast<TSNMPListViewPanel*>(table->Panels()[0]);
    ASSERT_EQ(readPage(*table, rows), "");
    std::string refusal;
    onModal("AddWindow", [&refusal](QDialog* window) {
        auto* edits = window->findChild<TEditsPanel*>();
        QTest::keyClicks(edits->Edit(0), "7");
        QTest::keyClicks(edits->Edit(1), "key-seven");
        EXPECT_TRUE(edits->RowAt(1).check->isChecked());  // the one value to write: ticked
        window->findChild<TCtrlBtnPanel*>()->btnSet->click();
        if (window->isVisible()) {  // a refused row keeps the window open
            refusal = BytesOf(window->findChild<TMsgPanel*>()->Memo->toPlainText());
            window->reject();
        }
    });
    rows->CtrlBtn()->btnAdd->click();
    ASSERT_EQ(refusal, "");
    EXPECT_EQ(snmpget(*sim, "vendorMib.11.70.6.3.4.1.3.7"), "1");  // created, active
    EXPECT_EQ(snmpget(*sim, "vendorMib.11.70.6.3.4.1.2.7"), "key-seven");

    ListView* view = rows->ListPanel()->ListView1;
    ASSERT_TRUE(qsxtest::waitUntil([&] { return !table->CurrentBinding()->Busy; }, 5000));
    int added = -1;
    for (int r = 0; r < view->RowCount(); ++r)
        if (view->Text(r, 0) == "7")
            added = r;
    ASSERT_GE(added, 0);
    view->SelectRow(added);
    prompts.answer = true;
    rows->CtrlBtn()->btnDelete->click();
    EXPECT_EQ(snmpget(*sim, "vendorMib.11.70.6.3.4.1.3.7"), "");  // destroyed
    EXPECT_NE(snmpget(*sim, "vendorMib.11.70.6.3.4.1.3.1"), "");  // the others stay
    table.reset();
    for (const auto& p : prompts.shown)
        EXPECT_EQ(p.text, "Are you sure to delete it?\n\nMd5 Key ID: 7");
}

}  // namespace
