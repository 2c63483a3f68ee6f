// The spanning tree dialogs against the simulated stack, driven as a user would and judged by
// the SETs the switch received, what net-snmp's tools read back, and the waits they showed.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QStatusBar>
#include <algorithm>

#include "binding/list_view.h"
#include "binding/request2edits.h"
#include "catalog/generic_definitions.h"
#include "catalog/menu_tree.h"
#include "dialogs/dialog_factory.h"
#include "dialogs/stp/mstp_port_state_edit_form.h"
#include "dialogs/stp/mstp_port_state_form.h"
#include "dialogs/stp/spanning_tree_algorithm_form.h"
#include "dialogs/stp/stp_info_form.h"
#include "generic/config_form.h"
#include "generic/generic_dialog.h"
#include "snmp/vendor_oid.h"
#include "tests/dialogs/dialog_driving.h"
#include "tests/sim/tool_values.h"

using namespace qsx::snmp;

namespace qsxtest {
namespace {

const std::string kState = ExpandVendorOid("vendorMib.11.70.6.2.1.2.1.0");
const std::string kStp = ExpandVendorOid("vendorMib.12.15.1");
const std::string kPorts = ExpandVendorOid("vendorMib.12.15.2.4.1");

std::string stpItem(int arc) {
    return kStp + "." + std::to_string(arc) + ".0";
}

// The status bar's first panel.
QString statusText(QWidget& dialog) {
    return child<QStatusBar>(dialog, "StatusBar1")->findChild<QLabel*>()->text();
}

class StpDialogs : public DialogTest {
protected:
    void SetUp() override {
        DialogTest::SetUp();
        ASSERT_NO_FATAL_FAILURE(startSim());
        // The main window's version label, read again from the switch when asked.
        auto& state = qsx::generic::AppState();
        state.stpVersion = [this] { return versionLabel; };
        state.readStpVersion = [this] {
            ++versionReads;
            static const char* const names[] = {"stp", "rstp", "mstp"};
            versionLabel = names[std::stoi(get({stpItem(2)})[stpItem(2)])];
            return versionLabel;
        };
    }
    std::map<std::string, std::string> get(const Args& oids) {
        return valuesOf(sim.run("snmpget", kV2cRead, oids).out);
    }
    void snmpset(const Args& varbinds) {
        ASSERT_EQ(sim.run("snmpset", kV2cWrite, varbinds).exitCode, 0);
    }

