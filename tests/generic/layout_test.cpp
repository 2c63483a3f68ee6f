// The generic dialog's geometry as the designed arithmetic gives it, at scale 1.0 and 1.25, and
// the failures its operations answer with. Nothing here reaches an agent.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <stdexcept>

#include "binding/list_view.h"
#include "catalog/generic_definitions.h"
#include "generic/ctrl_btn_panel.h"
#include "generic/edits_panel.h"
#include "generic/list_view_panel.h"
#include "generic/snmp_editor_panel.h"
#include "generic/snmp_list_view_panel.h"
#include "tests/generic/test_definitions.h"
#include "tests/support/recording_prompts.h"

using namespace qsx::binding;
using namespace qsx::generic;
using namespace qsx::catalog;
using namespace qsxtest;
using qsx::generic::SizeAdd;
using qsx::generic::SizeSet;

namespace {

// Builds a binding for a form from a variable table. Single-value groups use the default item
// type; the table tests pass MVT_FMV and, for keyed tables, the count of key items.
std::unique_ptr<NxSNMPRequest2Edits> bindingOf(TConfigForm& form, const NxSNMPVarDesc* table,
                                               uint8_t itemType = SVT_SV, int keys = 0) {
    auto b = std::make_unique<NxSNMPRequest2Edits>(&form);
    b->Request.varList = NxSNMPVarList(table, itemType, keys);
    return b;
}

// Runs the action and returns the what() text of a std::exception it throws, or "(nothing)" when
// it returns normally. Exceptions of other types pass through to the test.
std::string failure(const std::function<void()>& action) {
    try {
        action();
    } catch (const std::exception& e) {
        return e.what();
    }
    return "(nothing)";
}

// Each test runs at the scale given by the parameter. TearDown puts the scale back to 1.0, so
// later tests see the default.
class GenericLayoutTest : public ::testing::TestWithParam<float> {
protected:
    void SetUp() override { AppState().scale = GetParam(); }
    void TearDown() override { AppState().scale = 1.0f; }
};

TEST_P(GenericLayoutTest, RowsFollowTheDesignedArithmetic) {
    TConfigForm form;
    TSNMPEditorPanel* panel = form.SetEditor(bindingOf(form, kThreeWritable));
    TEditsPanel* e = panel->Editor();
    int widest = 0;
    for (int i = 0; i < 3; ++i)
        widest = std::max(widest, e->RowAt(i).label->width());
    // Check box left margin 20, check box width 20, then a gap of 5. At scale 1.0 labels start at
    // 45, and the value starts 5 past the widest label: with a widest label of 60 it starts at
    // 110.
    const int labelLeft = Scaled(20) + Scaled(20) + Scaled(5);
    const int valueLeft = labelLeft + widest + Scaled(5);
    int top = Scaled(20);
    for (int i = 0; i < 3; ++i) {
        const TEditsPanel::Row& r = e->RowAt(i);
        const int height = r.value->height();
        // Each row after the first starts one value height plus a gap of 5 below the previous one;
        // at 1.0, with a value 21 high, rows start at 20, 46 and 72.
        if (i > 0)
            top += height + Scaled(5);
        SCOPED_TRACE(i);
        EXPECT_EQ(r.value->geometry(), QRect(valueLeft, top, Scaled(121), height));
        EXPECT_EQ(r.check->x(), Scaled(20));
        EXPECT_EQ(r.check->width(), Scaled(20));
        EXPECT_EQ(r.label->x(), labelLeft);
        // Check box and label centred on the value control.
        EXPECT_LE(std::abs(r.check->geometry().center().y() - r.value->geometry().center().y()), 1);
        EXPECT_LE(std::abs(r.label->geometry().center().y() - r.value->geometry().center().y()), 1);
    }
    const QRect last = e->RowAt(2).value->geometry();
    // The panel's size is the last value control's right and bottom edges plus a 40 margin on each
    // axis.
    EXPECT_EQ(e->PanelSize(), QSize(last.right() + 1 + Scaled(40), last.bottom() + 1 + Scaled(40)));

    // A hidden row leaves no gap, but a hidden first row moves the first shown one down.
    const int second = e->RowAt(1).value->y(), third = e->RowAt(2).value->y();
    e->HideRow(1);
    // Layout(2) lays the rows out again after HideRow; with row 1 hidden, row 2 moves up to row
    // 1's place.
    e->Layout(2);
    EXPECT_EQ(e->RowAt(2).value->y(), second);
    EXPECT_TRUE(e->RowAt(1).value->isHidden());
    e->ShowRow(1);
    e->HideRow(0);
    e->Layout(2);
    // With row 0 hidden, rows 1 and 2 keep their places instead of moving up to the top.
    EXPECT_EQ(e->RowAt(1).value->y(), second);
    EXPECT_EQ(e->RowAt(2).value->y(), third);
    // HideRow marks the row's variable acc_hidden in the binding's list.
    EXPECT_TRUE(form.BindingList()[0]->Request.varList.Item(0).access & acc_hidden);
    e->ShowRow(0);

    // Layout kind 1: one line, each row after the previous one's value control.
    e->SetEditWidth(Scaled(60), 1);
    int right = 0;
    for (int i = 0; i < 3; ++i) {
        const TEditsPanel::Row& r = e->RowAt(i);
        SCOPED_TRACE(i);
        EXPECT_EQ(r.value->y(), Scaled(20));
        // With right starting at 0, the first check box sits at 5, and each later check box sits 5
        // past the previous value's right edge.
        EXPECT_EQ(r.check->x(), right + Scaled(5));
        EXPECT_EQ(r.label->x(), r.check->x() + Scaled(20) + Scaled(5));
        EXPECT_EQ(r.value->x(), r.label->x() + r.label->width() + Scaled(5));
        EXPECT_EQ(r.value->width(), Scaled(60));
        right = r.value->geometry().right() + 1;
    }
    // The line's width gets the same margin of 40 as the rows' layout.
    EXPECT_EQ(e->PanelSize().width(), right + Scaled(40));
}

TEST_P(GenericLayoutTest, ButtonColumnStacksTheVisibleItems) {
    TConfigForm form;
    TSNMPEditorPanel* panel = form.SetEditor(bindingOf(form, kReadOnlyGroup));
    TCtrlBtnPanel* c = panel->CtrlBtn();
    // The column is 116 wide; the buttons are 96 wide with a margin of 10 on each side.
    EXPECT_EQ(c->width(), Scaled(116));
    EXPECT_EQ(c->btnRefresh->geometry().topLeft(), QPoint(Scaled(10), Scaled(10)));
    EXPECT_EQ(c->btnRefresh->width(), Scaled(96));
    // Close comes directly after Refresh with a 5 gap, because the hidden buttons take no place in
    // the stack.
    EXPECT_EQ(c->btnClose->geometry().topLeft(),
              QPoint(Scaled(10), c->btnRefresh->geometry().bottom() + 1 + Scaled(5)));
    EXPECT_GE(c->btnClose->height(), Scaled(25));
    // The panel: content + column + splitter + 3 wide; content + messages + splitter high.
    const QSize content = panel->Editor()->PanelSize();
    // Width: the content, the 116 column, a 3 splitter and 3 more. Height: the content plus 50 for
    // the messages plus a 3 splitter, or the column's height when that is taller.
    EXPECT_EQ(panel->PanelSize(),
              QSize(content.width() + Scaled(116) + Scaled(3) + Scaled(3),
                    std::max(content.height() + Scaled(50) + Scaled(3), c->ColumnHeight())));
    // The form is capped at 800 by 550 (scaled) and is still at least as wide as its panel.
    EXPECT_LE(form.width(), Scaled(800));
    EXPECT_LE(form.height(), Scaled(550));
    EXPECT_GE(form.width(), panel->PanelSize().width());
}

TEST_P(GenericLayoutTest, TablePanelWidthFollowsTheCaptions) {
    static const NxSNMPVarDesc kCaptions[] = {
        {"1.3.6.1.4.1.32473.99.9.1.1", "Ten chars!", syn_integer, acc_readonly},
        {"1.3.6.1.4.1.32473.99.9.1.2", "Twelve chars", syn_integer, acc_readonly},
        {"1.3.6.1.4.1.32473.99.9.1.3", "Twenty characters!!!", syn_integer, acc_readonly},
        {},
    };
    static const NxSNMPVarDesc kLong[] = {
        {"1.3.6.1.4.1.32473.99.9.1.1", "A caption of thirty characters", syn_integer, acc_readonly},
        {"1.3.6.1.4.1.32473.99.9.1.2", "And another one of thirty-two..", syn_integer,
         acc_readonly},
        {},
    };
    TConfigForm form;
    TSNMPListViewPanel* panel =
        form.SetListView(bindingOf(form, kCaptions, MVT_FMV), -1, "", -1, "");
    const ListView* view = panel->ListPanel()->ListView1;
    // Captions of 10, 12 and 20 characters give a list panel 336 wide plus the view's two frame
    // edges, and 350 high.
    EXPECT_EQ(panel->ListPanel()->PanelSize(),
              QSize(Scaled(336) + 2 * view->frameWidth(), Scaled(350)));
    TConfigForm wide;
    TSNMPListViewPanel* long_ = wide.SetListView(bindingOf(wide, kLong, MVT_FMV), -1, "", -1, "");
    // Two captions of about thirty characters each give a width of 450.
    EXPECT_EQ(long_->ListPanel()->PanelSize().width(), Scaled(450));
}

// Names the two instances after their scales in the test output.
INSTANTIATE_TEST_SUITE_P(Scales, GenericLayoutTest, ::testing::Values(1.0f, 1.25f),
                         [](const auto& info) { return info.param == 1.0f ? "at96dpi" : "at125"; });

TEST(GenericFormTest, FailuresAnswerWithTheirTexts) {
    RecordingPrompts prompts;
    TConfigForm editor;
    TSNMPEditorPanel* panel = editor.SetEditor(bindingOf(editor, kOneWritable));
    TConfigForm table;
    TSNMPListViewPanel* rows = table.SetListView(bindingOf(table, kKeyedTable, MVT_FMV, 1), 4,
                                                 "createAndGo", 4, "destroy");
    // Each action must throw exactly its text. Swapping the form type, or adding a page to a form
    // that has no pages, is refused. So is a format on a choice row, and a status that is not
    // among the status row's choices or is given for a row other than the status row.
    const std::pair<std::function<void()>, std::string> cases[] = {
        {[&] { editor.SetEditor(bindingOf(editor, kOneWritable)); },
         "Can not change Type of a Config Form!"},
        {[&] { editor.MakePages(); }, "Can not change Type of a Config Form!"},
        {[&] { editor.AddEditorPage("x", bindingOf(editor, kOneWritable)); },
         "Can not add editor page to a none-page pannel!"},
        {[&] {
             table.AddListViewPage("x", bindingOf(table, kKeyedTable, MVT_FMV, 1), -1, "", -1, "");
         },
         "Can not add listview page to a none-page pannel!"},
        {[&] { panel->SetVarFormat(0, "%i{n2x3l1}"); }, "Can not set Var format to a ComboBox!"},
        {[&] { rows->SetAddStatus(4, "bogus"); },
         "TSNMPListViewPanel::SetAddStatus - Wrong AddStatusValue:bogus"},
        {[&] { rows->SetDeleteStatus(1, "destroy"); },
         "TSNMPListViewPanel::SetDeleteStatus - Wrong DeleteStatusValue:destroy"},
    };
    for (const auto& [action, text] : cases)
        EXPECT_EQ(failure(action), text);
    // A TEditsPanel built without a binding cannot arrange a button column.
    TEditsPanel unbound(nullptr);
    EXPECT_EQ(failure([&] { unbound.ArrangeCtrlBtn(panel->CtrlBtn()); }),
              "TEditsPanel:ArrangeCtrlBtn - EditCtrl is NULL!");
    EXPECT_EQ(failure([&] { TConfigForm().SetEditor(nullptr); }),
              "a page of a Config Form needs a binding");

    static const NxSNMPVarDesc kReadOnlyChoice[] = {
        {"1.3.6.1.4.1.32473.99.2.1", "State", syn_integer, acc_readonly, &kState}, {}};
    TConfigForm readOnly;
    TSNMPEditorPanel* choice = readOnly.SetEditor(bindingOf(readOnly, kReadOnlyChoice));
    // A read-only variable with choices becomes a read-only choice row, which refuses any format.
    EXPECT_EQ(choice->Editor()->RowAt(0).kind, TEditsPanel::rkReadOnlyChoice);
    EXPECT_EQ(failure([&] { choice->SetVarFormat(0, "%s{l3}"); }), "Unknow UI Control type!");

    // A row past the end is answered with a message and changes nothing.
    rows->Editor()->SetRowReadOnly(5);
    ASSERT_EQ(prompts.shown.size(), 1u);
    EXPECT_EQ(prompts.shown[0].text, "aIdx is overtop!\n you may define < 5");

    // A text row takes a format, and its edit is guarded by it.
    TConfigForm texts;
    TSNMPEditorPanel* three = texts.SetEditor(bindingOf(texts, kThreeWritable));
    three->SetVarFormat(0, "%s{l3}");
    EXPECT_EQ(three->Editor()->RowAt(0).format, "%s{l3}");
    // With the format %s{l3}, typing six characters leaves only the first three.
    QTest::keyClicks(three->Editor()->Edit(0), "abcdef");
    EXPECT_EQ(three->Editor()->Edit(0)->text(), "abc");
}

TEST(GenericFormTest, RowKindsFollowAccessAndOptions) {
    TConfigForm form;
    TSNMPListViewPanel* panel =
        form.SetListView(bindingOf(form, kKeyedTable, MVT_FMV, 1), -1, "", -1, "");
    TEditsPanel* e = panel->Editor();
    // A key is a text row that can be written, but it stays read-only until an Add window opens
    // it.
    EXPECT_EQ(e->RowAt(0).kind, TEditsPanel::rkText);  // a key is writable
    EXPECT_TRUE(e->RowAt(0).readOnly);                 // but read-only until Add
    EXPECT_EQ(e->RowAt(1).kind, TEditsPanel::rkText);
    EXPECT_FALSE(e->RowAt(1).readOnly);
    EXPECT_EQ(e->RowAt(4).kind, TEditsPanel::rkChoice);
    // Without add and delete texts only Refresh, Edit and Close.
    TCtrlBtnPanel* c = panel->CtrlBtn();
    // With no add or delete status given, Add and Delete are hidden while Edit stays.
    EXPECT_TRUE(c->btnAdd->isHidden());
    EXPECT_TRUE(c->btnDelete->isHidden());
    EXPECT_FALSE(c->btnEdit->isHidden());
    EXPECT_FALSE(c->lblSamples->isHidden());
    // Nothing has been read, so the count is 0.
    EXPECT_EQ(c->stCount->text(), "0");
    // A hidden column cannot be dragged open.
    static const NxSNMPVarDesc kWithHidden[] = {
        {"1.3.6.1.4.1.32473.99.4.1.1", "Index", syn_integer, acc_notaccess},
        {"1.3.6.1.4.1.32473.99.4.1.4", "Key", syn_displaystr, acc_readwrite | acc_hidden},
        {},
    };
    TConfigForm hidden;
    TSNMPListViewPanel* withHidden =
        hidden.SetListView(bindingOf(hidden, kWithHidden, MVT_FMV, 1), -1, "", -1, "");
    // Item 1, the hidden Key, maps to view column 0, which the view hides; column 1 stays shown.
    ASSERT_EQ(withHidden->ListPanel()->ColumnOfItem(1), 0);
    EXPECT_TRUE(withHidden->ListPanel()->ListView1->isColumnHidden(0));
    EXPECT_FALSE(withHidden->ListPanel()->ListView1->isColumnHidden(1));
    // A read-only table has nothing to edit.
    TConfigForm readOnly;
    TSNMPListViewPanel* plain =
        readOnly.SetListView(bindingOf(readOnly, kReadOnlyGroup, MVT_FMV), -1, "", -1, "");
    // A table whose variables are all read-only hides Edit.
    EXPECT_TRUE(plain->CtrlBtn()->btnEdit->isHidden());
}

TEST(GenericFormTest, DefinitionAdjustmentsApply) {
    static const NxSNMPVarDesc kFour[] = {
        {"1.3.6.1.4.1.32473.99.3.1", "Name", syn_displaystr, acc_readwrite},
        {"1.3.6.1.4.1.32473.99.3.2", "Number", syn_integer, acc_readwrite},
        {"1.3.6.1.4.1.32473.99.3.3", "State", syn_integer, acc_readwrite, &kState},
        {"1.3.6.1.4.1.32473.99.3.4", "Password", syn_displaystr, acc_readwrite},
        {},
    };
    // The dialog title takes the agent address from AppState.
    AppState().deviceAddress = "10.0.0.9";
    GenericDefinition d = EditorOf(kFour);
    d.pages[0].formats = {{1, "%i{n0x255l3}"}};
    // SizeAdd adds to the designed size, SizeSet replaces it: the value becomes 121 + 50 wide, the
    // window's width becomes the panel's width plus 100, and its height becomes exactly 450.
    d.pages[0].editWidth = SizeAdd(50);
    d.pages[0].hiddenRows = {0};
    d.pages[0].readOnlyRows = {2};
    d.pages[0].secretRows = {3};
    d.width = SizeAdd(100);
    d.height = SizeSet(450);
    auto form = CreateGenericDialog(d, nullptr);
    EXPECT_EQ(form->windowTitle(), "Test Editor: 10.0.0.9");
    auto* panel = qobject_cast<TSNMPEditorPanel*>(form->Panels().at(0));
    TEditsPanel* e = panel->Editor();
    EXPECT_EQ(e->RowAt(1).format, "%i{n0x255l3}");
    EXPECT_EQ(e->RowAt(1).value->width(), 121 + 50);
    EXPECT_TRUE(e->RowAt(0).value->isHidden());
    // Row 0 is hidden, and row 1 keeps its second slot: 20 + one row height + 5.
    EXPECT_EQ(e->RowAt(1).value->y(), 20 + e->RowAt(1).value->height() + 5);
    EXPECT_TRUE(e->RowAt(2).readOnly);
    // A row made read-only is also disabled.
    EXPECT_FALSE(e->RowAt(2).value->isEnabled());
    EXPECT_EQ(e->Edit(3)->echoMode(), QLineEdit::Password);
    // Rows 1 and 3 can be written: Set Checked with its check boxes.
    EXPECT_EQ(TCtrlBtnPanel::Caption(panel->CtrlBtn()->btnSet), "Set Checked");
    EXPECT_EQ(form->height(), 450);
    EXPECT_EQ(form->width(), panel->PanelSize().width() + 100);

    // A caption in the options replaces the title. The instance is appended to each item's OID, so
    // item 1 gets ".3.1" added.
    GenericDialogOptions popup;
    popup.caption = "Port Information Table";
    popup.instance = "3.1";
    auto row = CreateGenericDialog(EditorOf(kReadOnlyGroup), nullptr, popup);
    EXPECT_EQ(row->windowTitle(), "Port Information Table");
    EXPECT_EQ(row->BindingList()[0]->Request.varList.Item(1).oid, "1.3.6.1.4.1.32473.99.1.2.3.1");
}

// Every dialog of the menus builds: status texts among their choices, formats that fit their
// rows, adjusted rows that exist, and the window within its limits.
TEST(GenericFormTest, EveryCatalogDefinitionBuilds) {
    RecordingPrompts prompts;
    // Each definition must build without throwing. A form that failed to build is skipped after
    // the failure is recorded.
    for (const GenericDefinition& d : GenericDefinitions()) {
        SCOPED_TRACE(d.name);
        std::unique_ptr<TConfigForm> form;
        EXPECT_EQ(failure([&] { form = CreateGenericDialog(d, nullptr); }), "(nothing)");
        if (!form)
            continue;
        EXPECT_EQ(form->Panels().size(), d.pages.size());
        EXPECT_TRUE(form->windowTitle().startsWith(d.captionPrefix));
    }
    // Any prompt raised while the definitions were built counts as a failure, with the prompt's
    // text.
    for (const auto& p : prompts.shown)
        ADD_FAILURE() << p.text;
}

TEST(GenericFormTest, BitmapsInTheWorkingDirectoryReplaceCaptions) {
    TempDir dir;
    const QString previous = QDir::currentPath();
    // The bitmaps are looked up in the working directory when the column is built, so the
    // directory is changed only for the constructor and restored before the checks.
    ASSERT_TRUE(QDir::setCurrent(QString::fromStdString(dir.path())));
    QImage picture(16, 16, QImage::Format_RGB32);
    picture.fill(Qt::darkGreen);
    ASSERT_TRUE(picture.save("Get.bmp", "BMP"));
    // Close.bmp holds no valid picture, so Close keeps its caption.
    writeFile(dir.file("Close.bmp"), "not a picture");
    TCtrlBtnPanel column;
    QDir::setCurrent(previous);
    EXPECT_TRUE(column.btnRefresh->text().isEmpty());
    // A picture that loads replaces the button's text with an icon; Caption still reports
    // "Refresh".
    EXPECT_FALSE(column.btnRefresh->icon().isNull());
    EXPECT_EQ(TCtrlBtnPanel::Caption(column.btnRefresh), "Refresh");
    EXPECT_EQ(column.btnClose->text(), "Close");  // a file that does not load changes nothing
    EXPECT_EQ(column.btnSet->text(), "Set Checked");
}

}  // namespace
