// TCtrlBtnPanel: the button column at the right edge of every panel of the generic dialog. The
// content beside it decides which items are visible; the column stacks the visible ones.
#pragma once

#include <QFrame>
#include <vector>

class QComboBox;
class QLabel;
class QPushButton;

namespace qsx::generic {

class TCtrlBtnPanel : public QFrame {
    Q_OBJECT

public:
    explicit TCtrlBtnPanel(QWidget* parent = nullptr);

    // Places the visible items one under the other (hidden ones take no room) and fixes the
    // column's size.
    void Relayout();
    // The designed width: the items and both margins.
    int ColumnWidth() const;
    // The height the visible items need.
    int ColumnHeight() const { return columnHeight_; }

    // A button's caption: shown as its text, or as its tool tip when a bitmap replaced it.
    static void SetCaption(QPushButton* button, const QString& caption);
    static QString Caption(const QPushButton* button);

    QLabel* lblSamples;
    QLabel* stCount;
    QPushButton* btnRefresh;
    QPushButton* btnEdit;
    QPushButton* btnSet;
    QPushButton* btnAdd;
    QPushButton* btnDelete;
    QPushButton* btnCheckAll;
    QPushButton* btnClearChecks;
    QPushButton* btnClose;
    // The automatic refresh of a group that only shows values (counters); hidden otherwise.
    QLabel* lblAutoRefresh;
    QComboBox* cbAutoRefresh;

private:
    QPushButton* addButton(const char* name, const char* caption, const char* bitmap);

    std::vector<QWidget*> items_;  // top to bottom
    int columnHeight_ = 0;
};

}  // namespace qsx::generic