    std::string versionLabel = "rstp";
    int versionReads = 0;
    RecordingProgress progress;
};

TEST_F(StpDialogs, EveryCommandOpensItsDialog) {
    const auto& menu = qsx::catalog::MainMenuEntries();
    for (const char* name : {"TSpanningTreeAlgorithmForm", "TSTP_Info", "TMSTPPortStateForm"}) {
        EXPECT_TRUE(std::any_of(menu.begin(), menu.end(), [&](const auto& e) {
            return e.target && std::string(e.target) == name;
        })) << name;
        EXPECT_NE(qsx::dialogs::FindDialog(name), nullptr) << name;
    }
    EXPECT_EQ(qsx::dialogs::FindDialog("TSTP_Info")->before,
              qsx::catalog::MenuRule::ReadStpVersion);
}

// Disabling goes at once; enabling asks, and the wait follows only a write the switch took.
// The port table's designated root, bridge and port are octets: read as priority.MAC and
// priority.port, with the octets in the tool tip.
TEST_F(StpDialogs, PortTableShowsBridgeIdentifiers) {
    const qsx::generic::GenericDefinition* table = qsx::catalog::FindGenericDefinition("PortTable");
    ASSERT_NE(table, nullptr);
    auto form = qsx::generic::CreateGenericDialog(*table, nullptr);
    form->show();
    auto* view = form->findChild<qsx::binding::ListView*>();
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(waitUntil([&] {
        return view->RowCount() > 1 && form->CurrentBinding() && !form->CurrentBinding()->Busy;
    }));
    const struct {
        const char* caption;
        QString shown, octets;
    } cells[] = {
        {"Designated Root", "4096.00-1A-2B-3C-0A-00", "10 00 00 1A 2B 3C 0A 00"},
        {"Designated Bridge", "32768.00-1A-2B-3C-51-00", "80 00 00 1A 2B 3C 51 00"},
        {"Designated Port", "128.1", "80 01"},
    };
    const int row = rowOf(view, "1");
    ASSERT_GE(row, 0);
    for (const auto& c : cells) {
        SCOPED_TRACE(c.caption);
        int column = 0;
        while (column < view->ColumnCount() && view->Caption(column) != c.caption)
            ++column;
        ASSERT_LT(column, view->ColumnCount());
        EXPECT_EQ(view->ShownText(row, column), c.shown);
        const auto shownRows = view->ShownRows();
        const int place = static_cast<int>(std::find(shownRows.begin(), shownRows.end(), row) -
                                           shownRows.begin());
        EXPECT_EQ(view->model()->index(place, column).data(Qt::ToolTipRole).toString(), c.octets);
    }
}

TEST_F(StpDialogs, AlgorithmAsksBeforeEnablingAndWaitsAfterwards) {
    snmpset({kState, "i", "2"});
    auto dialog = opened<TSpanningTreeAlgorithmForm>();
    const std::string question = "To enable STP may take a long time. Do you want to go on?";
    const struct {
        const char* choice;
        bool answer;
        std::vector<std::string> asked;
        std::vector<RecordedSet> sent;
        std::vector<std::string> waits;
    } cases[] = {
        {"enabled", false, {question}, {}, {}},
        {"enabled",
         true,
         {question},
         {{{kState, "INTEGER", "3"}}},
         {"Enable STP Progress|Enable STP is doing...|30"}},
        {"disabled", true, {}, {{{kState, "INTEGER", "2"}}}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.choice) + (c.answer ? " yes" : " no"));
        const size_t before = sets().size();
        prompts.shown.clear();
        progress.runs.clear();
        prompts.answer = c.answer;
        choose(*dialog, "Combo_STPState", c.choice);
        click(*dialog, "btnSet");
        EXPECT_EQ(shownTexts(), c.asked);
        // Asked with OK and Cancel, OK preset: enabling destroys nothing.
        for (const auto& shown : prompts.shown) {
            EXPECT_EQ(shown.buttons, qsx::platform::QuestionButtons::OkCancel);
            EXPECT_EQ(shown.preset, qsx::platform::DefaultAnswer::Yes);
        }
        const auto all = sets();
        EXPECT_EQ(std::vector<RecordedSet>(all.begin() + static_cast<long>(before), all.end()),
                  c.sent);
        EXPECT_EQ(progress.runs, c.waits);
        ASSERT_TRUE(waitUntil([&] { return !dialog->anyBusy(); }));
    }
    EXPECT_EQ(child<QComboBox>(*dialog, "Combo_STPState")->currentText(), "disabled");

