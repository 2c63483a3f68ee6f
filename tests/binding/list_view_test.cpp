// The list view of table dialogs: its model checked by Qt's model tester, columns that widen to
// their values, rows read back and selected by clicking as a user would; rows ordered by a click
// on a caption and filtered, with the selected row still the row read; copying, Enter, and a
// refresh that keeps what the user sees.
#include <gtest/gtest.h>

#include <QAbstractItemModelTester>
#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QVBoxLayout>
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
    EXPECT_EQ(view.viewport()->findChild<QLineEdit*>(), nullptr);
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

TEST_F(ListViewTest, ColumnsWidenToTheirValuesAndKeepWhatTheUserSets) {
    const QHeaderView* header = view.header();
    EXPECT_EQ(header->sectionSize(0), 0);
    EXPECT_TRUE(view.isColumnHidden(0));
    const int captionWidth = header->sectionSize(1);
    EXPECT_GT(captionWidth, 0);
    EXPECT_EQ(header->sectionSize(2), 120);  // wider than its values: as given

    view.AddRow({"6", "a name far wider than the caption Name", "10.0.0.6"});
    ASSERT_TRUE(shown(6));
    const int widened = header->sectionSize(1);
    EXPECT_GT(widened, view.fontMetrics().horizontalAdvance("a name far wider than the caption"));
    EXPECT_EQ(header->sectionSize(0), 0);
    EXPECT_EQ(header->sectionSize(2), 120);
    view.ClearRows();  // a refresh does not make the columns jump
    EXPECT_EQ(header->sectionSize(1), widened);

    view.header()->resizeSection(1, 50);  // as the user drags it
    view.AddRow({"7", "an even longer name than the one before it was", "10.0.0.7"});
    ASSERT_TRUE(shown(1));
    EXPECT_EQ(header->sectionSize(1), 50);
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

// Ports, addresses and names as a walk reads them, in a view of their kinds.
class ListViewOrderTest : public testing::Test {
protected:
    void SetUp() override {
        view.SetReportStyle();
        view.AddColumn("Port", -1);
        view.AddColumn("Address", -1);
        view.AddColumn("Name", -1);
        view.SetColumnKind(0, ColumnKind::Number);
        view.SetColumnKind(1, ColumnKind::Address);
        const QStringList rows[] = {{"9", "10.0.0.10", "lab"},
                                    {"10", "10.0.0.9", "(NOTDONE)"},
                                    {"2", "192.168.1.1", "core"}};
        for (const QStringList& row : rows)
            view.AddRow(row);
        view.resize(500, 300);
        view.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
        ASSERT_TRUE(QTest::qWaitFor([&] { return view.ShownRows().size() == 3; }));
    }
    // A click on the caption, below the bar above the captions.
    void clickCaption(int column) {
        const QHeaderView* header = view.header();
        const QPoint at(header->sectionViewportPosition(column) + header->sectionSize(column) / 2,
                        header->height() - 4);
        QTest::mouseClick(view.header()->viewport(), Qt::LeftButton, {}, at);
    }
    void clickShownRow(int place) {
        const QRect cell = view.visualRect(view.model()->index(place, 2));
        QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, cell.center());
    }

    ListView view;
};

TEST_F(ListViewOrderTest, CaptionClicksOrderByValueAndRowsStayTheRowsRead) {
    const struct {
        int column;
        std::vector<int> order;  // the rows read, as shown
    } clicks[] = {
        {0, {2, 0, 1}},  // 2, 9, 10: by value, not "10" < "2"
        {0, {1, 0, 2}},  // again: the other way round
        {0, {0, 1, 2}},  // a third time: as read
        {1, {1, 0, 2}},  // 10.0.0.9, 10.0.0.10, 192.168.1.1
    };
    for (const auto& c : clicks) {
        clickCaption(c.column);
        EXPECT_EQ(view.ShownRows(), c.order);
    }
    // The first row shown is the second read: it is the selected row, and the binding reads it.
    clickShownRow(0);
    EXPECT_EQ(view.SelectedRow(), 1);
    EXPECT_EQ(view.Text(view.SelectedRow(), 0), "10");
    view.SelectRow(2);
    EXPECT_EQ(view.selectionModel()->selectedRows().front().row(), 2);  // shown last
    // A missing value reads as a greyed dash, and stays as read underneath.
    EXPECT_EQ(view.model()->index(0, 2).data().toString(), QString(QChar(0x2013)));
    EXPECT_EQ(view.Text(1, 2), "(NOTDONE)");
    // Numbers to the right, texts to the left.
    EXPECT_EQ(view.model()->index(0, 0).data(Qt::TextAlignmentRole).toInt() & Qt::AlignRight,
              Qt::AlignRight);
    EXPECT_FALSE(view.model()->index(0, 2).data(Qt::TextAlignmentRole).isValid());
}

