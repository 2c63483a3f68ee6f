// The list view of table dialogs: its model checked by Qt's model tester, columns that never
// size themselves, rows read back, and rows selected by clicking as a user would.
#include <gtest/gtest.h>

#include <QAbstractItemModelTester>
#include <QHeaderView>
#include <QLineEdit>
#include <QTest>
#include <utility>
#include <vector>

#include "binding/list_view.h"

using namespace qsx::binding;

namespace {

using Events = std::vector<std::pair<int, bool>>;

// A report-style view of three columns and five rows, shown offscreen, that logs the
// select-item events it gets.
class ListViewTest : public testing::Test {
protected:
    void SetUp() override {
        // Many desktops grey the selection of an inactive window.
        QPalette greyed = view.palette();
        greyed.setColor(QPalette::Inactive, QPalette::Highlight, Qt::lightGray);
        view.setPalette(greyed);
        view.SetReportStyle();
        view.AddColumn("Index", 0);
        view.AddColumn("Name", -1);
        view.AddColumn("Address", 120);
        for (int i = 0; i < 5; ++i)
            view.AddRow({QString::number(i + 1), QString("port-%1").arg(i + 1),
                         QString("10.0.0.%1").arg(i + 1)});
        view.SetSelectItemHandler([this](ListView* sender, int row, bool selected) {
            EXPECT_EQ(sender, &view);
            events.emplace_back(row, selected);
        });
        view.resize(400, 300);
        view.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
        ASSERT_TRUE(shown(5));
    }

    // Rows added together reach the screen together, a moment later.
    bool shown(int rows) {
        return QTest::qWaitFor([&] { return view.model()->rowCount() == rows; });
    }

    QPoint centreOf(int row) const { return view.visualRect(view.model()->index(row, 1)).center(); }
    void click(int row, Qt::KeyboardModifiers modifiers = {}) {
        QTest::mouseClick(view.viewport(), Qt::LeftButton, modifiers, centreOf(row));
    }

    ListView view;
    Events events;
};

TEST_F(ListViewTest, ClickingRowsSelectsThemOneAtATime) {
    EXPECT_EQ(view.SelectedRow(), -1);
    click(2);
    EXPECT_EQ(view.SelectedRow(), 2);
    EXPECT_EQ(events, (Events{{2, true}}));
    events.clear();
    click(4);
    EXPECT_EQ(view.SelectedRow(), 4);
    EXPECT_EQ(events, (Events{{2, false}, {4, true}}));  // the old row is told first
    events.clear();
    click(4, Qt::ControlModifier);  // the user deselects the row
    EXPECT_EQ(view.SelectedRow(), -1);
    EXPECT_EQ(events, (Events{{4, false}}));
}

TEST_F(ListViewTest, SelectingRowsFromCodeTellsTheHandlerAsAClickWould) {
    const struct {
        int row;
        int selected;
        Events events;
    } steps[] = {
        {1, 1, {{1, true}}}, {3, 3, {{1, false}, {3, true}}}, {-1, -1, {{3, false}}},
        {0, 0, {{0, true}}}, {5, -1, {{0, false}}},  // past the last row: none
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(s.row);
        events.clear();
        view.SelectRow(s.row);
        EXPECT_EQ(view.SelectedRow(), s.selected);
        EXPECT_EQ(events, s.events);
    }
}

TEST_F(ListViewTest, RowsAreReadOnly) {
    QTest::mouseDClick(view.viewport(), Qt::LeftButton, {}, centreOf(1));
    QTest::keyClick(view.viewport(), Qt::Key_F2);
    EXPECT_EQ(view.findChild<QLineEdit*>(), nullptr);
    EXPECT_EQ(view.Text(1, 1), "port-2");
}

TEST_F(ListViewTest, SelectionAndGridShowInAnInactiveWindow) {
    view.SelectRow(2);
    QWidget other;  // takes the activation, and with it the focus
    other.show();
    other.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    ASSERT_FALSE(view.isActiveWindow());
    const QImage image = view.viewport()->grab().toImage();
    const QRect cell = view.visualRect(view.model()->index(2, 2));
    EXPECT_EQ(image.pixelColor(cell.center()),
              view.palette().color(QPalette::Active, QPalette::Highlight));
    const QRect plain = view.visualRect(view.model()->index(0, 2));
    const QColor background = image.pixelColor(plain.center());
    EXPECT_NE(image.pixelColor(plain.right(), plain.center().y()), background);   // column edge
    EXPECT_NE(image.pixelColor(plain.center().x(), plain.bottom()), background);  // row edge
}

TEST_F(ListViewTest, ColumnsKeepTheirWidths) {
    const QHeaderView* header = view.header();
    EXPECT_EQ(header->sectionSize(0), 0);
    const int captionWidth = header->sectionSize(1);
    EXPECT_GT(captionWidth, 0);
    EXPECT_EQ(header->sectionSize(2), 120);

    view.AddColumn("A much longer caption than the others", -1);
    EXPECT_GT(header->sectionSize(3), captionWidth);
    view.AddRow({"6", "a name far wider than the caption Name", "10.0.0.6"});
    ASSERT_TRUE(shown(6));
    view.ClearRows();
    EXPECT_EQ(header->sectionSize(0), 0);
    EXPECT_EQ(header->sectionSize(1), captionWidth);
    EXPECT_EQ(header->sectionSize(2), 120);
}

TEST_F(ListViewTest, TextsOfCaptionAndSubItems) {
    view.AddRow({"7"});  // a row shorter than the columns, read before it is on the screen
    const struct {
        int row, column;
        QString text;
    } cases[] = {
        {0, 0, "1"}, {0, 1, "port-1"}, {4, 2, "10.0.0.5"}, {5, 0, "7"},
        {5, 1, ""},  {6, 0, ""},       {-1, 0, ""},        {0, 3, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.row << "," << c.column);
        EXPECT_EQ(view.Text(c.row, c.column), c.text);
    }
    EXPECT_EQ(view.RowCount(), 6);
    view.ClearRows();
    EXPECT_EQ(view.RowCount(), 0);
    EXPECT_EQ(view.ColumnCount(), 3);
    view.ClearColumns();
    EXPECT_EQ(view.ColumnCount(), 0);
}

// Every change the binding makes to the rows and columns, under Qt's model tester.
TEST(ListViewModel, PassesTheModelTester) {
    static QStringList problems;
    problems.clear();
    const QtMessageHandler previous = qInstallMessageHandler(
        [](QtMsgType type, const QMessageLogContext& context, const QString& message) {
            if (type != QtDebugMsg && QByteArray(context.category) == "qt.modeltest")
                problems << message;
        });
    {
        ListView view;
        QAbstractItemModelTester tester(view.model(),
                                        QAbstractItemModelTester::FailureReportingMode::Warning);
        view.AddColumn("Index", 0);
        view.AddRow({"1", "a"});
        view.AddColumn("Name", -1);
        for (int i = 0; i < 50; ++i)
            view.AddRow({QString::number(i), "name"});
        view.SelectRow(3);
        for (int i = 0; i < 50; ++i)
            view.AddRow({QString::number(i), "name"});
        EXPECT_TRUE(QTest::qWaitFor([&] { return view.model()->rowCount() == 101; }));
        view.AddRow({"cleared before it is shown"});
        view.ClearRows();
        view.ClearRows();
        view.ClearColumns();
        view.AddRow({"orphan"});
    }
    qInstallMessageHandler(previous);
    EXPECT_TRUE(problems.isEmpty()) << problems.join('\n').toStdString();
}

}  // namespace
