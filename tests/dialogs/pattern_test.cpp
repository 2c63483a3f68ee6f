// The dialog pattern on small dialogs of its shapes over the simulated switch's protocol VLAN
// table: Delete's refusals, a failing write in an edit sub-dialog, closing during a walk, the
// large-fonts size, the detail poll of a master-detail dialog, and opening by class name.
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include "binding/list_view.h"
#include "binding/request2edits.h"
#include "catalog/option_lists.h"
#include "dialogs/dialog_factory.h"
#include "dialogs/pattern/edit_sub_dialog.h"
#include "dialogs/pattern/master_detail.h"
#include "dialogs/pattern/table_dialog.h"
#include "snmp/vendor_oid.h"
#include "tests/dialogs/dialog_fixture.h"

using namespace qsx::snmp;
using namespace qsx::binding;
using namespace qsx::catalog;
using namespace qsx::dialogs;

namespace qsxtest {
namespace {

const std::string kRows = ExpandVendorOid("vendorMib.12.16.1.1.1");

// Protocol VLANs: the key, the name and the row status.
const NxSNMPVarDesc kColumns[] = {
    {"vendorMib.12.16.1.1.1.1", "VLAN ID", syn_integer, acc_notaccess},
    {"vendorMib.12.16.1.1.1.2", "Name", syn_displaystr, acc_readwrite},
    {"vendorMib.12.16.1.1.1.4", "Advertisement", syn_integer, acc_readwrite, &ED},
    {"vendorMib.12.16.1.1.1.7", "Row Status", syn_integer, acc_readwrite, &RS},
    {},
};
enum { kId, kName, kAdvertisement, kStatus };
const VarTable kProtocols{"protocols", kColumns, MVT_UMV, 1};

QPushButton* addButton(QWidget* dialog, QLayout* layout, const char* name) {
    auto* b = new QPushButton(name, dialog);
    b->setObjectName(name);
    layout->addWidget(b);
    return b;
}

class RowEditor;

// A table dialog with an edit sub-dialog, built in code as a form would build it.
class ProtocolTable : public TableDialog {
public:
    ProtocolTable() : TableDialog(nullptr) {
        auto* layout = new QVBoxLayout(this);
        listView = new ListView(this);
        memo = new QPlainTextEdit(this);
        status = new QComboBox(this);
        layout->addWidget(listView);
        layout->addWidget(status);
        layout->addWidget(memo);
        for (const char* name : {"btnRefresh", "btnEdit", "btnAdd", "btnDelete", "btnClose"})
            addButton(this, layout, name);
        resize(400, 250);
        setMessageTarget(memo);
        setupTable(listView, kProtocols);
        table->BindComboBox(kStatus, status);
        makeEditor();
        finishCreation();
        readTable();
    }
    bool idle() const { return ready && !tableBusy(); }
    // Its buttons stay enabled, so that the handlers' own refusals show.
    void shapeButtons() override {}

    // The default removal: the key and the remove value only.
    void onDelete() override {
        RowRemoval removal{status, &RS};
        removal.stopWalk = stopWalk;
        removeSelected(removal);
    }
    bool stopWalk = false;  // the continue-flag variant of Delete
    void onEdit() override;
    void onAdd() override;

