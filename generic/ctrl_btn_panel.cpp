/*
 * Builds the column's labels, buttons and auto-refresh choice once, records each in items_ in
 * top-to-bottom order, and stacks them with Relayout, which gives hidden items no room. A content
 * panel shows or hides the public members and then calls Relayout to close the gaps. Each button's
 * caption is kept in a "caption" property, so Caption and SetCaption behave the same whether a
 * bitmap or the text is on the button.
 */
#include "generic/ctrl_btn_panel.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>

#include "generic/main_window_state.h"

namespace qsx::generic {

namespace {

// Design sizes in pixels, each passed through Scaled before use: the margin round the items, an
// item's width, the gap between items and a button's least height.
constexpr int kMargin = 10;
constexpr int kItemWidth = 96;
constexpr int kGap = 5;
constexpr int kButtonHeight = 25;

}  // namespace

TCtrlBtnPanel::TCtrlBtnPanel(QWidget* parent) : QFrame(parent) {
    setObjectName("CtrlBtnPanel");
    lblSamples = new QLabel("Samples", this);
    lblSamples->setObjectName("lblSamples");
    lblSamples->setAlignment(Qt::AlignCenter);
    items_.push_back(lblSamples);
    stCount = new QLabel("0", this);
    stCount->setObjectName("stCount");
    stCount->setAlignment(Qt::AlignCenter);
    stCount->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    items_.push_back(stCount);
    btnRefresh = addButton("btnRefresh", "Refresh", "Get.bmp");
    btnEdit = addButton("btnEdit", "Edit", "Set.bmp");
    btnSet = addButton("btnSet", "Set Checked", "SetCheck.bmp");
    btnAdd = addButton("btnAdd", "Add", "Add.bmp");
    // Add and Delete start hidden, as do the auto-refresh label and choice below; a content that
    // needs them shows them.
    btnAdd->hide();
    btnDelete = addButton("btnDelete", "Delete", "Delete.bmp");
    btnDelete->hide();
    btnCheckAll = addButton("btnCheckAll", "Check All", "SelectAll.bmp");
    btnClearChecks = addButton("btnClearChecks", "Clear Checks", "SelectNone.bmp");
    btnClose = addButton("btnClose", "Close", "Close.bmp");
    lblAutoRefresh = new QLabel("Auto Refresh", this);
    lblAutoRefresh->setObjectName("lblAutoRefresh");
    lblAutoRefresh->setAlignment(Qt::AlignCenter);
    cbAutoRefresh = new QComboBox(this);
    cbAutoRefresh->setObjectName("cbAutoRefresh");
    lblAutoRefresh->setBuddy(cbAutoRefresh);
    for (QWidget* w : std::initializer_list<QWidget*>{lblAutoRefresh, cbAutoRefresh}) {
        w->hide();
        items_.push_back(w);
    }
    Relayout();
}

QPushButton* TCtrlBtnPanel::addButton(const char* name, const char* caption, const char* bitmap) {
    auto* button = new QPushButton(this);
    button->setObjectName(name);
    // Enter belongs to the button the content makes the default, not to whichever has focus.
    button->setAutoDefault(false);
    button->setProperty("caption", QString(caption));
    // A picture in the working directory replaces the caption; a file that does not load
    // leaves the caption.
    const QString file = QDir::current().filePath(bitmap);
    QPixmap picture;
    // The bitmap is looked up by file name in the current working directory at construction time.
    if (QFileInfo::exists(file) && picture.load(file)) {
        button->setIcon(picture);
        button->setIconSize(picture.size());
        button->setToolTip(caption);
    } else {
        button->setText(caption);
    }
    items_.push_back(button);
    return button;
}

void TCtrlBtnPanel::SetCaption(QPushButton* button, const QString& caption) {
    button->setProperty("caption", caption);
    // Whether addButton loaded a bitmap decides where the new caption goes, matching how the
    // caption was first shown.
    if (button->icon().isNull())
        button->setText(caption);
    else
        button->setToolTip(caption);
}

QString TCtrlBtnPanel::Caption(const QPushButton* button) {
    return button->property("caption").toString();
}

int TCtrlBtnPanel::ColumnWidth() const {
    return Scaled(2 * kMargin + kItemWidth);
}

void TCtrlBtnPanel::Relayout() {
    const int left = Scaled(kMargin), width = Scaled(kItemWidth), gap = Scaled(kGap);
    int top = Scaled(kMargin);
    for (QWidget* item : items_) {
        if (item->isHidden())
            continue;
        int height = item->sizeHint().height();
        if (qobject_cast<QPushButton*>(item))
            height = std::max(height, Scaled(kButtonHeight));
        item->setGeometry(left, top, width, height);
        top += height + gap;
    }
    // The last item's trailing gap is taken back and the bottom margin added: unscaled, two
    // visible buttons of hint height 23 are raised to 25 and placed at tops 10 and 40, and the
    // column height is 70 + 10 − 5 = 75.
    columnHeight_ = top + Scaled(kMargin) - gap;
    setFixedWidth(ColumnWidth());
    setMinimumHeight(columnHeight_);
}

}  // namespace qsx::generic
