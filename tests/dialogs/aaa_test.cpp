// The authentication and RADIUS dialogs against the simulated stack, driven as a user would and
// judged by the SETs the switch received and by what net-snmp's tools read back. Server keys
// are secrets: the screen masks them, no report line ever holds one, and the switch still gets
// them as typed.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTest>
#include <algorithm>

#include "binding/table_export.h"
#include "catalog/menu_tree.h"
#include "dialogs/aaa/aaa_server_control_form.h"
#include "dialogs/aaa/aaa_variables.h"
#include "dialogs/aaa/enable_method_form.h"
#include "dialogs/aaa/login_method_list_form.h"
#include "dialogs/aaa/radius_server_edit_form.h"
#include "dialogs/aaa/radius_server_form.h"
#include "dialogs/aaa/server_information_form.h"
#include "dialogs/dialog_factory.h"
#include "snmp/vendor_oid.h"
#include "tests/dialogs/dialog_driving.h"
#include "tests/sim/tool_values.h"

using namespace qsx::snmp;
using namespace qsx::dialogs::aaa;
using qsx::dialogs::TableDialog;

namespace qsxtest {
namespace {

// These are each table's entry OID under the vendor prefix; at() appends a column and a row index
// to one of them.
const std::string kLogin = ExpandVendorOid("vendorMib.12.5.3.1");
const std::string kEnable = ExpandVendorOid("vendorMib.12.5.4.1");
const std::string kServers = ExpandVendorOid("vendorMib.12.5.10.1");
const std::string kGroups = ExpandVendorOid("vendorMib.12.5.12.1");
const std::string kRadius = ExpandVendorOid("vendorMib.12.3.2.4.1");

// The column's instance of the row.
std::string at(const std::string& table, int column, const std::string& index) {
    // For example, at(kLogin, 10, indexOf("m1")) is column 10 of the login table's m1 row.
    return table + "." + std::to_string(column) + "." + index;
}

QString statusText(QWidget& dialog) {
    // Reads the first label inside the status bar named StatusBar1, where later tests find texts
    // such as "Inconsistent Value" and "timed out".
    return child<QStatusBar>(dialog, "StatusBar1")->findChild<QLabel*>()->text();
}

// What the list shows in the cell of the row with that caption.
QString shownCell(QWidget& dialog, const QString& caption, int column) {
    // Matches on the first column and returns an empty string when no row holds the caption.
    auto* view = child<qsx::binding::ListView>(dialog, "ListView1");
    // The rows of a walk reach the screen a moment after the list has them.
    EXPECT_TRUE(waitUntil([&] { return view->model()->rowCount() == view->RowCount(); }));
    for (int row = 0; row < view->RowCount(); ++row)
        if (view->Text(row, 0) == caption)
            return view->ShownText(row, column);
    return {};
}

// A user's choice of a method type: the choice, and the handler a choice runs.
void chooseType(QWidget& dialog, const std::string& combo, const char* type) {
    // Qt emits activated only on a user's choice, not on setCurrentIndex, so the signal is raised
    // here by hand.
    auto* box = child<QComboBox>(dialog, combo.c_str());
    box->setCurrentIndex(box->findText(type));
    emit box->activated(box->currentIndex());
}

class AaaDialogs : public DialogTest {
protected:
    void SetUp() override {
        DialogTest::SetUp();
        // ASSERT_NO_FATAL_FAILURE ends the test here if the simulator fails to start, instead of
        // driving dialogs with no switch behind them.
        ASSERT_NO_FATAL_FAILURE(startSim());
    }
    // Runs net-snmp's snmpget against the simulator and maps each OID to the value read; a missing
    // row reads as noSuchInstance.
    std::map<std::string, std::string> get(const Args& oids) {
        return valuesOf(sim.run("snmpget", kV2cRead, oids).out);
    }
    std::vector<RecordedSet> setsSince(size_t before) const {
        // Returns the SETs recorded after the first before ones. The start is clamped, so a count
        // past the end gives an empty list.
        const auto all = sets();
        return {all.begin() + static_cast<long>(std::min(before, all.size())), all.end()};
    }
};

TEST_F(AaaDialogs, EveryCommandOpensItsDialog) {
    // Each named form must be both the target of a main menu entry and a dialog that FindDialog
    // finds.
    const auto& menu = qsx::catalog::MainMenuEntries();
    for (const char* name : {"TLoginMethodListForm", "TEnableMethodForm", "TServerInformationForm",
                             "TAAASrvCtrlForm", "TRadiusServerForm"}) {
        EXPECT_TRUE(std::any_of(menu.begin(), menu.end(), [&](const auto& e) {
            return e.target && std::string(e.target) == name;
        })) << name;
        EXPECT_NE(qsx::dialogs::FindDialog(name), nullptr) << name;
    }
}

// Methods after a local or none method are never tried: the dialog asks before writing them,
// and on No writes the methods up to that one only. Server groups go only with server-group.
TEST_F(AaaDialogs, MethodListsWriteTheMethodsThatAreTried) {
    const std::string question =
        "Method(s) after method local and none is(are) ineffective. Do you want to change your "
        "configurations?";
    auto login = opened<TLoginMethodListForm>();
    auto enable = opened<TEnableMethodForm>();
    struct Sent {
        int column;
        const char* type;
        std::string value;
    };
    // Method k's type goes to column 2k and its group to column 2k+1, with the status last in
    // column 10. For example, m4's second method, server-group, sends columns 4 and 5, while the
    // group "lost" of its first method is dropped because radius is not server-group.
    const struct {
        bool enableList;
        const char* name;
        std::array<const char*, 4> types;
        std::array<const char*, 4> groups;
        // This is the reply the prompt gives. In m1, No writes tacacs and local only; in m2, Yes
        // sends nothing at all.
        bool answer;
        // This is whether the question is expected. m3 is not asked, its "other" method sends
        // nothing, and its local method is written in column 6.
        bool asked;
        std::vector<Sent> sent;  // status last
    } cases[] = {
        {false,
         "m1",
         {"tacacs", "local", "radius", ""},
         {},
         false,
         true,
         {{2, "INTEGER", "1"}, {4, "INTEGER", "6"}, {10, "INTEGER", "4"}}},
        {false, "m2", {"tacacs", "local", "radius", ""}, {}, true, true, {}},
        {false,
         "m3",
         {"none", "other", "local", ""},
         {},
         false,
         false,
         {{2, "INTEGER", "8"}, {6, "INTEGER", "6"}, {10, "INTEGER", "4"}}},
        {false,
         "m4",
         {"radius", "server-group", "", ""},
         {"lost", "tacacs+"},
         false,
         false,
         {{2, "INTEGER", "4"},
          {4, "INTEGER", "5"},
          {5, "HEX", hexOf("tacacs+")},
          {10, "INTEGER", "4"}}},
        {true,
         "e1",
         {"tacacs-plus", "local-enable", "tacacs", ""},
         {},
         false,
         true,
         {{2, "INTEGER", "3"}, {4, "INTEGER", "7"}, {10, "INTEGER", "4"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A conditional needs one type, so the enable form is cast to QWidget&; pattern gives both
        // forms as TableDialog so the case can wait on isReady.
        QWidget& dialog = c.enableList ? static_cast<QWidget&>(*enable) : *login;
        auto* pattern = c.enableList ? static_cast<TableDialog*>(enable.get()) : login.get();
        ASSERT_TRUE(waitUntil([&] { return pattern->isReady(); }));
        // Counting the SETs first lets each case judge only its own writes.
        const size_t before = sets().size();
        prompts.shown.clear();
        // The answer is set before Add because the question is asked during the click.
        prompts.answer = c.answer;
        type(dialog, c.enableList ? "NameEdit" : "ListnameEdit", c.name);
        for (int k = 0; k < 4; ++k) {
            const int n = k + 1;
            chooseType(dialog,
                       c.enableList ? "Type" + std::to_string(n) + "ComboBox"
                                    : "ComboBoxType" + std::to_string(n),
                       c.types[k]);
            // A null group entry leaves that method's group field untouched.
            if (c.groups[k])
                type(dialog,
                     (c.enableList ? "ServerGroupEdit" + std::to_string(n)
                                   : "Server" + std::to_string(n) + "Edit")
                         .c_str(),
                     c.groups[k]);
        }
        click(dialog, "btnAdd");
        EXPECT_EQ(shownTexts(),
                  c.asked ? std::vector<std::string>{question} : std::vector<std::string>{});
        const std::string& table = c.enableList ? kEnable : kLogin;
        RecordedSet expected;
        // The expected write is one request holding the case's varbinds in order.
        for (const Sent& vb : c.sent)
            expected.push_back({at(table, vb.column, indexOf(c.name)), vb.type, vb.value});
        const auto recorded = setsSince(before);
        // An empty sent list means no request at all, as when Yes is answered.
        if (expected.empty()) {
            EXPECT_TRUE(recorded.empty());
        } else {
            ASSERT_EQ(recorded.size(), 1u);
            EXPECT_EQ(recorded[0], expected);
        }
    }
    // m1's column 6 still reads 9 and not radius's 4, because No stopped the write at local. m4's
    // column 4 reads the server-group value 5 sent above.
    EXPECT_EQ(get({at(kLogin, 6, indexOf("m1")), at(kLogin, 4, indexOf("m4"))}),
              (std::map<std::string, std::string>{{at(kLogin, 6, indexOf("m1")), "9"},
                                                  {at(kLogin, 4, indexOf("m4")), "5"}}));
}

// "default" can be edited, never deleted: not by Delete, and the switch refuses a destroy.
// A listed server-group method keeps its group when the row is chosen.
TEST_F(AaaDialogs, DefaultListIsEditedButNotDeleted) {
    auto dialog = opened<TLoginMethodListForm>();
    ASSERT_TRUE(waitUntil([&] { return dialog->isReady(); }));
    const std::string def = indexOf("default");
    ASSERT_TRUE(selectRow(*dialog, "ListView1", "default"));
    // Choosing default disables Delete and its name field, while Edit stays enabled.
    EXPECT_FALSE(child<QPushButton>(*dialog, "btnDelete")->isEnabled());
    EXPECT_TRUE(child<QPushButton>(*dialog, "btnEdit")->isEnabled());
    EXPECT_FALSE(child<QLineEdit>(*dialog, "ListnameEdit")->isEnabled());
    chooseType(*dialog, "ComboBoxType1", "tacacs");
    // Edit sends the changed first type and the status together in one request.
    click(*dialog, "btnEdit");
    ASSERT_EQ(sets().size(), 1u);
    EXPECT_EQ(sets()[0], (RecordedSet{{at(kLogin, 2, def), "INTEGER", "1"},
                                      {at(kLogin, 10, def), "INTEGER", "1"}}));

    // Set to destroy and sent by Edit, the switch keeps it.
    ASSERT_TRUE(waitUntil([&] { return dialog->isReady(); }));
    ASSERT_TRUE(selectRow(*dialog, "ListView1", "default"));
    // A destroy chosen in the row status goes out with Edit. The switch refuses it, the status bar
    // shows the error, and the status reads back 1.
    choose(*dialog, "RowComboBox", "destroy");
    click(*dialog, "btnEdit");
    ASSERT_EQ(sets().size(), 2u);
    EXPECT_EQ(sets()[1], (RecordedSet{{at(kLogin, 2, def), "INTEGER", "1"},
                                      {at(kLogin, 10, def), "INTEGER", "6"}}));
    EXPECT_TRUE(statusText(*dialog).contains("Inconsistent Value"))
        << statusText(*dialog).toStdString();
    EXPECT_EQ(get({at(kLogin, 10, def)}).at(at(kLogin, 10, def)), "1");

    // A server-group method shows its group, and an edit writes it back unchanged.
    ASSERT_TRUE(waitUntil([&] { return dialog->isReady(); }));
    // radius-only's first method is server-group, so its group field shows the group and is
    // enabled, while the second method's field is not.
    ASSERT_TRUE(selectRow(*dialog, "ListView1", "radius-only"));
    auto* group = child<QLineEdit>(*dialog, "Server1Edit");
    EXPECT_EQ(group->text(), "radius");
    EXPECT_TRUE(group->isEnabled());
    EXPECT_FALSE(child<QLineEdit>(*dialog, "Server2Edit")->isEnabled());
    // The row goes back as read: method 1's type and group, method 2's type, and the status.
    click(*dialog, "btnEdit");
    const std::string only = indexOf("radius-only");
    ASSERT_EQ(sets().size(), 3u);
    EXPECT_EQ(sets()[2], (RecordedSet{{at(kLogin, 2, only), "INTEGER", "5"},
                                      {at(kLogin, 3, only), "HEX", hexOf("radius")},
                                      {at(kLogin, 4, only), "INTEGER", "8"},
                                      {at(kLogin, 10, only), "INTEGER", "1"}}));

    // Choosing another type starts its group afresh.
    ASSERT_TRUE(waitUntil([&] { return dialog->isReady(); }));
    ASSERT_TRUE(selectRow(*dialog, "ListView1", "radius-only"));
    // Switching away from server-group clears and disables the group field; switching back only
    // enables it.
    chooseType(*dialog, "ComboBoxType1", "tacacs");
    EXPECT_TRUE(group->text().isEmpty());
    EXPECT_FALSE(group->isEnabled());
    chooseType(*dialog, "ComboBoxType1", "server-group");
    EXPECT_TRUE(group->isEnabled());

    // Another list is deleted with its first method type and the destroy.
    child<qsx::binding::ListView>(*dialog, "ListView1")->SelectRow(-1);
    ASSERT_TRUE(selectRow(*dialog, "ListView1", "tacacs-first"));
    // Delete sends the list's first method type with the destroy. Afterwards column 10 reads
    // noSuchInstance because the row is gone.
    click(*dialog, "btnDelete");
    const std::string first = indexOf("tacacs-first");
    ASSERT_EQ(sets().size(), 4u);
    EXPECT_EQ(sets()[3], (RecordedSet{{at(kLogin, 2, first), "INTEGER", "3"},
                                      {at(kLogin, 10, first), "INTEGER", "6"}}));
    EXPECT_EQ(get({at(kLogin, 10, first)}).at(at(kLogin, 10, first)), "noSuchInstance");
}

TEST_F(AaaDialogs, ServerInformationWritesWhatIsGiven) {
    auto dialog = opened<TServerInformationForm>();
    ASSERT_TRUE(waitUntil([&] { return dialog->isReady(); }));
    const struct {
        const char *ip, *protocol, *status, *message;
    } refused[] = {
        {"", "radius", "createAndGo", "Server IP must be set."},
        {"10.1.1.1", "", "createAndGo", "Protocol must be set."},
        {"10.90.90.11", "radius", "createAndGo",
         "Has already a record with the same Server IP and Protocol. Please Change Server IP or "
         "Protocol."},
        {"10.1.1.1", "radius", "active", "Row State must be createAndGo."},
    };
    // All three fields are retyped on each pass, so no case inherits the previous one's values.
    for (const auto& c : refused) {
        prompts.shown.clear();
        type(*dialog, "IPEdit", c.ip);
        choose(*dialog, "ProtocolComboBox", c.protocol);
        choose(*dialog, "RowComboBox", c.status);
        click(*dialog, "btnAdd");
        EXPECT_EQ(shownTexts(), std::vector<std::string>{c.message});
    }
    EXPECT_TRUE(sets().empty());

    // The port and the retries left empty keep the switch's defaults.
    const std::string added = "10.1.1.1.3";
    type(*dialog, "IPEdit", "10.1.1.1");
    choose(*dialog, "ProtocolComboBox", "tacacs-plus");
    choose(*dialog, "RowComboBox", "createAndGo");
    type(*dialog, "KeyEdit", "s3cret");
    type(*dialog, "TimeoutEdit", "9");
    // Add sends only the key, the timeout and the status. The port read back afterwards is 49,
    // which the dialog never sent.
    click(*dialog, "btnAdd");
    ASSERT_EQ(sets().size(), 1u);
    EXPECT_EQ(sets()[0], (RecordedSet{{at(kServers, 4, added), "HEX", hexOf("s3cret")},
                                      {at(kServers, 5, added), "INTEGER", "9"},
                                      {at(kServers, 7, added), "INTEGER", "4"}}));
    EXPECT_EQ(get({at(kServers, 3, added)}).at(at(kServers, 3, added)), "49");

    // Edit: a key emptied stays as it is, and no status goes out.
    ASSERT_TRUE(waitUntil([&] { return dialog->isReady(); }));
    ASSERT_TRUE(selectRow(*dialog, "ListView1", "10.90.90.31"));
    EXPECT_FALSE(child<QComboBox>(*dialog, "ProtocolComboBox")->isEnabled());
    // An emptied key is left out of the Edit, so the key read back is still the listed one; the
    // protocol cannot be changed on edit.
    type(*dialog, "KeyEdit", "");
    type(*dialog, "RetryCEdit", "4");
    click(*dialog, "btnEdit");
    const std::string listed = "10.90.90.31.3";
    ASSERT_EQ(sets().size(), 2u);
    // Edit sends the port, timeout and retries as the row now shows them, with nothing in the
    // status column 7.
    EXPECT_EQ(sets()[1], (RecordedSet{{at(kServers, 3, listed), "INTEGER", "49"},
                                      {at(kServers, 5, listed), "INTEGER", "5"},
                                      {at(kServers, 6, listed), "INTEGER", "4"}}));
    EXPECT_EQ(get({at(kServers, 4, listed)}).at(at(kServers, 4, listed)), "tacplus-key");

    ASSERT_TRUE(waitUntil([&] { return dialog->isReady(); }));
    ASSERT_TRUE(selectRow(*dialog, "ListView1", "10.1.1.1"));
    // Delete sends column 7 alone, for the row that Add created.
    click(*dialog, "btnDelete");
    ASSERT_EQ(sets().size(), 3u);
    EXPECT_EQ(sets()[2], (RecordedSet{{at(kServers, 7, added), "INTEGER", "6"}}));
}

TEST_F(AaaDialogs, ServerControlAddsAndTakesOutAServer) {
    auto dialog = opened<TAAASrvCtrlForm>();
    // The operation list starts hidden.
    EXPECT_TRUE(child<QWidget>(*dialog, "lvOper")->isHidden());
    const struct {
        const char *group, *ip, *protocol, *operation, *message;
    } refused[] = {
        {"", "10.90.90.99", "radius", "add", "Please input Server Group Name."},
        {"radius", "", "radius", "add", "Please input Server IP Address."},
        {"radius", "10.90.90.99", "", "add", "Please choose Server Authentication Protocol."},
        {"radius", "10.90.90.99", "radius", "", "Please choose Operate."},
    };
    // Each case leaves one field empty and must get that field's message alone.
    for (const auto& c : refused) {
        prompts.shown.clear();
        type(*dialog, "edtSrvGrpName", c.group);
        type(*dialog, "edtSrvIP", c.ip);
        choose(*dialog, "cbxAuthPtcl", c.protocol);
        choose(*dialog, "cbxOper", c.operation);
        click(*dialog, "btnSet");
        EXPECT_EQ(shownTexts(), std::vector<std::string>{c.message});
    }
    EXPECT_TRUE(sets().empty());
    // After the loop the fields still hold the last case's group, address and protocol, so only
    // the operation is chosen next. The row index is the group's index, then the address, then .4.
    const std::string row = at(kGroups, 4, indexOf("radius") + ".10.90.90.99.4");
    for (const char* operation : {"add", "delete"}) {
        choose(*dialog, "cbxOper", operation);
        click(*dialog, "btnSet");
    }
    // add and delete write 1 and 2 to the same column, each in its own request, and the entry then
    // reads as gone.
    EXPECT_EQ(sets(), (std::vector<RecordedSet>{{{row, "INTEGER", "1"}}, {{row, "INTEGER", "2"}}}));
    EXPECT_EQ(get({row}).at(row), "noSuchInstance");
}

// The key column of the dedicated dialogs is as secret as the generic tables': masked in Copy
// and in CSV, never searched by the filter, never ordering the rows by the keys.
TEST_F(AaaDialogs, KeyColumnsAreSecretWhereverTheRowsGo) {
    const struct {
        // Each dialog is opened by a lambda, so it is built fresh in its own pass and destroyed at
        // the end of that pass.
        std::function<std::unique_ptr<TableDialog>()> open;
        int column;
        QString key;
    } cases[] = {
        {[] { return std::unique_ptr<TableDialog>(opened<TRadiusServerForm>()); }, kRadiusKey,
         "radius-key"},
        {[] { return std::unique_ptr<TableDialog>(opened<TServerInformationForm>()); }, kServerKey,
         "tacplus-key"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key.toStdString());
        auto dialog = c.open();
        auto* view = child<qsx::binding::ListView>(*dialog, "ListView1");
        ASSERT_TRUE(
            waitUntil([&] { return view->ShownRows().size() == size_t(view->RowCount()); }));
        // The key must be in the table, or the masking checks below would pass without testing
        // anything.
        ASSERT_GT(rowOf(view, c.key, c.column), -1);

        view->setFocus();
        // Ctrl+C with focus on the list copies its rows to the clipboard.
        QTest::keyClick(view, Qt::Key_C, Qt::ControlModifier);
        const QString copied = QApplication::clipboard()->text();
        const QString csv = qsx::binding::CsvText(qsx::binding::TableRows(*view, false));
        for (const QString& text : {copied, csv}) {
            EXPECT_FALSE(text.contains(c.key)) << text.toStdString();
            EXPECT_TRUE(text.contains("********")) << text.toStdString();
        }

        // Sorting on the key column in either direction must leave the rows in the order read, so
        // their order reveals nothing about the keys.
        const std::vector<int> asRead = view->ShownRows();
        for (Qt::SortOrder order : {Qt::AscendingOrder, Qt::DescendingOrder}) {
            view->sortByColumn(c.column, order);
            EXPECT_EQ(view->ShownRows(), asRead);
        }
        // chopped(2) drops the last two characters, turning radius-key into radius-k. No row may
        // match, and the filter is cleared for the next case.
        view->SetFilterText(c.key.chopped(2));  // the first letters of the key
        EXPECT_TRUE(view->ShownRows().empty());
        view->SetFilterText("");
    }
}

class RadiusServers : public AaaDialogs {
protected:
    void SetUp() override {
        AaaDialogs::SetUp();
        // Every test of this fixture starts with the list loaded and its edit sub-dialog found
        // among the list's children; that one editor is shown and hidden again and again.
        list = opened<TRadiusServerForm>();
        ASSERT_TRUE(waitUntil([&] { return list->isReady(); }));
        editor = list->findChild<TRadiusServerEditForm*>();
        ASSERT_NE(editor, nullptr);
    }
    // The sub-dialog as Add or Edit opens it.
    void open(TRadiusServerEditForm::Mode mode) {
        editor->mode = mode;
        editor->show();
    }

    std::unique_ptr<TRadiusServerForm> list;
    TRadiusServerEditForm* editor = nullptr;
};

// A new server goes in two requests: its index and status, then active with the values that
// differ from the defaults.
TEST_F(RadiusServers, AddSendsTwoRequests) {
    open(TRadiusServerEditForm::Add);
    EXPECT_TRUE(child<QComboBox>(*editor, "IndexComboBox")->isEnabled());
    EXPECT_EQ(child<QComboBox>(*editor, "StatusComboBox")->currentText(), "createAndGo");
    choose(*editor, "IndexComboBox", "RadiusServerIndex-2");
    click(*editor, "btnSet");
    EXPECT_FALSE(editor->isVisible());
    EXPECT_EQ(sets(), (std::vector<RecordedSet>{{{at(kRadius, 6, "2"), "INTEGER", "4"}},
                                                {{at(kRadius, 6, "2"), "INTEGER", "1"}}}));
    EXPECT_EQ(get({at(kRadius, 2, "2"), at(kRadius, 4, "2")}),
              (std::map<std::string, std::string>{{at(kRadius, 2, "2"), "0.0.0.0"},
                                                  {at(kRadius, 4, "2"), "1812"}}));

    ASSERT_TRUE(waitUntil([&] { return list->isReady(); }));
    open(TRadiusServerEditForm::Add);
    choose(*editor, "IndexComboBox", "RadiusServerIndex-3");
    type(*editor, "IpEdit", "10.90.90.13");
    type(*editor, "KeyEdit", "k3y");
    // 1812 equals the default port, so column 4 stays out of the second request, while 1646 goes
    // as Gauge32.
    type(*editor, "PortIndexEdit", "1812");
    type(*editor, "AccountPortEdit", "1646");
    click(*editor, "btnSet");
    ASSERT_EQ(sets().size(), 4u);
    EXPECT_EQ(sets()[2], (RecordedSet{{at(kRadius, 6, "3"), "INTEGER", "4"}}));
    EXPECT_EQ(sets()[3], (RecordedSet{{at(kRadius, 2, "3"), "IpAddress", "10.90.90.13"},
                                      {at(kRadius, 3, "3"), "HEX", hexOf("k3y")},
                                      {at(kRadius, 5, "3"), "Gauge32", "1646"},
                                      {at(kRadius, 6, "3"), "INTEGER", "1"}}));

    // Edit: the fields given, the row's index and its status; Delete: the destroy alone.
    ASSERT_TRUE(waitUntil([&] { return list->isReady(); }));
    ASSERT_TRUE(selectRow(*list, "ListView1", "RadiusServerIndex-3"));
    // Edit of row 3 shows the stored key and keeps the index fixed. It sends every column from 2
    // to 6, changed or not.
    open(TRadiusServerEditForm::Edit);
    EXPECT_FALSE(child<QComboBox>(*editor, "IndexComboBox")->isEnabled());
    EXPECT_EQ(child<QLineEdit>(*editor, "KeyEdit")->text(), "k3y");
    type(*editor, "AccountPortEdit", "1813");
    click(*editor, "btnSet");
    ASSERT_EQ(sets().size(), 5u);
    EXPECT_EQ(oidsOf(sets()[4]), (std::vector<std::string>{at(kRadius, 2, "3"), at(kRadius, 3, "3"),
                                                           at(kRadius, 4, "3"), at(kRadius, 5, "3"),
                                                           at(kRadius, 6, "3")}));
    ASSERT_TRUE(waitUntil([&] { return list->isReady(); }));
    ASSERT_TRUE(selectRow(*list, "ListView1", "RadiusServerIndex-2"));
    // Delete is pressed on the list, not on the editor.
    click(*list, "btnDelete");
    ASSERT_EQ(sets().size(), 6u);
    EXPECT_EQ(sets()[5], (RecordedSet{{at(kRadius, 6, "2"), "INTEGER", "6"}}));
}

// A write the switch refuses (the server went away meanwhile) closes the editor all the same;
// the memo says why.
TEST_F(RadiusServers, EditClosesAfterARefusedWrite) {
    ASSERT_TRUE(selectRow(*list, "ListView1", "RadiusServerIndex-1"));
    // A direct snmpset destroys the row before the editor writes; the simulator records it as the
    // first SET.
    snmpset({at(kRadius, 6, "1"), "i", "6"});
    open(TRadiusServerEditForm::Edit);
    type(*editor, "AccountPortEdit", "1646");
    click(*editor, "btnSet");
    // The refused write closes the editor with no prompt, and the failure goes to the list's memo
    // instead.
    EXPECT_FALSE(editor->isVisible());
    EXPECT_EQ(sets().size(), 2u);  // the destroy, then the dialog's write
    EXPECT_TRUE(shownTexts().empty());
    const QString memo = child<QPlainTextEdit>(*list, "Memo1")->toPlainText();
    EXPECT_TRUE(memo.contains("Set:")) << memo.toStdString();
}

// The server is created, but the write of its values times out (the switch leaves that SET
// and its one retry unanswered): the editor says what the switch now holds and stays open,
// and its next Set sends the values alone.
TEST_F(AaaDialogs, RadiusAddStoppedHalfwaySaysSoAndSendsTheValuesAgain) {
    sim.stop();
    // The simulator is restarted so that its second and third SETs get no reply.
    startSim({"--drop-sets", "2,3"});
    auto list = opened<TRadiusServerForm>();
    ASSERT_TRUE(waitUntil([&] { return list->isReady(); }));
    auto* editor = list->findChild<TRadiusServerEditForm*>();
    editor->mode = TRadiusServerEditForm::Add;
    editor->show();
    choose(*editor, "IndexComboBox", "RadiusServerIndex-3");
    type(*editor, "IpEdit", "10.90.90.13");
    type(*editor, "KeyEdit", "k3y");
    click(*editor, "btnSet");
    const std::string half = "RADIUS server 3 was created without its values.";
    // The editor stays open with its index locked, and both the prompt and the memo report the
    // half-done Add.
    EXPECT_TRUE(editor->isVisible());
    EXPECT_FALSE(child<QComboBox>(*editor, "IndexComboBox")->isEnabled());
    EXPECT_EQ(shownTexts(), std::vector<std::string>{half + " Set sends them again."});
    const QString memo = child<QPlainTextEdit>(*list, "Memo1")->toPlainText();
    EXPECT_TRUE(memo.contains(QString::fromStdString(half))) << memo.toStdString();
    const RecordedSet values = {{at(kRadius, 2, "3"), "IpAddress", "10.90.90.13"},
                                {at(kRadius, 3, "3"), "HEX", hexOf("k3y")},
                                {at(kRadius, 6, "3"), "INTEGER", "1"}};
    // Three SETs reached the switch: the create, the values and their unanswered retry. The
    // address still reads the default.
    ASSERT_EQ(sets().size(), 3u);
    EXPECT_EQ(sets()[0], (RecordedSet{{at(kRadius, 6, "3"), "INTEGER", "4"}}));
    EXPECT_EQ(sets()[1], values);
    EXPECT_EQ(get({at(kRadius, 2, "3")}).at(at(kRadius, 2, "3")), "0.0.0.0");

    ASSERT_TRUE(waitUntil([&] { return list->isReady(); }));
    prompts.shown.clear();
    // The next Set skips the create, resends the same values as one request, and closes the
    // editor.
    click(*editor, "btnSet");
    EXPECT_TRUE(shownTexts().empty());
    EXPECT_FALSE(editor->isVisible());
    ASSERT_EQ(sets().size(), 4u);
    EXPECT_EQ(sets()[3], values);
    EXPECT_EQ(get({at(kRadius, 2, "3")}).at(at(kRadius, 2, "3")), "10.90.90.13");
}

TEST_F(RadiusServers, AddRefusesAddressesAndServersTwice) {
    // The last case reuses an address and key that are already listed.
    const struct {
        const char *index, *ip, *key, *message;
    } cases[] = {
        {"RadiusServerIndex-1", "", "", "Index is already exist!"},
        {"", "", "", "Index is needed!"},
        {"RadiusServerIndex-2", "230.1.1.1", "", "Ip address can not in class d"},
        {"RadiusServerIndex-2", "241.1.1.1", "", "Ip address can not in class e"},
        {"RadiusServerIndex-2", "127.0.0.1", "", "you can't input ip address like 127.*.*.*"},
        {"RadiusServerIndex-2", "255.255.255.255", "", "you can't input this ip address"},
        {"RadiusServerIndex-2", "1.2.3", "", "Please input a valid ip!"},
        {"RadiusServerIndex-2", "10.90.90.11", "radius-key", "the variable is already exist"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        // Each case must show its one message, keep the editor open and send nothing.
        open(TRadiusServerEditForm::Add);
        prompts.shown.clear();
        choose(*editor, "IndexComboBox", c.index);
        type(*editor, "IpEdit", c.ip);
        type(*editor, "KeyEdit", c.key);
        click(*editor, "btnSet");
        EXPECT_EQ(shownTexts(), std::vector<std::string>{c.message});
        EXPECT_TRUE(editor->isVisible());
        // The editor is hidden so that the next pass opens it afresh.
        editor->hide();
    }
    EXPECT_TRUE(sets().empty());
}

// A key is typed masked (shown on request), listed masked, written as typed, and no line the
// dialogs report, no message and nothing on standard error ever holds it, a failed write's
// included.
TEST_F(RadiusServers, KeysAreNeverShownOrReported) {
    const std::string key = "Zq7-radius-k3y";
    // Standard error is captured from the start, so everything written to it during the test is
    // checked at the end.
    testing::internal::CaptureStderr();
    std::vector<std::string> lines;

    open(TRadiusServerEditForm::Add);
    auto* keyEdit = child<QLineEdit>(*editor, "KeyEdit");
    auto* show = child<QCheckBox>(*editor, "chkShowKey");
    EXPECT_EQ(keyEdit->echoMode(), QLineEdit::Password);
    // The checkbox switches the key's echo to plain text.
    show->click();
    EXPECT_EQ(keyEdit->echoMode(), QLineEdit::Normal);
    choose(*editor, "IndexComboBox", "RadiusServerIndex-2");
    type(*editor, "IpEdit", "10.90.90.12");
    type(*editor, "KeyEdit", QString::fromStdString(key));
    click(*editor, "btnSet");
    ASSERT_EQ(sets().size(), 2u);
    // The second varbind of the second request carries the key as typed, in hex.
    EXPECT_EQ(sets()[1][1], (RecordedVarbind{at(kRadius, 3, "2"), "HEX", hexOf(key)}));
    ASSERT_TRUE(waitUntil([&] { return list->isReady(); }));
    EXPECT_EQ(shownCell(*list, "RadiusServerIndex-2", kRadiusKey), "********");

    auto servers = opened<TServerInformationForm>();
    ASSERT_TRUE(waitUntil([&] { return servers->isReady(); }));
    EXPECT_EQ(shownCell(*servers, "10.90.90.11", kServerKey), "********");
    type(*servers, "IPEdit", "10.1.1.2");
    choose(*servers, "ProtocolComboBox", "radius");
    type(*servers, "KeyEdit", QString::fromStdString(key));
    click(*servers, "btnAdd");
    // Status lines, the memo, captured standard error and prompt texts are gathered into lines and
    // checked for the key at the end.
    lines.push_back(statusText(*servers).toStdString());
    ASSERT_EQ(sets().size(), 3u);
    ASSERT_TRUE(waitUntil([&] { return servers->isReady(); }));
    ASSERT_TRUE(selectRow(*servers, "ListView1", "10.1.1.2"));
    auto* serverKey = child<QLineEdit>(*servers, "KeyEdit");
    // Choosing the row fills the key as typed but masked. Showing it lasts only until another row
    // is chosen.
    EXPECT_EQ(serverKey->text().toStdString(), key);
    EXPECT_EQ(serverKey->echoMode(), QLineEdit::Password);
    child<QCheckBox>(*servers, "chkShowKey")->click();
    EXPECT_EQ(serverKey->echoMode(), QLineEdit::Normal);
    ASSERT_TRUE(selectRow(*servers, "ListView1", "10.90.90.11"));
    EXPECT_EQ(serverKey->echoMode(), QLineEdit::Password);

    // With the switch gone, each write fails and says so.
    sim.stop();
    // With the simulator stopped, the server Edit times out and the editor's Set fails, so the
    // failure reports are checked too.
    ASSERT_TRUE(selectRow(*servers, "ListView1", "10.1.1.2"));
    click(*servers, "btnEdit");
    lines.push_back(statusText(*servers).toStdString());
    EXPECT_NE(lines.back().find("timed out"), std::string::npos) << lines.back();
    ASSERT_TRUE(selectRow(*list, "ListView1", "RadiusServerIndex-2"));
    open(TRadiusServerEditForm::Edit);
    click(*editor, "btnSet");
    const std::string memo = child<QPlainTextEdit>(*list, "Memo1")->toPlainText().toStdString();
    EXPECT_NE(memo.find("Set:"), std::string::npos) << memo;
    lines.push_back(memo);
    lines.push_back(testing::internal::GetCapturedStderr());
    for (const auto& text : shownTexts())
        lines.push_back(text);
    // The key must appear in none of the gathered lines.
    for (const auto& line : lines)
        EXPECT_EQ(line.find(key), std::string::npos) << line;
}

}  // namespace
}  // namespace qsxtest
