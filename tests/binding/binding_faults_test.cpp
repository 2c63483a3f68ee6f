// Faults every dialog would inherit, each as the user meets it: a choice shown before its value
// came, an address typed out of range, Enter on a default button past a refusing edit, agent
// text taken for markup, a list view bound twice, handlers lost on unbinding, a hidden column
// taking another item's text, and a selection condition nobody evaluates.
#include <gtest/gtest.h>

#include <net-snmp/net-snmp-config.h>
#include <net-snmp/net-snmp-includes.h>

#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>

#include "binding/list_view.h"
#include "binding/qt_text.h"
#include "binding/request2edits.h"
#include "snmp/errors.h"
#include "snmp/option_list.h"
#include "snmp/syntax.h"
#include "tests/snmp/scripted_agent.h"
#include "tests/support/recording_prompts.h"
#include "tests/support/session_settings.h"

using namespace qsx::snmp;
using namespace qsx::binding;

namespace {

const NxOptionDesc kStateTable[] = {{2, "disabled"}, {3, "enabled"}, {0, nullptr}};
const NxOptionList kState(kStateTable);

struct Scalars {
    QWidget window;
    NxSNMPRequest2Edits binding{&window};
    explicit Scalars(const std::vector<NxSNMPVarDesc>& items) {
        table = items;
        table.push_back({});
        binding.Request.varList = NxSNMPVarList(table.data(), SVT_SV, 0);
        binding.Asynchronous = NxCycleMode::PrepareOnly;  // nothing is sent
    }
    std::string& value(int i) { return binding.Request.varList.Item(i).value; }
    std::vector<NxSNMPVarDesc> table;
};

TEST(BindingFaults, ChoiceShowsNothingUntilAValueArrivesAndNothingIsMadeUpForIt) {
    Scalars s({{"1.3.6.1.4.1.32473.1.1", "State", syn_integer, acc_readwrite, &kState}});
    QComboBox combo(&s.window);
    s.binding.BindComboBox(0, &combo);
    EXPECT_EQ(combo.currentIndex(), -1);  // not "disabled", which the switch never said
    EXPECT_TRUE(s.binding.IsEmpty(0));
    try {
        s.binding.TakeValues(0);
        FAIL() << "a value was made up for an empty choice";
    } catch (const NxSNMPException& e) {
        EXPECT_EQ(e.code(), -12);
    }
    s.value(0) = "enabled";
    s.binding.ShowValues(0);
    EXPECT_EQ(combo.currentText(), "enabled");
    EXPECT_FALSE(s.binding.IsEmpty(0));
}

TEST(BindingFaults, AddressTypedIntoOneEditIsRefusedWhenOutOfRange) {
    const struct {
        const char* typed;
        bool accepted;
    } cases[] = {{"10.0.0.44", true},
                 {"10.0.0.300", false},
                 {"10.0.0", false},
                 {"256.1.1.1", false},
                 {"", true}};
    for (const auto& c : cases) {
        Scalars s({{"1.3.6.1.4.1.32473.1.2", "Address", syn_ipaddress, acc_readwrite}});
        QLineEdit edit(&s.window);
        s.binding.BindControl(0, &edit);
        edit.setText(c.typed);
        try {
            s.binding.TakeValues(0);
            EXPECT_TRUE(c.accepted) << c.typed << " taken as " << s.value(0);
        } catch (const NxSNMPException& e) {
            EXPECT_FALSE(c.accepted) << c.typed;
            EXPECT_EQ(e.code(), -418);
            EXPECT_STREQ(e.what(), "(SNMPClass) Invalid Address!");
        }
    }
}

// A dialog whose Set button is the default button: Enter, or a click, leaves no edit, so its
// handler checks every guarded edit before it takes a value.
TEST(BindingFaults, SetByEnterOrClickChecksTheEditFirst) {
    const NxSNMPVarDesc table[] = {{"1.3.6.1.4.1.32473.1.3", "VLAN ID", syn_integer, acc_readwrite},
                                   {nullptr}};
    for (bool enter : {true, false}) {
        qsxtest::RecordingPrompts prompts;
        QDialog dialog;
        NxSNMPRequest2Edits binding(&dialog);
        binding.Request.varList = NxSNMPVarList(table, SVT_SV, 0);
        auto* layout = new QVBoxLayout(&dialog);
        auto* edit = new QLineEdit;
        auto* set = new QPushButton("Set");
        layout->addWidget(edit);
        layout->addWidget(set);
        set->setDefault(true);
        binding.BindFormatted(0, "%i{n1x4094l4}", {edit});
        int written = 0;
        QObject::connect(set, &QPushButton::clicked, [&] {
            if (!binding.ConstraintManager.CheckEdits())
                return;
            binding.TakeValues(0);
            ++written;
        });
        dialog.show();
        QApplication::setActiveWindow(&dialog);
        edit->setFocus();
        QTest::keyClicks(edit, "5000");
        if (enter)
            QTest::keyClick(edit, Qt::Key_Return);
        else
            set->click();
        EXPECT_EQ(written, 0) << (enter ? "Enter" : "click");
        ASSERT_EQ(prompts.shown.size(), 1u) << (enter ? "Enter" : "click");
        EXPECT_EQ(prompts.shown[0].text, "Please enter a number between 1 and 4094!");
        EXPECT_EQ(prompts.shown[0].owner, &dialog);
        EXPECT_TRUE(edit->hasFocus());

        edit->setText("100");  // a good value goes through
        set->click();
        EXPECT_EQ(written, 1);
        EXPECT_EQ(binding.Request.varList.Item(0).value, "100");
    }
}

TEST(BindingFaults, AgentTextInALabelIsShownAsItIs) {
    Scalars s({{"1.3.6.1.2.1.1.1", "Description", syn_displaystr, acc_readonly}});
    QLabel label(&s.window);
    s.binding.BindControl(0, &label);
    s.value(0) = "<b>switch</b> <img src=x>";
    s.binding.ShowValues(0);
    EXPECT_EQ(label.textFormat(), Qt::PlainText);
    EXPECT_EQ(label.text(), "<b>switch</b> <img src=x>");
}

TEST(BindingFaults, UnbindingAnEditKeepsTheDialogsHandlers) {
    Scalars s({{"1.3.6.1.4.1.32473.1.4", "Name", syn_displaystr, acc_readwrite}});
    QLineEdit edit(&s.window);
    s.binding.BindFormatted(0, "%s{l8}", {&edit});
    int changes = 0;
    ASSERT_TRUE(
        s.binding.ConstraintManager.SetChangeHandler(&edit, [&](QLineEdit*) { ++changes; }));
    s.binding.Unbind(0);
    edit.setText("still heard");
    EXPECT_EQ(changes, 1);
}

// A list with a hidden column after shown ones: the hidden column comes first in the view, and
// a selected row's texts still reach their own items.
TEST(BindingFaults, RowTextsReachTheirItemsWhateverTheColumnOrder) {
    const NxSNMPVarDesc table[] = {
        {"1.3.6.1.4.1.32473.2.1.1", "Index", syn_integer, acc_notaccess},
        {"1.3.6.1.4.1.32473.2.1.2", "Name", syn_displaystr, acc_readwrite},
        {"1.3.6.1.4.1.32473.2.1.3", "Secret", syn_displaystr, acc_writeonly},
        {"1.3.6.1.4.1.32473.2.1.4", "State", syn_integer, acc_readwrite, &kState},
        {nullptr},
    };
    QWidget window;
    ListView view(&window);
    NxSNMPRequest2Edits binding(&window);
    binding.Request.varList = NxSNMPVarList(table, MVT_FMV, 1);
    binding.BindListView(&view, false);
    binding.BindListView(&view, false);  // bound twice: selecting must not call itself
    int selected = 0;
    view.SetSelectItemHandler([&, inner = view.SelectItemHandler()](ListView* v, int r, bool on) {
        ++selected;
        inner(v, r, on);
    });
    auto& list = binding.Request.varList;
    const char* rows[][4] = {{"1", "uplink", "s1", "enabled"}, {"2", "office", "s2", "disabled"}};
    for (const auto& row : rows) {
        for (int i = 0; i < 4; ++i)
            list.Item(i).value = row[i];
        binding.AddRow();
    }
    ASSERT_EQ(view.ColumnCount(), 4);
    EXPECT_EQ(view.Text(1, 0), "s2");  // the hidden column first
    for (int i = 0; i < 4; ++i)
        list.Item(i).value.clear();
    view.SelectRow(1);
    EXPECT_EQ(selected, 1);
    EXPECT_EQ(list.Item(0).value, "2");
    EXPECT_EQ(list.Item(1).value, "office");
    EXPECT_EQ(list.Item(2).value, "s2");
    EXPECT_EQ(list.Item(3).value, "disabled");
}

TEST(BindingFaults, SelectionConditionIsRefusedRatherThanHidingEveryRow) {
    Scalars s({{"1.3.6.1.2.1.1.5", "Name", syn_displaystr, acc_readonly}});
    NxSNMPRequest source;
    s.binding.ConditionSource = &source;
    s.binding.ConditionText = "#0 == 1";
    s.binding.Asynchronous = NxCycleMode::Synchronous;
    s.binding.Request.alive = false;  // the reads send nothing; the condition is still tested
    try {
        s.binding.Get();
        FAIL() << "the condition was taken silently";
    } catch (const NxSNMPException& e) {
        EXPECT_EQ(e.code(), -513);
    }
    EXPECT_FALSE(s.binding.Busy);
}

// A table whose agent answers a GET-NEXT with an OID that is not past the one asked shows the
// rows before it, and says in the dialog's memo where the agent stopped: not an Ok.
TEST(BindingFaults, AWalkWhoseAgentDoesNotAdvanceSaysWhere) {
    const std::string column = "1.3.6.1.4.1.32473.9.1.1";
    qsxtest::ScriptedAgent agent;
    ASSERT_TRUE(agent.start({{qsxtest::ScriptStep::Answer, [column](snmp_pdu* p) {
                                  qsxtest::SetInteger(p, 0, column + ".5", 5);
                              }}}));
    qsxtest::UseLoopbackAgent(agent.port());
    const NxSNMPVarDesc table[] = {{column.c_str(), "Value", syn_integer, acc_readonly}, {}};
    QWidget window;
    ListView view(&window);
    QPlainTextEdit memo(&window);
    NxSNMPRequest2Edits binding(&window);
    binding.Request.varList = NxSNMPVarList(table, MVT_FMV, 0);
    binding.BindListView(&view, false);
    binding.SetMessageTarget(&memo);
    binding.Get();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !binding.Busy; }, 10000));
    EXPECT_EQ(view.RowCount(), 1);
    const std::string shown = memo.toPlainText().toStdString();
    EXPECT_NE(shown.find("The agent did not advance past " + column + ".5"), std::string::npos)
        << shown;
    EXPECT_EQ(shown.find("Ok!"), std::string::npos) << shown;
}

}  // namespace