TEST_F(ListViewOrderTest, FilterLeavesTheRowsHoldingItsText) {
    std::vector<std::pair<int, bool>> events;
    view.SetSelectItemHandler(
        [&](ListView*, int row, bool selected) { events.emplace_back(row, selected); });
    // The current row, not selected, filtered out: no other row becomes selected instead.
    view.selectionModel()->setCurrentIndex(view.model()->index(2, 0),
                                           QItemSelectionModel::NoUpdate);
    view.SetFilterText("10.0.0");
    EXPECT_EQ(view.SelectedRow(), -1);
    EXPECT_TRUE(events.empty());
    view.SetFilterText("");

    view.SelectRow(2);
    QTest::keyClick(&view, Qt::Key_F, Qt::ControlModifier);
    EXPECT_TRUE(view.FilterBox()->hasFocus());
    QTest::keyClicks(view.FilterBox(), "10.0.0");
    EXPECT_EQ(view.ShownRows(), (std::vector<int>{0, 1}));
    EXPECT_EQ(view.SelectedRow(), -1);  // the selected row is filtered out: told as a click would
    EXPECT_EQ(events.back(), std::make_pair(2, false));
    EXPECT_EQ(view.findChild<QLabel*>("lblCount")->text(), "2 of 3 rows");
    EXPECT_EQ(view.RowCount(), 3);

    view.SetFilterText("LAB");  // without regard to case
    EXPECT_EQ(view.ShownRows(), (std::vector<int>{0}));
    QTest::keyClick(view.FilterBox(), Qt::Key_Escape);
    EXPECT_EQ(view.FilterBox()->text(), "");
    EXPECT_EQ(view.ShownRows().size(), 3u);
}

TEST_F(ListViewOrderTest, CopyTakesTheSelectedRowOrEveryShownRow) {
    clickCaption(0);
    view.setFocus();
    QTest::keyClick(&view, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text(),
              "Port\tAddress\tName\n2\t192.168.1.1\tcore\n9\t10.0.0.10\tlab\n10\t10.0.0.9\t\n");
    view.SelectRow(0);
    QTest::keyClick(&view, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), "Port\tAddress\tName\n9\t10.0.0.10\tlab\n");
}

// Enter on a row does what a double click does; where a double click does nothing, Enter is the
// dialog's default button's.
TEST(ListViewKeys, EnterOpensTheRowWhereDoubleClickDoes) {
    for (bool opens : {true, false}) {
        SCOPED_TRACE(opens);
        QDialog dialog;
        auto* layout = new QVBoxLayout(&dialog);
        auto* view = new ListView(&dialog);
        auto* ok = new QPushButton("OK", &dialog);
        layout->addWidget(view);
        layout->addWidget(ok);
        ok->setDefault(true);
        view->SetReportStyle();
        view->AddColumn("Name", -1);
        view->AddRow({"a"});
        int opened = 0, defaults = 0;
        if (opens)
            QObject::connect(view, &QAbstractItemView::doubleClicked, [&] { ++opened; });
        QObject::connect(ok, &QPushButton::clicked, [&] { ++defaults; });
        dialog.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
        view->SelectRow(0);
        view->setFocus();
        QTest::keyClick(view, Qt::Key_Return);
        EXPECT_EQ(opened, opens ? 1 : 0);
        EXPECT_EQ(defaults, opens ? 0 : 1);
    }
}

// A refresh replaces the rows only once it has them all, and keeps the row selected and the
// row at the top; a failed one keeps the rows, greyed and marked stale.
TEST(ListViewRefresh, KeepsSelectionScrollAndOrderOrTheStaleRows) {
    ListView view;
    view.SetReportStyle();
    view.AddColumn("Index", -1);
    view.AddColumn("Octets", -1);
    view.SetColumnKind(0, ColumnKind::Number);
    view.SetKeyColumns({0});
    for (int i = 1; i <= 60; ++i)
        view.AddRow({QString::number(i), "0"});
    view.resize(300, 200);
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    view.sortByColumn(0, Qt::DescendingOrder);
    view.SelectRow(29);                                                           // index 30
    view.scrollTo(view.model()->index(20, 0), QAbstractItemView::PositionAtTop);  // index 40
    const int top = view.RowAt(QPoint(1, 1));
    ASSERT_EQ(view.Text(top, 0), "40");

    view.BeginReplace();
    for (int i = 61; i >= 0; --i)  // another order, a row more, values changed
        view.AddRow({QString::number(i), QString::number(i * 100)});
    EXPECT_EQ(view.RowCount(), 60);  // still the rows shown
    EXPECT_EQ(view.Text(view.SelectedRow(), 1), "0");
    view.CommitReplace();
    EXPECT_EQ(view.RowCount(), 62);
    EXPECT_EQ(view.Text(view.SelectedRow(), 0), "30");
    EXPECT_EQ(view.Text(view.SelectedRow(), 1), "3000");
    EXPECT_EQ(view.Text(view.RowAt(QPoint(1, 1)), 0), "40");
    EXPECT_EQ(view.ShownText(view.ShownRows().front(), 0), "61");
    EXPECT_FALSE(view.Stale());

    view.BeginReplace();
    view.AddRow({"1", "1"});  // the walk fails after one row
    view.AbandonReplace();
    EXPECT_EQ(view.RowCount(), 62);
    EXPECT_TRUE(view.Stale());
    EXPECT_FALSE(view.findChild<QLabel*>("lblStale")->isHidden());
    EXPECT_TRUE(view.model()->index(0, 0).data(Qt::ForegroundRole).isValid());  // greyed
    EXPECT_EQ(view.Text(view.SelectedRow(), 0), "30");
    view.BeginReplace();
    view.AddRow({"1", "1"});
    view.CommitReplace();
    EXPECT_FALSE(view.Stale());
    EXPECT_EQ(view.SelectedRow(), -1);  // its row is gone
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