    // A write that finds no switch is no reason to wait.
    sim.stop();
    progress.runs.clear();
    choose(*dialog, "Combo_STPState", "enabled");
    click(*dialog, "btnSet");
    EXPECT_TRUE(progress.runs.empty());
    // The failure's message as it is, in the first panel.
    EXPECT_TRUE(statusText(*dialog).contains("timed out")) << statusText(*dialog).toStdString();
}

// The checks before an STP or RSTP write, in their order; what passes is written with the
// hello time.
TEST_F(StpDialogs, ControlChecksTimersAndRecoverTime) {
    auto dialog = opened<TSTP_Info>();
    EXPECT_EQ(child<QLabel>(*dialog, "lbMSTPState")->text(), "enabled");
    EXPECT_EQ(child<QComboBox>(*dialog, "Combo_STPVersion")->currentText(), "rstp");
    const char* kBox = "LBD recover time should be equal to 0 or between 60-1000000";
    const struct {
        const char *maxAge, *hello, *forwardDelay, *maxHops, *recover;
        const char* status;  // "" when the write goes out
        const char* box;
    } cases[] = {
        {"2000", "200", "1500", "20", "60", "", nullptr},
        {"2801", "200", "1500", "20", "60", "Data Error !", nullptr},
        {"500", "200", "1500", "20", "60", "Data Error !", nullptr},
        {"600", "200", "1500", "20", "0", "", nullptr},
        {"2000", "200", "1500", "20", "59", "LBD recover time value is wrong!", kBox},
        {"2000", "200", "1500", "20", "1000001", "LBD recover time value is wrong!", kBox},
        {"2000", "200", "1500", "", "60", "Don't Leave Empty Fileds !", nullptr},
        {"2000", "", "1500", "20", "60", "Don't Leave Empty Fileds !", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.maxAge) + " " + c.hello + " " + c.recover);
        ASSERT_TRUE(waitUntil([&] { return !dialog->anyBusy(); }));
        const size_t before = sets().size();
        prompts.shown.clear();
        type(*dialog, "ET_AgingTime", c.maxAge);
        type(*dialog, "ET_HelloTime", c.hello);
        type(*dialog, "ET_ForwardDelay", c.forwardDelay);
        type(*dialog, "ET_Priority", c.maxHops);
        type(*dialog, "ET_LBDRecover", c.recover);
        click(*dialog, "btnSet");
        EXPECT_EQ(shownTexts(),
                  c.box ? std::vector<std::string>{c.box} : std::vector<std::string>{});
        if (*c.status) {
            EXPECT_EQ(statusText(*dialog), c.status);
            EXPECT_EQ(sets().size(), before);
            continue;
        }
        ASSERT_EQ(sets().size(), before + 1);
        const RecordedSet sent = sets().back();
        std::vector<std::string> expected;
        for (int arc = 2; arc <= 10; ++arc)
            expected.push_back(stpItem(arc));
        EXPECT_EQ(oidsOf(sent), expected);
        EXPECT_EQ(get({stpItem(3)})[stpItem(3)], c.maxAge);
        EXPECT_EQ(get({stpItem(10)})[stpItem(10)], c.recover);
    }
    // The version did not change: nothing to wait for.
    EXPECT_TRUE(progress.runs.empty());
}

// MSTP takes no hello time: the edit empties and the write leaves it out. A new version with
// the spanning tree running is waited out, and the main window shows what the switch holds.
TEST_F(StpDialogs, MstpWritesWithoutHelloTimeAndTheMainWindowShowsTheSwitchsVersion) {
    auto dialog = opened<TSTP_Info>();
    auto* hello = child<QLineEdit>(*dialog, "ET_HelloTime");
    EXPECT_EQ(hello->text(), "200");
    choose(*dialog, "Combo_STPVersion", "mstp");
    EXPECT_FALSE(hello->isEnabled());
    EXPECT_TRUE(hello->text().isEmpty());
    type(*dialog, "ET_AgingTime", "2400");
    click(*dialog, "btnSet");
    ASSERT_EQ(sets().size(), 1u);
    EXPECT_EQ(sets()[0], (RecordedSet{{stpItem(2), "INTEGER", "2"},
                                      {stpItem(3), "INTEGER", "2400"},
                                      {stpItem(5), "INTEGER", "1500"},
                                      {stpItem(6), "INTEGER", "20"},
                                      {stpItem(7), "INTEGER", "3"},
                                      {stpItem(8), "INTEGER", "3"},
                                      {stpItem(9), "INTEGER", "2"},
                                      {stpItem(10), "INTEGER", "60"}}));
    EXPECT_EQ(progress.runs,
              std::vector<std::string>{"Set STP Progress|Change STP Version is doing...|30"});
    EXPECT_EQ(versionLabel, "mstp");
    ASSERT_TRUE(waitUntil([&] { return !dialog->anyBusy(); }));
    EXPECT_FALSE(hello->isEnabled());
    EXPECT_TRUE(hello->text().isEmpty());

    // Back to RSTP: the hello time is offered again, with its usual value.
    choose(*dialog, "Combo_STPVersion", "rstp");
    EXPECT_TRUE(hello->isEnabled());
    EXPECT_EQ(hello->text(), "200");

    // The version the switch already has is no change to wait for.
    choose(*dialog, "Combo_STPVersion", "mstp");
    progress.runs.clear();
    click(*dialog, "btnSet");
    EXPECT_EQ(sets().size(), 2u);
    EXPECT_TRUE(progress.runs.empty());
}

