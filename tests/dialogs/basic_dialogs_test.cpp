// The basic configuration dialogs against the simulated stack, driven as a user would and
// judged by the SET requests the switch received: the system log servers, the multiple
// configurations and the EtherLike-MIB pause table.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <string>
#include <vector>

#include "dialogs/basic/dot3_control_form.h"
#include "dialogs/basic/dot3_pause_form.h"
#include "dialogs/basic/log_host_edit_form.h"
#include "dialogs/basic/multi_config_control_edit_form.h"
#include "dialogs/basic/multiple_config_control_form.h"
#include "dialogs/basic/system_log_host_form.h"
#include "dialogs/pattern/progress.h"
#include "snmp/vendor_oid.h"
#include "tests/dialogs/dialog_driving.h"
#include "tests/sim/tool_values.h"

using namespace qsx::snmp;
using namespace qsx::binding;
using namespace qsx::dialogs;

namespace qsxtest {
namespace {

// Prefix of the log server table's entries; each varbind appends ".column.row", so ".2.1" is
// column 2 of server row 1.
const std::string kLogServer = ExpandVendorOid("vendorMib.12.12.2.1");
const std::string kConfigAction = ExpandVendorOid("vendorMib.12.1.2.8.4.1.2");
const std::string kPauseAdmin = "1.3.6.1.2.1.10.7.10.1.1";

// This is the one prompt a refused port must raise, and it is compared exactly.
constexpr char kPortRange[] = "The range of UDP Port for syslog is 514 or 6000-65535.";

class BasicDialogs : public DialogTest {
protected:
    // ASSERT_NO_FATAL_FAILURE stops the test here if startSim's own assertion failed, so no test
    // runs without a simulated stack.
    void SetUp() override {
        DialogTest::SetUp();
        ASSERT_NO_FATAL_FAILURE(startSim());
    }
    // Reads one value with net-snmp's snmpget and the v2c read community; if the output holds no
    // value for the OID, std::map's operator[] yields an empty string.
    std::string snmpget(const std::string& oid) {
        return valuesOf(sim.run("snmpget", kV2cRead, {oid}).out)[oid];
    }
};

// The server row of the four the switch holds: 10.90.90.5, facility local0, severity all,
// port 514, enabled, active.
RecordedSet serverOne(const std::string& port) {
    // The expected SET when row 1 is edited with only its port changed; the columns go in the
    // order address, facility, severity, port, state, row status.
    RecordedSet set = {{kLogServer + ".2.1", "IpAddress", "10.90.90.5"},
                       {kLogServer + ".3.1", "INTEGER", "0"},
                       {kLogServer + ".4.1", "INTEGER", "1"}};
    // An empty port field is accepted but not written, so the port varbind is left out and the set
    // has five varbinds instead of six.
    if (!port.empty())
        set.push_back({kLogServer + ".5.1", "INTEGER", port});
    set.push_back({kLogServer + ".6.1", "INTEGER", "3"});
    set.push_back({kLogServer + ".7.1", "INTEGER", "1"});
    return set;
}

// The cases bracket each edge: 514 alone, with 515 just above it; 5999 and 6000 on either side of
// the lower bound; 65535 and 65536 on either side of the upper one; and 0 outside both.
TEST_F(BasicDialogs, LogServerUdpPortIs514OrFrom6000) {
    auto dialog = opened<TSystemLogHostForm>();
    auto* view = child<ListView>(*dialog, "ListView1");
    const struct {
        const char* port;
        bool accepted;
    } cases[] = {{"514", true},  {"6000", true},  {"65535", true},  {"", true},
                 {"515", false}, {"5999", false}, {"65536", false}, {"0", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.port);
        // Each round starts from a dialog that has finished reading, so the row list it selects
        // from is complete.
        ASSERT_TRUE(waitUntil([&] { return dialog->isReady(); }));
        // Counting the recorded SETs first lets each round judge only the writes it caused.
        const size_t before = sets().size();
        // Clearing the prompts first means shownTexts holds only this round's messages.
        prompts.shown.clear();
        view->SelectRow(rowOf(view, "swSysLogServerIndex-1"));
        // The action is armed before the click because the edit window is modal and the click
        // returns only after it closes.
        onNextModal<TLogHostEditForm>([&](TLogHostEditForm& edit) {
            // When editing, the index is fixed to the selected row.
            EXPECT_FALSE(child<QComboBox>(edit, "CB_Index")->isEnabled());
            EXPECT_EQ(child<QLineEdit>(edit, "ED_IPAddress")->text(), "10.90.90.5");
            child<QLineEdit>(edit, "ED_UDPPort")->setText(c.port);
            click(edit, "btnSet");
        });
        click(*dialog, "btnEdit");
        if (c.accepted) {
            EXPECT_TRUE(shownTexts().empty());
            ASSERT_EQ(sets().size(), before + 1);
            EXPECT_EQ(sets().back(), serverOne(c.port));
        } else {
            // A refused port raises exactly one prompt and writes nothing; the edit window stays
            // open, and onNextModal rejects it.
            EXPECT_EQ(shownTexts(), std::vector<std::string>{kPortRange});
            EXPECT_EQ(sets().size(), before);
        }
    }
}

// With four servers listed a fifth is refused when its address is taken; with one deleted, a
// new server needs an address the others do not have and that a host can have, and the row
// status createAndGo.
TEST_F(BasicDialogs, LogServerAddedWithAnAddressOfItsOwn) {
    auto dialog = opened<TSystemLogHostForm>();
    auto* view = child<ListView>(*dialog, "ListView1");
    // Each add targets index 4, and its row status defaults to createAndGo unless a case passes
    // another.
    const auto add = [&](const char* address, const char* port,
                         const char* status = "createAndGo") {
        prompts.shown.clear();
        onNextModal<TLogHostEditForm>([&](TLogHostEditForm& edit) {
            // Every choice starts at its first entry; index and row status are the user's.
            for (const char* name :
                 {"CB_Index", "CB_Facility", "CB_Severity", "CB_State", "CB_RowStatus"})
                EXPECT_EQ(child<QComboBox>(edit, name)->currentIndex(), 0) << name;
            EXPECT_TRUE(child<QComboBox>(edit, "CB_Index")->isEnabled());
            EXPECT_TRUE(child<QComboBox>(edit, "CB_RowStatus")->isEnabled());
            choose(edit, "CB_Index", "swSysLogServerIndex-4");
            choose(edit, "CB_RowStatus", status);
            child<QLineEdit>(edit, "ED_IPAddress")->setText(address);
            child<QLineEdit>(edit, "ED_UDPPort")->setText(port);
            click(edit, "btnSet");
        });
        click(*dialog, "btnAdd");
        // The add may start a reread, so the next step waits for it to finish.
        EXPECT_TRUE(waitUntil([&] { return dialog->isReady(); }));
    };
    ASSERT_TRUE(waitUntil([&] { return dialog->isReady(); }));
    // The switch's image holds four servers.
    EXPECT_EQ(view->RowCount(), 4);
    add("10.90.90.6", "514");
    EXPECT_EQ(shownTexts(), std::vector<std::string>{"IP Address must be different."});
    EXPECT_TRUE(sets().empty());

    view->SelectRow(rowOf(view, "swSysLogServerIndex-4"));
    // Deleting writes only the row status of row 4, as 6 (destroy).
    click(*dialog, "btnDelete");
    ASSERT_EQ(sets().size(), 1u);
    EXPECT_EQ(sets()[0], (RecordedSet{{kLogServer + ".7.4", "INTEGER", "6"}}));
    ASSERT_TRUE(waitUntil([&] { return dialog->isReady(); }));
    EXPECT_EQ(view->RowCount(), 3);

    // The cases cover an empty field, an address held by another server, loopback, multicast, the
    // 240-and-above range, broadcast, three octets, and an octet above 255.
    const struct {
        const char* address;
        const char* refusal;
    } refused[] = {{"", "IP Address should be set."},
                   {"192.168.10.9", "IP Address must be different."},
                   {"127.0.0.1", "IP Address in not valid."},
                   {"224.0.0.9", "IP Address in not valid."},
                   {"247.1.1.1", "IP Address in not valid."},
                   {"255.255.255.255", "IP Address in not valid."},
                   {"10.1.1", "IP Address in not valid."},
                   {"10.1.1.256", "IP Address in not valid."}};
    for (const auto& c : refused) {
        SCOPED_TRACE(c.address);
        add(c.address, "6000");
        EXPECT_EQ(shownTexts(), std::vector<std::string>{c.refusal});
    }
    // Any row status other than createAndGo is refused, even with a valid new address.
    for (const char* status : {"active", "createAndWait", "destroy"}) {
        add("10.1.1.1", "6000", status);
        EXPECT_EQ(shownTexts(), std::vector<std::string>{"State should be createAndGo."}) << status;
    }
    // The one recorded write is still the delete; none of the refused adds wrote anything.
    EXPECT_EQ(sets().size(), 1u);

    // The other choices stand at their first entries.
    add("10.1.1.1", "6000");
    EXPECT_TRUE(shownTexts().empty());
    ASSERT_EQ(sets().size(), 2u);
    // The new row takes the first entry of each choice: facility 0, severity 1, state 1. Its row
    // status is written as 4 (createAndGo).
    EXPECT_EQ(sets()[1], (RecordedSet{{kLogServer + ".2.4", "IpAddress", "10.1.1.1"},
                                      {kLogServer + ".3.4", "INTEGER", "0"},
                                      {kLogServer + ".4.4", "INTEGER", "1"},
                                      {kLogServer + ".5.4", "INTEGER", "6000"},
                                      {kLogServer + ".6.4", "INTEGER", "1"},
                                      {kLogServer + ".7.4", "INTEGER", "4"}}));
    // The list shows the new server after the reread.
    EXPECT_EQ(view->RowCount(), 4);
}

// An edited server may keep its own address, not take another's; an unset address (0.0.0.0)
// is not written.
TEST_F(BasicDialogs, LogServerEditedKeepsAnAddressOfItsOwn) {
    auto dialog = opened<TSystemLogHostForm>();
    auto* view = child<ListView>(*dialog, "ListView1");
    const struct {
        const char* address;
        const char* refusal;
        // Tells whether the address column should lead the recorded set.
        bool addressWritten;
    } cases[] = {{"10.90.90.6", "IP Address must be different.", false},
                 {"10.90.90.5", nullptr, true},
                 {"0.0.0.0", nullptr, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.address);
        ASSERT_TRUE(waitUntil([&] { return dialog->isReady(); }));
        const size_t before = sets().size();
        prompts.shown.clear();
        view->SelectRow(rowOf(view, "swSysLogServerIndex-1"));
        onNextModal<TLogHostEditForm>([&](TLogHostEditForm& edit) {
            child<QLineEdit>(edit, "ED_IPAddress")->setText(c.address);
            click(edit, "btnSet");
        });
        click(*dialog, "btnEdit");
        // A refused edit writes nothing; the round checks that and moves on.
        if (c.refusal) {
            EXPECT_EQ(shownTexts(), std::vector<std::string>{c.refusal});
            EXPECT_EQ(sets().size(), before);
            continue;
        }
        ASSERT_EQ(sets().size(), before + 1);
        // The address column of row 1 comes first when it is written at all, so a different first
        // OID means the address was left out.
        EXPECT_EQ(sets().back().front().oid == kLogServer + ".2.1", c.addressWritten);
    }
}

TEST_F(BasicDialogs, ActiveConfigWaitsForTheSwitch) {
    // The recorder stays installed for the whole test, and its destructor uninstalls it.
    RecordingProgress progress;
    auto dialog = opened<TMultipleConfigControlForm>();
    auto* view = child<ListView>(*dialog, "ListView1");
    const struct {
        const char* action;
        const char* value;
        bool waits;
    } cases[] = {{"active", "1", true}, {"bootup", "3", false}, {"delete", "2", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.action);
        ASSERT_TRUE(waitUntil([&] { return dialog->isReady(); }));
        progress.runs.clear();
        // Configuration 2 is edited, so the action is written at index .2.
        view->SelectRow(rowOf(view, "cfgId-2"));
        onNextModal<TMultiConfigControlEditForm>([&](TMultiConfigControlEditForm& edit) {
            EXPECT_FALSE(child<QComboBox>(edit, "CB_ConfigID")->isEnabled());
            choose(edit, "CB_ConfigAction", c.action);
            click(edit, "btnSet");
        });
        click(*dialog, "btnEdit");
        EXPECT_EQ(sets().back(), (RecordedSet{{kConfigAction + ".2", "INTEGER", c.value}}));
        // Only "active" makes the dialog wait on the switch; the wait is recorded with its
        // caption, prompt and 15 ticks. The other actions record none.
        EXPECT_EQ(progress.runs, c.waits ? std::vector<std::string>{"Set Config|Active Config is "
                                                                    "doing...|15"}
                                         : std::vector<std::string>{});
    }
    EXPECT_TRUE(shownTexts().empty());
}

// Set writes the chosen port's admin mode; the port stays chosen and its pause frames are read.
TEST_F(BasicDialogs, PauseModeOfTheChosenPort) {
    auto dialog = opened<Tdot3PauseForm>();
    ASSERT_TRUE(waitUntil([&] { return dialog->isReady(); }));
    auto* view = child<ListView>(*dialog, "ListView1");
    auto* admin = child<QComboBox>(*dialog, "CB_AdminMode");
    // The admin mode can be chosen only once a port is selected.
    EXPECT_FALSE(admin->isEnabled());
    view->SelectRow(rowOf(view, "3"));
    EXPECT_EQ(admin->currentText(), "enabledXmitAndRcv");
    EXPECT_FALSE(child<QLabel>(*dialog, "ST_InPauseFrames")->text().isEmpty());
    // The refresh interval starts at 5s.
    EXPECT_EQ(child<QComboBox>(*dialog, "CB_Interval")->currentText(), "5s");
    admin->setCurrentText("disabled");
    click(*dialog, "btnSet");
    ASSERT_EQ(sets().size(), 1u);
    // Only port 3's admin mode is written, and "disabled" is sent as 1.
    EXPECT_EQ(sets()[0], (RecordedSet{{kPauseAdmin + ".3", "INTEGER", "1"}}));
    // After the set the dialog rereads, so the test waits until a row is selected again before
    // checking which row it is.
    ASSERT_TRUE(waitUntil([&] { return dialog->selectedRow() >= 0; }));
    EXPECT_EQ(view->Text(dialog->selectedRow(), 0), "3");
    EXPECT_EQ(admin->currentText(), "disabled");
    // net-snmp's own read confirms that the switch now holds the written value.
    EXPECT_EQ(snmpget(kPauseAdmin + ".3"), "1");
    EXPECT_TRUE(shownTexts().empty());
}

TEST_F(BasicDialogs, ControlFunctionsAndUnknownOpcodesOfTheChosenPort) {
    auto dialog = opened<Tdot3ControlForm>();
    ASSERT_TRUE(waitUntil([&] { return dialog->isReady(); }));
    auto* view = child<ListView>(*dialog, "ListView1");
    auto* opcodes = child<QLabel>(*dialog, "ST_UnknownOpcode");
    // The opcodes stay blank until a port is chosen.
    EXPECT_TRUE(opcodes->text().isEmpty());
    view->SelectRow(rowOf(view, "2"));
    EXPECT_TRUE(child<QCheckBox>(*dialog, "CB_Function0")->isChecked());
    // Port 2's second function box is hidden rather than shown unchecked.
    EXPECT_TRUE(child<QCheckBox>(*dialog, "CB_Function1")->isHidden());
    EXPECT_FALSE(opcodes->text().isEmpty());
    EXPECT_TRUE(shownTexts().empty());
}

}  // namespace
}  // namespace qsxtest
