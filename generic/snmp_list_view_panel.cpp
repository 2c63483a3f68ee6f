/*
 * TSNMPListViewPanel extends the editor panel: its content is a TListViewPanel over the same
 * binding, and the inherited editor stays hidden as that panel's Editor. Add and Edit open a modal
 * row window that borrows the editor and the message panel, then refresh the table; Edit first
 * stops a running asynchronous walk. Delete writes the delete status text with only the keys and
 * the status row in the request. SetAddStatus and SetDeleteStatus must name an existing option of
 * a choice row, and the list panel's button arrangement reads what they store.
 */
#include "generic/snmp_list_view_panel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QEventLoop>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>
#include <functional>
#include <stdexcept>
#include <vector>

#include "binding/access_guard.h"
#include "binding/list_view.h"
#include "binding/qt_text.h"
#include "binding/request2edits.h"
#include "generic/ctrl_btn_panel.h"
#include "generic/edits_panel.h"
#include "generic/list_view_panel.h"
#include "generic/main_window_state.h"
#include "generic/msg_panel.h"
#include "platform/prompts.h"

namespace qsx::generic {

namespace {

// The row window is capped at these designed sizes; the walk wait lasts at most this many
// milliseconds.
constexpr int kMostWidth = 800;
constexpr int kMostHeight = 550;
constexpr int kWalkWaitMs = 1000;

// With no owner the window stays where it is; otherwise its centre is put on the owner's frame
// centre.
void centreOn(QWidget* window, const QWidget* owner) {
    if (owner)
        window->move(owner->frameGeometry().center() - window->rect().center());
}

}  // namespace

TSNMPListViewPanel::TSNMPListViewPanel(NxSNMPRequest2Edits* binding, QWidget* parent)
    : TSNMPEditorPanel(binding, parent), listPanel_(new TListViewPanel(binding)) {
    setObjectName("SNMPListViewPanel");
    // The editor is handed over before ArrangeCtrlBtn, which hides Edit when the editor has no
    // changeable row.
    listPanel_->Editor = editor_;
    SetContent(listPanel_);
    listPanel_->ArrangeCtrlBtn(CtrlBtn());
    connect(listPanel_->ListView1, &QAbstractItemView::doubleClicked, this, [this] {
        if (listPanel_->ListView1->SelectedRow() >= 0)
            EditClick();
    });
    // A completed read ends a running stopWalk wait early, then refreshes the buttons.
    binding_->OnGetDone =
        NxBindingClosure(this, [this](NxSNMPRequest2Controls*, const NxSNMPError&) {
            if (walkWait_)
                walkWait_->quit();
            UpdateButtons();
        });
}

void TSNMPListViewPanel::SetAddStatus(int row, const std::string& text) {
    // Throws when the row is out of range, is not a choice row, or lacks an option that matches
    // the text exactly.
    QComboBox* choice = row >= 0 && row < editor_->RowCount() ? editor_->Choice(row) : nullptr;
    if (!choice || choice->findText(binding::QStringOf(text), Qt::MatchExactly) < 0)
        throw std::runtime_error("TSNMPListViewPanel::SetAddStatus - Wrong AddStatusValue:" + text);
    listPanel_->AddStatusIndex = row;
    listPanel_->AddStatusText = text;
    listPanel_->ArrangeCtrlBtn(CtrlBtn());
}

void TSNMPListViewPanel::SetDeleteStatus(int row, const std::string& text) {
    QComboBox* choice = row >= 0 && row < editor_->RowCount() ? editor_->Choice(row) : nullptr;
    if (!choice || choice->findText(binding::QStringOf(text), Qt::MatchExactly) < 0)
        throw std::runtime_error("TSNMPListViewPanel::SetDeleteStatus - Wrong DeleteStatusValue:" +
                                 text);
    listPanel_->DeleteStatusIndex = row;
    listPanel_->DeleteStatusText = text;
    listPanel_->ArrangeCtrlBtn(CtrlBtn());
}

void TSNMPListViewPanel::AddClick() {
    // The refresh runs after the modal window closes, so the table shows what the window wrote.
    runRowWindow(true);
    RefreshClick();
}

void TSNMPListViewPanel::EditClick() {
    stopWalk();
    runRowWindow(false);
    RefreshClick();
}

// The walk stops at its next response; the row window opens once it has, or after a second.
// Nothing here runs inside a completion: it is a button's or a double click's handler.
void TSNMPListViewPanel::stopWalk() {
    // Only asynchronous cycles can have a walk running; other modes return at once.
    if (binding_->Asynchronous != NxCycleMode::Asynchronous)
        return;
    // Clearing alive asks the walk to stop, and it is set again afterwards so later requests run.
    binding_->Request.alive = false;
    // The wait runs only while the binding is busy and outside a completion. The local loop ends
    // on OnGetDone or the one-second timer, whichever comes first, and walkWait_ is cleared
    // afterwards so a later completion cannot quit a finished loop.
    if (binding_->Busy && !NxSNMPRequest::InCompletion()) {
        QEventLoop wait;
        walkWait_ = &wait;
        QTimer::singleShot(kWalkWaitMs, &wait, &QEventLoop::quit);
        wait.exec();
        walkWait_ = nullptr;
    }
    binding_->Request.alive = true;
}

QString TSNMPListViewPanel::rowWindowCaption(const char* suffix) const {
    // Without a page caption the window's own title gets the suffix; otherwise, for a page
    // "Ports", the caption is "Ports: " followed by the device address and " (Edit)".
    if (PageCaption.isEmpty())
        return window()->windowTitle() + suffix;
    return PageCaption + ": " + binding::QStringOf(AppState().deviceAddress) + suffix;
}

void TSNMPListViewPanel::runRowWindow(bool add) {
    QWidget* owner = window();
    // The status rows and texts are copied before the window changes anything.
    const int addRow = listPanel_->AddStatusIndex, deleteRow = listPanel_->DeleteStatusIndex;
    const std::string addText = listPanel_->AddStatusText;
    const std::string deleteText = listPanel_->DeleteStatusText;
    if (add) {
        // Deselected first: a row losing the selection empties the editor rows.
        listPanel_->ListView1->SelectRow(-1);
        editor_->ClearRows();
    }

    QDialog window(owner);
    window.setObjectName(add ? "AddWindow" : "EditWindow");
    window.setWindowTitle(rowWindowCaption(add ? " (Add)" : " (Edit)"));
    // The window owns the binding's constraints while it is open; Restore gives them back to the
    // owner.
    binding_->SetConstraintOwner(&window);
    TMsgPanel* messages = MsgPanel();
    // The row panel shows the same binding and takes the message panel; Restore returns it with
    // TakeMsgPanel.
    auto* panel = new TSNMPPanel(binding_, &window, messages);
    auto* layout = new QVBoxLayout(&window);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(panel);
    TCtrlBtnPanel* buttons = panel->CtrlBtn();
    buttons->btnSet->setProperty("tag", 1);

    // Option texts taken out of the status choice while the window is open.
    struct Removed {
        QComboBox* choice;
        int position;
        QString text;
    };
    std::vector<Removed> removed;
    std::vector<int> hiddenRows;
    // The editor and the messages go back under the table however the window ends.
    struct Restore {
        std::function<void()> run;
        ~Restore() { run(); }
    } restore{[&] {
        for (int row : hiddenRows)
            editor_->ShowRow(row);
        for (auto it = removed.rbegin(); it != removed.rend(); ++it) {
            const QString chosen = it->choice->currentText();
            const int index = it->choice->currentIndex();
            it->choice->insertItem(it->position, it->text);
            it->choice->setCurrentIndex(index < 0 ? -1 : it->choice->findText(chosen));
        }
        // The editor goes back into the content area but stays hidden, because the list is what
        // shows there.
        editor_->hide();
        ContentArea()->layout()->addWidget(editor_);
        editor_->hide();
        TakeMsgPanel(messages);
        binding_->SetConstraintOwner(owner);
    }};

    if (add) {
        // Only table lists have keys. Each key row within the editor is made editable, ticked and
        // shown, and its tick is locked.
        const int keys =
            binding_->Request.varList.IsTable() ? binding_->Request.varList.keyCount : 0;
        for (int k = 0; k < keys && k < editor_->RowCount(); ++k) {
            // Keys are always written: editable, ticked, and the tick cannot be taken away.
            editor_->SetRowEditable(k);
            editor_->RowAt(k).check->setChecked(true);
            editor_->ShowRow(k);
            editor_->RowAt(k).check->setEnabled(false);
            editor_->RowAt(k).value->setEnabled(true);
        }
        // The add status row is ticked, locked and holds the add text, so every Add writes that
        // status.
        if (addRow >= 0) {
            editor_->RowAt(addRow).value->setEnabled(false);
            editor_->RowAt(addRow).check->setChecked(true);
            editor_->RowAt(addRow).check->setEnabled(false);
            editor_->SetRowText(addRow, addText);
        }
    } else {
        // Edit starts from the rows' normal states rather than the ones Add forces.
        editor_->ResetRowStates();
    }
    panel->SetContent(editor_);
    editor_->ArrangeCtrlBtn(buttons);
    // The row window reads nothing.
    for (QWidget* w : std::initializer_list<QWidget*>{buttons->btnRefresh, buttons->lblAutoRefresh,
                                                      buttons->cbAutoRefresh})
        w->hide();
    buttons->Relayout();
    if (!add) {
        // The Edit window writes a row that exists: no creating or destroying it here.
        auto removeText = [&](int row, const std::string& text) {
            QComboBox* choice = row >= 0 && !text.empty() ? editor_->Choice(row) : nullptr;
            const int position = choice ? choice->findText(binding::QStringOf(text)) : -1;
            if (position < 0)
                return;
            choice->removeItem(position);
            removed.push_back({choice, position, binding::QStringOf(text)});
            if (choice->count() == 0) {
                editor_->HideRow(row);
                hiddenRows.push_back(row);
            }
        };
        removeText(addRow, addText);
        removeText(deleteRow, deleteText);
    }
    editor_->Layout(2);
    // The panel's own size, bounded by the scaled 800 by 550.
    window.resize(panel->PanelSize().boundedTo(QSize(Scaled(kMostWidth), Scaled(kMostHeight))));
    centreOn(&window, owner);
    UpdateButtons();
    // Modal; when exec returns, Restore runs as the function leaves.
    window.exec();
}

void TSNMPListViewPanel::DeleteClick() {
    const int row = listPanel_->DeleteStatusIndex;
    const std::string text = listPanel_->DeleteStatusText;
    // Without a delete status row and text there is nothing to write.
    if (row < 0 || text.empty())
        return;
    // The question names the row, and Enter (Cancel) keeps it.
    const std::string name = binding_->RowName(listPanel_->ListView1->SelectedRow());
    // The question defaults to No, and Cancel or a rejection leaves the row as it is.
    if (!platform::Prompts::current().confirm(
            platform::applicationCaption(),
            "Are you sure to delete it?" + (name.empty() ? std::string() : "\n\n" + name), this,
            platform::DefaultAnswer::No, platform::QuestionButtons::OkCancel))
        return;
    NxSNMPVarList& list = binding_->Request.varList;
    const NxCycleMode mode = binding_->Asynchronous;
    // Synchronous, so each Set finishes before the next step and before the refresh.
    binding_->Asynchronous = NxCycleMode::Synchronous;
    {
        // Only the keys and the status take part.
        binding::AccessGuard access(list);
        // For the guard's scope, every item but the keys and the status row is excluded.
        for (int i = 0; i < list.Count(); ++i)
            if (!(list.IsTable() && i < list.keyCount) && i != row)
                access.Exclude(i);
        try {
            // The status choice holds the text too, so that taking the controls finds a choice.
            editor_->SetRowText(row, text);
            // The first pass only prepares from the controls; the item's value is then set to the
            // delete text, and the synchronous pass sends it.
            binding_->Asynchronous = NxCycleMode::PrepareOnly;
            binding_->Set(false, true);
            list.Item(row).value = text;
            binding_->Asynchronous = NxCycleMode::Synchronous;
            binding_->Set(false, false);
        } catch (const std::exception& e) {
            // A failure is reported, and the refresh below still runs.
            ReportFailure(e);
        }
    }
    // The refresh runs synchronously, then the mode saved before the delete is restored.
    binding_->Asynchronous = NxCycleMode::Synchronous;
    RefreshClick();
    binding_->Asynchronous = mode;
}

}  // namespace qsx::generic
