// The dialogs' writes in the change journal: an Add in an inline table, an Edit in a
// sub-dialog and a Delete each leave one record with the values before, the values sent and
// how the switch took them; a value the switch did not take is a failure in the window; the
// keys typed into the RADIUS and authentication dialogs never reach the journal.
#include <gtest/gtest.h>

#include <QLabel>
#include <QStatusBar>

#include "dialogs/aaa/aaa_variables.h"
#include "dialogs/aaa/radius_server_edit_form.h"
#include "dialogs/aaa/radius_server_form.h"
#include "dialogs/aaa/server_information_form.h"
#include "snmp/change_journal.h"
#include "snmp/vendor_oid.h"
#include "tests/dialogs/dialog_driving.h"

using namespace qsx::snmp;
using namespace qsx::dialogs::aaa;

namespace qsxtest {
namespace {

const std::string kServers = ExpandVendorOid("vendorMib.12.5.10.1");
const std::string kRadius = ExpandVendorOid("vendorMib.12.3.2.4.1");

class JournaledDialogs : public DialogTest {
protected:
    void SetUp() override {
        DialogTest::SetUp();
        OpenChangeJournal(journal());
    }
    void TearDown() override {
        OpenChangeJournal("");
        DialogTest::TearDown();
    }
    std::string journal() const { return dir.file("changes.jsonl"); }
    std::vector<ChangeRecord> records() const { return ReadChangeJournal(journal()); }
    // The value of the record written to the column of its table.
    static const WrittenValue* valueOf(const ChangeRecord& r, const std::string& column) {
        for (const WrittenValue& v : r.values)
            if (v.oid.starts_with(column + "."))
                return &v;
        return nullptr;
    }
};

TEST_F(JournaledDialogs, InlineAddSubDialogEditAndDeleteLeaveOneRecordEach) {
    startSim();
    // Add in the inline table of the authentication servers.
    auto servers = opened<TServerInformationForm>();
    ASSERT_TRUE(waitUntil([&] { return servers->isReady(); }));
    type(*servers, "IPEdit", "10.1.1.1");
    choose(*servers, "ProtocolComboBox", "tacacs-plus");
    choose(*servers, "RowComboBox", "createAndGo");
    type(*servers, "KeyEdit", "s3cret");
    type(*servers, "TimeoutEdit", "9");
    click(*servers, "btnAdd");
    ASSERT_TRUE(waitUntil([&] { return records().size() == 1; }));
    ChangeRecord added = records()[0];
    EXPECT_EQ(added.window, servers->windowTitle().toStdString());
    ASSERT_EQ(added.values.size(), 3u);
    const WrittenValue* key = valueOf(added, kServers + ".4");
    const WrittenValue* timeout = valueOf(added, kServers + ".5");
    const WrittenValue* status = valueOf(added, kServers + ".7");
    ASSERT_TRUE(key && timeout && status);
    EXPECT_EQ(key->sent.Text(), "(secret)");
    EXPECT_EQ(key->outcome, WriteOutcome::Sent);
    EXPECT_EQ(timeout->before.state, HeldValue::Absent);
    EXPECT_EQ(timeout->sent.Text(), "9");
    EXPECT_EQ(timeout->outcome, WriteOutcome::Verified);
    EXPECT_EQ(status->sent.Text(), "createAndGo");
    EXPECT_EQ(status->after.Text(), "active");
    EXPECT_EQ(status->outcome, WriteOutcome::Verified);
    EXPECT_EQ(status->keys, "Server IP=10.1.1.1, Server Auth Protocol=tacacs-plus");

    // Edit in the RADIUS servers' sub-dialog.
    auto list = opened<TRadiusServerForm>();
    ASSERT_TRUE(waitUntil([&] { return list->isReady(); }));
    auto* editor = list->findChild<TRadiusServerEditForm*>();
    ASSERT_NE(editor, nullptr);
    ASSERT_TRUE(selectRow(*list, "ListView1", "RadiusServerIndex-1"));
    editor->mode = TRadiusServerEditForm::Edit;
    editor->show();
    type(*editor, "AccountPortEdit", "1646");
    click(*editor, "btnSet");
    ASSERT_TRUE(waitUntil([&] { return records().size() == 2; }));
    const ChangeRecord edited = records()[1];
    const WrittenValue* port = valueOf(edited, kRadius + ".5");
    ASSERT_NE(port, nullptr);
    EXPECT_EQ(port->before.Text(), "1813");
    EXPECT_EQ(port->sent.Text(), "1646");
    EXPECT_EQ(port->outcome, WriteOutcome::Verified);
    const WrittenValue* ip = valueOf(edited, kRadius + ".2");
    ASSERT_NE(ip, nullptr);
    EXPECT_EQ(ip->before.Text(), "10.90.90.11");
    EXPECT_EQ(ip->outcome, WriteOutcome::Verified);

    // Delete: the row status alone; the row's columns read before, its key left out.
    ASSERT_TRUE(waitUntil([&] { return list->isReady(); }));
    ASSERT_TRUE(selectRow(*list, "ListView1", "RadiusServerIndex-1"));
    click(*list, "btnDelete");
    ASSERT_TRUE(waitUntil([&] { return records().size() == 3; }));
    const ChangeRecord deleted = records()[2];
    ASSERT_EQ(deleted.values.size(), 1u);
    EXPECT_EQ(deleted.values[0].before.Text(), "active");
    EXPECT_EQ(deleted.values[0].after.state, HeldValue::Absent);
    EXPECT_EQ(deleted.values[0].outcome, WriteOutcome::Verified);
    EXPECT_FALSE(deleted.rowComplete);  // the key is a secret
    std::vector<std::string> columns;
    for (const RowColumn& c : deleted.row)
        columns.push_back(c.label + "=" + c.before.Text());
    EXPECT_EQ(columns.size(), 3u);
    EXPECT_EQ(sets().size(), 3u);  // one SET a write: the reads before and after are GETs

    // Not one key, typed or held, in the journal.
    const std::string text = readFile(journal());
    for (const char* secret : {"s3cret", "radius-key", "tacplus-key"})
        EXPECT_EQ(text.find(secret), std::string::npos) << secret;
}

// A switch that answers noError and keeps its values: the write is reported done, then the
// value it kept is a failure in the window; the journal says differs.
TEST_F(JournaledDialogs, ValueNotTakenIsAFailureInTheWindow) {
    startSim({"--misbehave", "ignore-set"});
    auto servers = opened<TServerInformationForm>();
    ASSERT_TRUE(waitUntil([&] { return servers->isReady(); }));
    ASSERT_TRUE(selectRow(*servers, "ListView1", "10.90.90.21"));
    type(*servers, "TimeoutEdit", "7");
    click(*servers, "btnEdit");
    ASSERT_TRUE(waitUntil([&] { return records().size() == 1; }));
    const QString status = child<QStatusBar>(*servers, "StatusBar1")->findChild<QLabel*>()->text();
    EXPECT_TRUE(status.contains("The switch accepted the write but holds '5' for Server Timeout"))
        << status.toStdString();
    const ChangeRecord record = records()[0];
    const WrittenValue* timeout = valueOf(record, kServers + ".5");
    ASSERT_NE(timeout, nullptr);
    EXPECT_EQ(timeout->outcome, WriteOutcome::Differs);
}

}  // namespace
}  // namespace qsxtest