    void makeEditor();
    ListView* listView;
    QPlainTextEdit* memo;
    QComboBox* status;
    RowEditor* editor = nullptr;
    int tableReads = 0;

protected:
    void tableRead() override { ++tableReads; }
};

// The edit sub-dialog: the key and the name; the advertisement, which it does not show, stays
// out of its writes.
class RowEditor : public EditSubDialog {
public:
    explicit RowEditor(ProtocolTable* list) : EditSubDialog(list) {
        auto* layout = new QVBoxLayout(this);
        id = new QLineEdit(this);
        name = new QLineEdit(this);
        layout->addWidget(id);
        layout->addWidget(name);
        addButton(this, layout, "btnSet");
        keyEdits = {id};
        valueEdits = {name};
        statusCombo = list->status;
        statusList = &RS;
        rowBinding()->BindFormatted(kId, "%i", {id});
        rowBinding()->BindFormatted(kName, "%s", {name});
        finishCreation();
    }
    QLineEdit* id;
    QLineEdit* name;

protected:
    void leaveOut(AccessGuard& access) override { access.Exclude(kAdvertisement); }
};

void ProtocolTable::makeEditor() {
    editor = new RowEditor(this);
}

void ProtocolTable::onEdit() {
    editInSubDialog(*editor);
}

void ProtocolTable::onAdd() {
    addInSubDialog(*editor);
}

std::vector<uint32_t> accessOf(const NxSNMPVarList& list) {
    std::vector<uint32_t> access;
    for (int i = 0; i < list.Count(); ++i)
        access.push_back(list.Item(i).access);
    return access;
}

class PatternTest : public DialogTest {};

TEST_F(PatternTest, DeleteRefusesWithoutRowAndDuringWalk) {
    ASSERT_NO_FATAL_FAILURE(startSim({"--delay-ms", "150"}));
    ProtocolTable dialog;
    // The walk is under way: a row has arrived, the rest has not.
    ASSERT_TRUE(waitUntil([&] { return dialog.listView->RowCount() >= 1; }));
    ASSERT_TRUE(dialog.tableBusy());
    auto* remove = dialog.findChild<QPushButton*>("btnDelete");
    remove->click();
    dialog.listView->SelectRow(0);
    remove->click();
    EXPECT_EQ(shownTexts(),
              (std::vector<std::string>{"Choose the item first.", "Get data not complete"}));
    ASSERT_TRUE(waitUntil([&] { return dialog.idle(); }));
    EXPECT_TRUE(sets().empty());

    // Idle with a row: the question names it and Enter keeps it; No sends nothing.
    prompts.shown.clear();
    prompts.answer = false;
    dialog.listView->SelectRow(0);
    remove->click();
    ASSERT_EQ(shownTexts(),
              (std::vector<std::string>{"Are you sure to delete it?\n\nVLAN ID: 100"}));
    EXPECT_EQ(prompts.shown[0].preset, qsx::platform::DefaultAnswer::No);
    EXPECT_TRUE(sets().empty());

    // Yes: the remove value goes out with the key, without the excluded columns.
    prompts.answer = true;
    remove->click();
    ASSERT_EQ(sets().size(), 1u);
    EXPECT_EQ(sets()[0], (RecordedSet{{kRows + ".7.100", "INTEGER", "6"}}));
    EXPECT_EQ(accessOf(dialog.tableBinding()->Request.varList),
              (std::vector<uint32_t>{acc_notaccess, acc_readwrite, acc_readwrite, acc_readwrite}));
    ASSERT_TRUE(waitUntil([&] { return dialog.idle(); }));
    EXPECT_EQ(dialog.listView->RowCount(), 2);
}

TEST_F(PatternTest, DeleteMayStopTheWalkAndWaitForIt) {
    ASSERT_NO_FATAL_FAILURE(startSim({"--delay-ms", "150"}));
    ProtocolTable dialog;
    dialog.stopWalk = true;
    ASSERT_TRUE(waitUntil([&] { return dialog.listView->RowCount() >= 1; }));
    ASSERT_TRUE(dialog.tableBusy());
    dialog.listView->SelectRow(0);
    dialog.findChild<QPushButton*>("btnDelete")->click();
    EXPECT_EQ(shownTexts(),
              (std::vector<std::string>{"Are you sure to delete it?\n\nVLAN ID: 100"}));
    ASSERT_EQ(sets().size(), 1u);
    EXPECT_EQ(sets()[0], (RecordedSet{{kRows + ".7.100", "INTEGER", "6"}}));
    ASSERT_TRUE(waitUntil([&] { return dialog.idle(); }));
    EXPECT_EQ(dialog.listView->RowCount(), 2);
}

TEST_F(PatternTest, FailingSubDialogSetLeavesEveryAccessAsItWas) {
    ASSERT_NO_FATAL_FAILURE(startSim());
    ProtocolTable dialog;
    ASSERT_TRUE(waitUntil([&] { return dialog.idle(); }));
    NxSNMPVarList& list = dialog.tableBinding()->Request.varList;
    list.Item(kAdvertisement).access = acc_readwrite | acc_hidden;  // not the default, to see it
    const auto before = accessOf(list);

    dialog.listView->SelectRow(1);
    RowEditor& editor = *dialog.editor;
    editor.mode = EditSubDialog::Edit;
    editor.show();
    EXPECT_FALSE(editor.id->isEnabled());
    // The agent refuses names longer than 32 characters.
    editor.name->setText(QString(40, 'x'));
    const int reads = dialog.tableReads;
    editor.findChild<QPushButton*>("btnSet")->click();
    EXPECT_EQ(accessOf(list), before);
    EXPECT_TRUE(editor.isVisible());  // still open: the user may correct the name
    EXPECT_EQ(dialog.tableReads, reads);
    EXPECT_TRUE(dialog.memo->toPlainText().endsWith("Wrong Length! (Name)"))
        << dialog.memo->toPlainText().toStdString();
    const auto refused = sets();
    ASSERT_EQ(refused.size(), 1u);
    for (const auto& vb : refused[0])
        EXPECT_NE(vb.oid, kRows + ".4.200");  // the advertisement stayed out

    // A name the agent takes: written, the table read again, the sub-dialog closed.
    editor.name->setText("renamed");
    editor.findChild<QPushButton*>("btnSet")->click();
    EXPECT_EQ(accessOf(list), before);
    EXPECT_FALSE(editor.isVisible());
    ASSERT_TRUE(waitUntil([&] { return dialog.idle(); }));
    EXPECT_EQ(dialog.listView->Text(1, 1), "renamed");
}

TEST_F(PatternTest, AddOpensTheSubDialogEmptiedWithTheCreateEntry) {
    ASSERT_NO_FATAL_FAILURE(startSim());
    ProtocolTable dialog;
    dialog.setWindowTitle("Protocols: 127.0.0.1");
    ASSERT_TRUE(waitUntil([&] { return dialog.idle(); }));
    RowEditor& editor = *dialog.editor;
    editor.id->setText("7");
    editor.name->setText("old");
    QString caption;
    QTimer::singleShot(0, [&] {
        ASSERT_EQ(QApplication::activeModalWidget(), &editor);
        caption = editor.windowTitle();
        EXPECT_TRUE(editor.id->isEnabled());
        EXPECT_TRUE(editor.id->text().isEmpty());
        EXPECT_TRUE(editor.name->text().isEmpty());
        EXPECT_EQ(dialog.status->currentText(), "createAndGo");
        EXPECT_FALSE(dialog.status->isEnabled());
        editor.id->setText("400");
        editor.name->setText("new");
        editor.findChild<QPushButton*>("btnSet")->click();
    });
    dialog.findChild<QPushButton*>("btnAdd")->click();
    EXPECT_EQ(caption, "Protocols: 127.0.0.1 (Add)");
    EXPECT_FALSE(editor.isVisible());
    ASSERT_EQ(sets().size(), 1u);
    EXPECT_EQ(sets()[0], (RecordedSet{{kRows + ".2.400", "HEX", "6E6577"},
                                      {kRows + ".7.400", "INTEGER", "4"}}));
    ASSERT_TRUE(waitUntil([&] { return dialog.idle(); }));
    EXPECT_EQ(dialog.listView->RowCount(), 4);
}

TEST_F(PatternTest, ClosingDuringWalkReleasesTheBindingLater) {
    ASSERT_NO_FATAL_FAILURE(startSim({"--delay-ms", "150"}));
    auto* dialog = new ProtocolTable;
    ASSERT_TRUE(waitUntil([&] { return dialog->listView->RowCount() >= 1; }));
    ASSERT_TRUE(dialog->tableBusy());
    delete dialog;  // nothing waits here
    EXPECT_EQ(NxSNMPRequest2Controls::ClosingCount(), 1);
    // The exchange under way ends; the binding goes without touching the dialog.
    EXPECT_TRUE(waitUntil([] { return NxSNMPRequest2Controls::ClosingCount() == 0; }));
}

// A table dialog that adds to the button rule: the table's own rule still holds.
class OwnButtons : public TableDialog {
public:
    OwnButtons() : TableDialog(nullptr) {
        auto* layout = new QVBoxLayout(this);
        listView = new ListView(this);
        layout->addWidget(listView);
        for (const char* name : {"btnRefresh", "btnEdit", "btnDelete", "btnClose"})
            addButton(this, layout, name);
        setupTable(listView, kProtocols);
        readTable();
    }
    void dialogButtons() override { ++calls; }
    ListView* listView;
    int calls = 0;
};

TEST_F(PatternTest, TheTableRuleHoldsBesideADialogsOwnButtons) {
    ASSERT_NO_FATAL_FAILURE(startSim({"--delay-ms", "100"}));
    OwnButtons dialog;
    dialog.show();  // finished on first show: wired, the rule applied
    auto* edit = dialog.findChild<QPushButton*>("btnEdit");
    auto* remove = dialog.findChild<QPushButton*>("btnDelete");
    EXPECT_GT(dialog.calls, 0);
    EXPECT_FALSE(edit->isEnabled() || remove->isEnabled());
    ASSERT_TRUE(waitUntil([&] { return dialog.listView->RowCount() >= 1; }));
    dialog.listView->SelectRow(0);
    EXPECT_FALSE(edit->isEnabled());  // the walk has not ended
    EXPECT_TRUE(remove->isEnabled());
    ASSERT_TRUE(waitUntil([&] { return dialog.isReady(); }));
    dialog.listView->SelectRow(0);
    EXPECT_TRUE(edit->isEnabled());
}

class Plain : public DedicatedDialog {
public:
    Plain() : DedicatedDialog(nullptr) {
        resize(400, 250);
        finishCreation();
    }
};

TEST_F(PatternTest, LargeFontsEnlargeTheDesignedSize) {
    EXPECT_EQ(Plain().size(), QSize(400, 250));
    qsx::generic::AppState().largeFonts = true;
    qsx::generic::AppState().scale = 1.25f;
    EXPECT_EQ(Plain().size(), QSize(500, 312));
}

// Ports with their PVID as the detail of the selected port.
const NxSNMPVarDesc kPorts[] = {
    {"1.3.6.1.2.1.17.1.4.1.1", "Port Number", syn_integer, acc_readonly},
    {},
};
const NxSNMPVarDesc kPvid[] = {
    {"1.3.6.1.2.1.17.7.1.4.5.1.1", "Port VLAN ID", syn_guage, acc_readonly},
    {},
};
const VarTable kPortTable{"ports", kPorts, MVT_FMV, 1};
const VarTable kPvidDetail{"PVID", kPvid, MVT_SV, 0};

class PortDetail : public TableDialog {
public:
    PortDetail() : TableDialog(nullptr) {
        auto* layout = new QVBoxLayout(this);
        listView = new ListView(this);
        interval = new QComboBox(this);
        pvid = new QLabel(this);
        memo = new QPlainTextEdit(this);
        layout->addWidget(listView);
        layout->addWidget(interval);
        layout->addWidget(pvid);
        layout->addWidget(memo);
        setupTable(listView, kPortTable);
        NxSNMPRequest2Edits* detail = addBinding(kPvidDetail);
        detail->BindControl(0, pvid);
        poller = new DetailPoller(*this, *detail, kPvidDetail, *interval, memo);
        finishCreation();
        readTable();
    }
    void rowSelected(int row) override { poller->rowClicked(view->Text(row, 0).toStdString()); }

