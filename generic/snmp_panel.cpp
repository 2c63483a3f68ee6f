/*
 * Builds a panel from two splitters: a horizontal one holds a vertical splitter (the content area
 * over the message panel) and the button column. SetContent places a content widget in the content
 * area, and the panel's sizes follow that content's PanelSize. The button clicks act on the
 * binding, or on the content when it is an editor. Until SetContent is called, content_ is null,
 * so the editor buttons do nothing and the tab order covers only the buttons. The binding's
 * reports go to whichever message panel the panel holds at the time.
 */
#include "generic/snmp_panel.h"

#include <QComboBox>
#include <QPushButton>
#include <QSplitter>
#include <QVBoxLayout>

#include "binding/auto_refresh.h"
#include "binding/request2edits.h"
#include "generic/content_panel.h"
#include "generic/ctrl_btn_panel.h"
#include "generic/edits_panel.h"
#include "generic/main_window_state.h"
#include "generic/msg_panel.h"
#include "platform/prompts.h"

namespace qsx::generic {

namespace {

// Unscaled handle width of both splitters; PanelSize and sizeSplitters add it through Scaled.
constexpr int kSplitterWidth = 3;
// Unscaled room that PanelSize adds to the width on top of the content, the button column and the
// handle.
constexpr int kExtraWidth = 3;

}  // namespace

// autoRefresh_ reads ctrlBtn_->cbAutoRefresh. This works because ctrlBtn_ is declared before
// autoRefresh_, so it is built first. Each automatic tick calls RefreshKeepingRows, not
// RefreshClick.
TSNMPPanel::TSNMPPanel(NxSNMPRequest2Edits* binding, QWidget* parent, TMsgPanel* messages)
    : QWidget(parent),
      binding_(binding),
      ctrlBtn_(new TCtrlBtnPanel),
      columns_(new QSplitter(Qt::Horizontal, this)),
      rows_(new QSplitter(Qt::Vertical)),
      contentArea_(new QWidget),
      msgPanel_(messages ? messages : new TMsgPanel),
      autoRefresh_(new binding::AutoRefresh(ctrlBtn_->cbAutoRefresh, this,
                                            [this] { RefreshKeepingRows(); })) {
    setObjectName("SNMPPanel");
    contentArea_->setObjectName("ContentArea");
    auto* contentLayout = new QVBoxLayout(contentArea_);
    contentLayout->setContentsMargins(0, 0, 0, 0);
    // Both splitters refuse to collapse a child, so the content, the messages or the buttons
    // cannot be dragged down to nothing.
    for (QSplitter* s : {columns_, rows_}) {
        s->setHandleWidth(Scaled(kSplitterWidth));
        s->setChildrenCollapsible(false);
    }
    rows_->addWidget(contentArea_);
    rows_->addWidget(msgPanel_);
    // When the window grows, the content area takes the added height and the message panel keeps
    // its own.
    rows_->setStretchFactor(0, 1);
    rows_->setStretchFactor(1, 0);
    columns_->addWidget(rows_);
    columns_->addWidget(ctrlBtn_);
    columns_->setStretchFactor(0, 1);
    columns_->setStretchFactor(1, 0);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(columns_);
    // From here on, the binding's reports are written into this message panel's memo. TakeMsgPanel
    // points them again at the panel it takes back.
    binding_->SetMessageTarget(msgPanel_->Memo);

    connect(ctrlBtn_->btnRefresh, &QPushButton::clicked, this, &TSNMPPanel::RefreshClick);
    connect(ctrlBtn_->btnSet, &QPushButton::clicked, this, &TSNMPPanel::SetClick);
    connect(ctrlBtn_->btnCheckAll, &QPushButton::clicked, this, &TSNMPPanel::CheckAllClick);
    connect(ctrlBtn_->btnClearChecks, &QPushButton::clicked, this, &TSNMPPanel::ClearChecksClick);
    connect(ctrlBtn_->btnClose, &QPushButton::clicked, this, &TSNMPPanel::CloseClick);
    // Add, Edit and Delete are virtual and empty in this class; a subclass such as the list view
    // panel supplies what they do.
    connect(ctrlBtn_->btnAdd, &QPushButton::clicked, this, [this] { AddClick(); });
    connect(ctrlBtn_->btnEdit, &QPushButton::clicked, this, [this] { EditClick(); });
    connect(ctrlBtn_->btnDelete, &QPushButton::clicked, this, [this] { DeleteClick(); });
}

void TSNMPPanel::SetContent(TContentPanel* content) {
    // The old content is hidden only while it still sits in this content area. One that another
    // panel has taken is left as it is.
    if (content_ && content_ != content && content_->parentWidget() == contentArea_)
        content_->hide();
    content_ = content;
    // A content that is already in the area is only shown again, not added to the layout a second
    // time.
    if (content->parentWidget() != contentArea_)
        contentArea_->layout()->addWidget(content);
    content->show();
    // Signals of a content that has moved on to another panel are not this panel's.
    if (connected_.insert(content).second) {
        // Each lambda captures its content and acts only while that content is the current one.
        connect(content, &TContentPanel::StateChanged, this, [this, content] {
            if (content_ == content)
                UpdateButtons();
        });
        connect(content, &TContentPanel::Resized, this, [this, content] {
            if (content_ == content) {
                sizeSplitters();
                emit Resized();
            }
        });
    }
    // Every call resizes the splitters, rebuilds the tab order and emits Resized, even when the
    // same content is set again.
    sizeSplitters();
    OrderTabs();
    emit Resized();
}

void TSNMPPanel::OrderTabs() {
    // With no content the chain starts at btnRefresh. setTabOrder then links each widget to the
    // next, ending at the auto-refresh box.
    QList<QWidget*> chain = content_ ? content_->FocusChain() : QList<QWidget*>();
    for (QPushButton* b :
         {ctrlBtn_->btnRefresh, ctrlBtn_->btnEdit, ctrlBtn_->btnSet, ctrlBtn_->btnAdd,
          ctrlBtn_->btnDelete, ctrlBtn_->btnCheckAll, ctrlBtn_->btnClearChecks, ctrlBtn_->btnClose})
        chain << b;
    chain << ctrlBtn_->cbAutoRefresh;
    for (qsizetype i = 1; i < chain.size(); ++i)
        QWidget::setTabOrder(chain[i - 1], chain[i]);
}

void TSNMPPanel::TakeMsgPanel(TMsgPanel* messages) {
    msgPanel_ = messages;
    // addWidget moves the borrowed panel back under rows_. The stretch factor is then set again
    // for index 1, below the content area.
    rows_->addWidget(messages);
    rows_->setStretchFactor(1, 0);
    binding_->SetMessageTarget(messages->Memo);
    sizeSplitters();
}

QSize TSNMPPanel::PanelSize() const {
    const QSize content = content_ ? content_->PanelSize() : QSize();
    const int splitter = Scaled(kSplitterWidth);
    // At a scale where both scaled constants are 3, a 400×300 content, a 120-wide column and a
    // 50-high message panel give 400+120+3+3 = 526 wide and 300+50+3 = 353 high. The height is
    // raised to the column's height if the column is taller.
    const int width = content.width() + ctrlBtn_->ColumnWidth() + splitter + Scaled(kExtraWidth);
    const int height = content.height() + msgPanel_->PanelHeight() + splitter;
    return {width, std::max(height, ctrlBtn_->ColumnHeight())};
}

// The message panel keeps its designed height, the button column its width; the content
// takes what the window gives.
void TSNMPPanel::sizeSplitters() {
    const QSize content = content_ ? content_->PanelSize() : QSize();
    // The sizes are set in the splitters' own order: content then messages, and content then
    // buttons.
    rows_->setSizes({content.height(), msgPanel_->PanelHeight()});
    columns_->setSizes({content.width(), ctrlBtn_->ColumnWidth()});
}

void TSNMPPanel::ArrangeButtons() {
    if (content_)
        content_->ArrangeCtrlBtn(ctrlBtn_);
}

void TSNMPPanel::UpdateButtons() {
    if (content_)
        content_->UpdateButtons(ctrlBtn_);
}

void TSNMPPanel::ReportFailure(const std::exception& e) {
    binding_->Report(e.what());
}

void TSNMPPanel::RefreshClick() {
    // A get still running goes on; a second one would interleave with it.
    if (binding_->Busy && binding_->Asynchronous == NxCycleMode::Asynchronous)
        return;
    try {
        // A failure is reported in the message panel. The buttons are updated whether Get
        // succeeded or threw.
        binding_->Get();
    } catch (const std::exception& e) {
        ReportFailure(e);
    }
    UpdateButtons();
}

void TSNMPPanel::RefreshKeepingRows() {
    try {
        // There is no Busy check here, unlike RefreshClick. The timer's caller decides when this
        // runs.
        binding_->ReadKeepingRows();
    } catch (const std::exception& e) {
        ReportFailure(e);
    }
    UpdateButtons();
}

void TSNMPPanel::SetClick() {
    auto* editor = qobject_cast<TEditsPanel*>(content_);
    if (!editor)
        return;
    // A tag of 1 on the Set button means a write that succeeds also closes the window. A failed
    // write leaves it open.
    const bool closesWindow = ctrlBtn_->btnSet->property("tag").toInt() == 1;
    if (editor->WriteChecked() && closesWindow)
        CloseClick();
}

void TSNMPPanel::CheckAllClick() {
    if (auto* editor = qobject_cast<TEditsPanel*>(content_))
        editor->CheckAll();
}

void TSNMPPanel::ClearChecksClick() {
    if (auto* editor = qobject_cast<TEditsPanel*>(content_))
        editor->ClearChecks();
}

void TSNMPPanel::CloseClick() {
    try {
        // If closing throws, the user gets an error prompt and the window stays open.
        window()->close();
    } catch (const std::exception&) {
        platform::Prompts::current().message(platform::PromptKind::Error,
                                             platform::applicationCaption(),
                                             "Please initial close form", this);
    }
}

}  // namespace qsx::generic
