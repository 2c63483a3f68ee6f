#include "mibview/view_window.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

#include "binding/auto_refresh.h"
#include "binding/list_view.h"
#include "binding/qt_text.h"
#include "binding/table_export.h"
#include "generic/config_form.h"
#include "generic/ctrl_btn_panel.h"
#include "generic/edits_panel.h"
#include "generic/generic_dialog.h"
#include "generic/list_view_panel.h"
#include "generic/main_window_state.h"
#include "generic/msg_panel.h"
#include "generic/snmp_list_view_panel.h"
#include "mibview/view_binding.h"
#include "snmp/bulk_walk.h"

namespace qsx::mibview {

namespace {

// The message area under every panel of the generic dialog.
constexpr int kMessagesHeight = 50;

QString valueText(QWidget* control) {
    if (auto* edit = qobject_cast<QLineEdit*>(control))
        return edit->text();
    if (auto* combo = qobject_cast<QComboBox*>(control))
        return combo->currentText();
    return {};
}

}  // namespace

ViewWindow::ViewWindow(const MibView& view, ViewClock clock)
    : prepared_(view, SessionCanWrite()), clock_(std::move(clock)) {
    if (prepared_.NeedsInterfaceNames())
        names_.Read();
    generic::GenericDialogOptions options;
    options.bindingFactory = [this](QWidget* dialog, size_t page) {
        auto binding = std::make_unique<ViewBinding>(dialog, prepared_.Page(page), names_, clock_);
        // A view is watched: every page may follow its values, writable or not.
        binding->AutoRefreshAlways = true;
        return binding;
    };
    form_ = generic::CreateGenericDialog(prepared_.Definition(), nullptr, options);
    // An agent that refuses GETBULK is read with GET-NEXT; the page in front says so.
    snmp::SetBulkNotice([this](const std::string& text) {
        if (generic::TSNMPPanel* panel = shownPanel())
            panel->MsgPanel()->Memo->appendPlainText(binding::QStringOf(text));
    });

    auto* bar = new QWidget;
    bar->setObjectName("ViewBar");
    auto* row = new QHBoxLayout(bar);
    row->setContentsMargins(generic::Scaled(10), generic::Scaled(4), generic::Scaled(10),
                            generic::Scaled(6));
    btnCopy = new QPushButton("Copy");
    btnCopy->setObjectName("btnCopy");
    btnSaveCsv = new QPushButton("Save as CSV...");
    btnSaveCsv->setObjectName("btnSaveCsv");
    for (QPushButton* b : {btnCopy, btnSaveCsv})
        b->setAutoDefault(false);
    row->addStretch(1);
    row->addWidget(btnCopy);
    row->addWidget(btnSaveCsv);
    form_->layout()->addWidget(bar);
    fitToContent(bar->sizeHint().height());

    connect(btnCopy, &QPushButton::clicked, this, &ViewWindow::copyClick);
    connect(btnSaveCsv, &QPushButton::clicked, this, &ViewWindow::saveCsvClick);
    auto* copyKey = new QShortcut(QKeySequence::Copy, form_.get());
    connect(copyKey, &QShortcut::activated, this, &ViewWindow::copyClick);
}

ViewWindow::~ViewWindow() {
    snmp::SetBulkNotice(nullptr);
}

// A view is looked at, not filled in: its window opens as large as its rows or columns need,
// within the screen, where a dialog of the module keeps to its designed size.
void ViewWindow::fitToContent(int barHeight) {
    const int extra = generic::Scaled(40);  // frames, splitters and a scroll bar
    const int tabs = form_->PageControl() ? form_->PageControl()->tabBar()->sizeHint().height() : 0;
    int width = form_->width(), height = form_->height() + barHeight;
    for (generic::TSNMPPanel* panel : form_->Panels()) {
        const int column = panel->CtrlBtn()->ColumnWidth();
        if (auto* table = qobject_cast<generic::TSNMPListViewPanel*>(panel)) {
            width =
                std::max(width, table->ListPanel()->ListView1->header()->length() + column + extra);
        } else if (auto* editor = qobject_cast<generic::TSNMPEditorPanel*>(panel)) {
            const QSize rows = editor->Editor()->PanelSize();
            width = std::max(width, rows.width() + column + extra);
            height = std::max(height, rows.height() + generic::Scaled(kMessagesHeight) + tabs +
                                          barHeight + extra);
        }
    }
    const QScreen* screen = form_->screen();
    const QRect room = screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
    form_->resize(std::min(width, room.width() * 9 / 10), std::min(height, room.height() * 9 / 10));
    form_->CentreOnMainWindow();
}

int ViewWindow::Exec() {
    return form_->exec();
}

generic::TSNMPPanel* ViewWindow::shownPanel() const {
    const auto& panels = form_->Panels();
    if (panels.empty())
        return nullptr;
    if (form_->FormType() == generic::TConfigForm::ftPages && form_->PageControl()) {
        const int page = form_->PageControl()->currentIndex();
        return page >= 0 && static_cast<size_t>(page) < panels.size()
                   ? panels[static_cast<size_t>(page)]
                   : nullptr;
    }
    return panels.front();
}

void ViewWindow::RefreshShown() {
    generic::TSNMPPanel* panel = shownPanel();
    if (panel && binding::AutoRefresh::MayRefresh(panel))
        panel->RefreshKeepingRows();
}

// The captions first, then the rows.
std::vector<QStringList> ViewWindow::shownRows(bool selectedOnly) const {
    std::vector<QStringList> rows;
    generic::TSNMPPanel* panel = shownPanel();
    if (!panel)
        return rows;
    if (auto* table = qobject_cast<generic::TSNMPListViewPanel*>(panel))
        return binding::TableRows(*table->ListPanel()->ListView1, selectedOnly);
    auto* editorPanel = qobject_cast<generic::TSNMPEditorPanel*>(panel);
    if (!editorPanel)
        return rows;
    generic::TEditsPanel* editor = editorPanel->Editor();
    bool rates = false;
    for (int r = 0; r < editor->RowCount(); ++r)
        rates = rates || editor->RowAt(r).beside;
    rows.push_back(rates ? QStringList{"Object", "Value", "Rate/s"}
                         : QStringList{"Object", "Value"});
    for (int r = 0; r < editor->RowCount(); ++r) {
        const generic::TEditsPanel::Row& row = editor->RowAt(r);
        if (editor->Binding()->Request.varList.Item(r).access & acc_hidden)
            continue;
        if (row.beside && rows.size() > 1) {
            rows.back() << valueText(row.value);
            continue;
        }
        rows.push_back({row.label->text(), valueText(row.value)});
    }
    return rows;
}

QString ViewWindow::CopyText() const {
    return binding::TabSeparated(shownRows(true));
}

QString ViewWindow::CsvText() const {
    return binding::CsvText(shownRows(false));
}

bool ViewWindow::SaveCsv(const QString& path, QString* error) const {
    return binding::WriteTextFile(path, CsvText(), error);
}

void ViewWindow::copyClick() {
    QApplication::clipboard()->setText(CopyText());
}

void ViewWindow::saveCsvClick() {
    binding::SaveCsvAs(form_.get(), shownRows(false));
}

}  // namespace qsx::mibview