    ListView* listView;
    QComboBox* interval;
    QLabel* pvid;
    QPlainTextEdit* memo;
    DetailPoller* poller;
};

TEST_F(PatternTest, DetailOfTheSelectedRowIsReadAndPolled) {
    ASSERT_NO_FATAL_FAILURE(startSim());
    PortDetail dialog;
    ASSERT_TRUE(waitUntil([&] { return dialog.isReady(); }));
    QStringList items;
    for (int i = 0; i < dialog.interval->count(); ++i)
        items << dialog.interval->itemText(i);
    EXPECT_EQ(items, (QStringList{"none", "2s", "5s", "10s", "30s", "1m"}));

    // Port 5 (the fifth row): its PVID is read at once and polled every 5 seconds.
    ASSERT_TRUE(
        sim.run("snmpset", kV2cWrite, {"1.3.6.1.2.1.17.7.1.4.5.1.1.5", "u", "100"}).exitCode == 0);
    dialog.listView->SelectRow(4);
    EXPECT_EQ(dialog.pvid->text(), "100");
    EXPECT_EQ(dialog.interval->currentText(), "5s");
    EXPECT_EQ(dialog.poller->timer.interval(), 5000);
    dialog.interval->setCurrentText("1m");
    EXPECT_EQ(dialog.poller->timer.interval(), 60000);
    dialog.interval->setCurrentText("none");
    EXPECT_FALSE(dialog.poller->timer.isActive());

    // A tick reads again.
    ASSERT_TRUE(
        sim.run("snmpset", kV2cWrite, {"1.3.6.1.2.1.17.7.1.4.5.1.1.5", "u", "200"}).exitCode == 0);
    dialog.poller->timer.start(10);
    EXPECT_TRUE(waitUntil([&] { return dialog.pvid->text() == "200"; }));
    dialog.poller->timer.stop();

    // A port the switch does not have: nothing is shown, and the memo says so.
    dialog.poller->rowClicked("9999");
    EXPECT_TRUE(dialog.memo->toPlainText().contains("Get data not completed!"));
    EXPECT_TRUE(dialog.pvid->text().isEmpty());
}

TEST_F(PatternTest, MenuOpensDialogsByClassWithItsCaption) {
    ASSERT_NO_FATAL_FAILURE(startSim());
    EXPECT_FALSE(OpenDialog("TNoSuchForm", "Nothing: ", nullptr));
    QString caption;
    QTimer::singleShot(0, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        ASSERT_NE(modal, nullptr);
        caption = modal->windowTitle();
        modal->close();
    });
    EXPECT_TRUE(OpenDialog("TVLanGeneralInfoForm", "VLAN Basic Configure: ", nullptr));
    EXPECT_EQ(caption, "VLAN Basic Configure: 127.0.0.1");
}

}  // namespace
}  // namespace qsxtest
