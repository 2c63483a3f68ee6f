// The strip above a list view's columns: the filter box, how many rows it leaves, a note when
// the rows are stale, and the automatic refresh where the table offers it. It lives in the
// header, above the captions, so that every table has it wherever its form puts the table.
#pragma once

#include <QHeaderView>
#include <QWidget>

class QComboBox;
class QLabel;
class QLineEdit;

namespace qsx::binding {

class ListViewBar : public QWidget {
    Q_OBJECT

public:
    explicit ListViewBar(QWidget* parent = nullptr);

    // "12 of 48 rows" while a filter hides some.
    void ShowCount(int shown, int all);
    // Empty: the rows are current.
    void ShowStale(const QString& note);
    void OfferAutoRefresh(bool offer);

    QLineEdit* edtFilter;
    QLabel* lblCount;
    QLabel* lblStale;
    QLabel* lblAutoRefresh;
    QComboBox* cbAutoRefresh;
};

// A header with the bar above its captions.
class ListViewHeader : public QHeaderView {
    Q_OBJECT

public:
    explicit ListViewHeader(QWidget* parent = nullptr);

    ListViewBar* Bar() const { return bar_; }
    QSize sizeHint() const override;

protected:
    void paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const override;
    void resizeEvent(QResizeEvent* event) override;

private:
    int barHeight() const;

    ListViewBar* bar_;
};

}  // namespace qsx::binding