// A version the switch refuses never reaches the main window, and nothing is waited for.
TEST_F(StpDialogs, RefusedVersionLeavesTheMainWindowAsItWas) {
    // A long hello time: a max age of 2000 is too short for it (2 x 1000 + 200).
    snmpset({stpItem(3), "i", "2400", stpItem(4), "i", "1000"});
    auto dialog = opened<TSTP_Info>();
    choose(*dialog, "Combo_STPVersion", "mstp");
    type(*dialog, "ET_AgingTime", "2000");
    click(*dialog, "btnSet");
    ASSERT_EQ(sets().size(), 2u);
    EXPECT_EQ(get({stpItem(2)})[stpItem(2)], "1");
    EXPECT_EQ(versionLabel, "rstp");
    EXPECT_EQ(versionReads, 0);
    EXPECT_TRUE(progress.runs.empty());
    EXPECT_TRUE(statusText(*dialog).startsWith("Set:")) << statusText(*dialog).toStdString();
}

// Outside MSTP a port's admin hello time is never written; under MSTP it is.
TEST_F(StpDialogs, PortEditWritesAdminHelloTimeOnlyUnderMstp) {
    for (const char* version : {"0", "1", "2"}) {
        SCOPED_TRACE(version);
        snmpset({stpItem(2), "i", version});
        auto dialog = opened<TMSTPPortStateForm>();
        ASSERT_TRUE(waitUntil([&] { return dialog->isReady(); }));
        ASSERT_TRUE(selectRow(*dialog, "ListView1", "66"));  // unit 2, port 2
        EXPECT_TRUE(child<QPushButton>(*dialog, "btnEdit")->isEnabled());
        auto* editor = dialog->findChild<TMSTPPortStateEditForm*>();
        editor->mode = TMSTPPortStateEditForm::Edit;
        editor->show();
        EXPECT_FALSE(child<QLineEdit>(*editor, "edtPortIndex")->isEnabled());
        EXPECT_FALSE(child<QLineEdit>(*editor, "edtOperHelloTime")->isEnabled());
        EXPECT_FALSE(child<QComboBox>(*editor, "cbxOperP2P")->isEnabled());
        type(*editor, "edtAdminHelloTime", "300");
        type(*editor, "edtExtPathCost", "4000");
        choose(*editor, "cbxAdminEdgePort", "true");
        const size_t before = sets().size();
        click(*editor, "btnSet");
        ASSERT_EQ(sets().size(), before + 1);
        std::vector<std::string> expected;
        for (int column : {3, 4, 5, 6, 7, 9, 11, 12})
            if (column != 3 || std::string(version) == "2")
                expected.push_back(kPorts + "." + std::to_string(column) + ".66");
        EXPECT_EQ(oidsOf(sets().back()), expected);
        const auto values = get({kPorts + ".3.66", kPorts + ".5.66", kPorts + ".7.66"});
        EXPECT_EQ(values.at(kPorts + ".3.66"), std::string(version) == "2" ? "300" : "200");
        EXPECT_EQ(values.at(kPorts + ".5.66"), "4000");
        EXPECT_EQ(values.at(kPorts + ".7.66"), "1");
        editor->hide();
        snmpset({kPorts + ".3.66", "i", "200"});
    }
}

// A write the switch refuses closes the sub-dialog all the same; the memo says why.
TEST_F(StpDialogs, PortEditClosesAfterARefusedWrite) {
    auto dialog = opened<TMSTPPortStateForm>();
    ASSERT_TRUE(waitUntil([&] { return dialog->isReady(); }));
    ASSERT_TRUE(selectRow(*dialog, "ListView1", "66"));
    auto* editor = dialog->findChild<TMSTPPortStateEditForm*>();
    editor->mode = TMSTPPortStateEditForm::Edit;
    editor->show();
    type(*editor, "edtExtPathCost", "0");  // the switch takes 1 to 200000000
    click(*editor, "btnSet");
    EXPECT_FALSE(editor->isVisible());
    ASSERT_EQ(sets().size(), 1u);
    EXPECT_EQ(get({kPorts + ".5.66"}).at(kPorts + ".5.66"), "20000");
    const QString memo = child<QPlainTextEdit>(*dialog, "Memo1")->toPlainText();
    EXPECT_TRUE(memo.contains("Set:")) << memo.toStdString();
}

}  // namespace
}  // namespace qsxtest
