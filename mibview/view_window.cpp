/*
 * ViewWindow prepares a view for the session and reads interface names when the view needs them.
 * It then builds the generic dialog, whose pages each get a ViewBinding over their prepared page.
 * Below the pages it adds a bar with an auto-refresh choice, Copy and Save as CSV. A timer
 * refreshes whichever panel is in front. shownRows collects that panel's captions and texts, which
 * CopyText and CsvText format differently. prepared_, names_ and clock_ belong to the window and
 * must outlive the bindings that hold references to them. The bulk-notice callback captures this
 * and is cleared in the destructor.
 */
#include "mibview/view_window.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QFileDialog>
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

#include "binding/list_view.h"
#include "binding/qt_text.h"
#include "generic/config_form.h"
#include "generic/ctrl_btn_panel.h"
#include "generic/edits_panel.h"
#include "generic/generic_dialog.h"
#include "generic/list_view_panel.h"
#include "generic/main_window_state.h"
#include "generic/msg_panel.h"
#include "generic/snmp_list_view_panel.h"
#include "mibview/view_binding.h"
#include "platform/prompts.h"
#include "snmp/bulk_walk.h"

namespace qsx::mibview {

namespace {

// One entry of the auto-refresh box. seconds becomes the item's data, and 0 means off.
struct RefreshChoice {
    const char* text;
    int seconds;
};
// A cell's text and the room around it.
constexpr int kCellPadding = 14;
// The message area under every panel of the generic dialog.
constexpr int kMessagesHeight = 50;

constexpr RefreshChoice kRefreshChoices[] = {
    {"Off", 0}, {"2 s", 2}, {"5 s", 5}, {"10 s", 10}, {"30 s", 30}};

// A field is quoted only if it holds a comma, a quote, CR or LF. Inner quotes are doubled, so a"b
// becomes "a""b".
QString csvField(const QString& field) {
    if (!field.contains(QLatin1Char(',')) && !field.contains(QLatin1Char('"')) &&
        !field.contains(QLatin1Char('\n')) && !field.contains(QLatin1Char('\r')))
        return field;
    QString quoted = field;
    quoted.replace(QLatin1String("\""), QLatin1String("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

// Controls other than a line edit or a combo box give an empty text.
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
    // Names are read before the dialog is built, so every binding the factory makes sees them from
    // the first response.
    if (prepared_.NeedsInterfaceNames())
        names_.Read();
    generic::GenericDialogOptions options;
    options.bindingFactory = [this](QWidget* dialog, size_t page) {
        return std::make_unique<ViewBinding>(dialog, prepared_.Page(page), names_, clock_);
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
    auto* label = new QLabel("Auto Refresh:");
    cbAutoRefresh = new QComboBox;
    cbAutoRefresh->setObjectName("cbAutoRefresh");
    for (const auto& c : kRefreshChoices)
        cbAutoRefresh->addItem(c.text, c.seconds);
    label->setBuddy(cbAutoRefresh);
    btnCopy = new QPushButton("Copy");
    btnCopy->setObjectName("btnCopy");
    btnSaveCsv = new QPushButton("Save as CSV...");
    btnSaveCsv->setObjectName("btnSaveCsv");
    for (QPushButton* b : {btnCopy, btnSaveCsv})
        b->setAutoDefault(false);
    row->addWidget(label);
    row->addWidget(cbAutoRefresh);
    row->addStretch(1);
    row->addWidget(btnCopy);
    row->addWidget(btnSaveCsv);
    form_->layout()->addWidget(bar);
    // The bar is added after the dialog has its size, so its height is passed in to make room for
    // it.
    fitToContent(bar->sizeHint().height());

    // A choice from the list calls SetAutoRefresh with that choice's seconds.
    connect(cbAutoRefresh, &QComboBox::currentIndexChanged, this,
            [this](int i) { SetAutoRefresh(cbAutoRefresh->itemData(i).toInt()); });
    connect(btnCopy, &QPushButton::clicked, this, &ViewWindow::copyClick);
    connect(btnSaveCsv, &QPushButton::clicked, this, &ViewWindow::saveCsvClick);
    // The standard Copy key runs the same copy as the button while the dialog has focus.
    auto* copyKey = new QShortcut(QKeySequence::Copy, form_.get());
    connect(copyKey, &QShortcut::activated, this, &ViewWindow::copyClick);
    connect(&timer_, &QTimer::timeout, this, &ViewWindow::RefreshShown);
    for (generic::TSNMPPanel* panel : form_->Panels())
        if (auto* table = qobject_cast<generic::TSNMPListViewPanel*>(panel))
            widenColumnsToRows(table->ListPanel()->ListView1);
}

// Addresses, OIDs and names are wider than their captions: a column widens to the rows read,
// and never narrows again, so that a refresh does not make the columns jump.
void ViewWindow::widenColumnsToRows(binding::ListView* view) {
    // Only newly inserted rows are measured, and a width only ever grows. Hidden columns are
    // skipped.
    connect(view->model(), &QAbstractItemModel::rowsInserted, view,
            [view](const QModelIndex&, int first, int last) {
                const QFontMetrics metrics = view->fontMetrics();
                const int padding = generic::Scaled(kCellPadding);
                for (int c = 0; c < view->ColumnCount(); ++c) {
                    if (view->isColumnHidden(c))
                        continue;
                    int wanted = view->columnWidth(c);
                    for (int r = first; r <= last; ++r)
                        wanted =
                            std::max(wanted, metrics.horizontalAdvance(view->Text(r, c)) + padding);
                    if (wanted > view->columnWidth(c))
                        view->setColumnWidth(c, wanted);
                }
            });
}

ViewWindow::~ViewWindow() {
    snmp::SetBulkNotice(nullptr);
}

// A view is looked at, not filled in: its window opens as large as its rows or columns need,
// within the screen, where a dialog of the module keeps to its designed size.
void ViewWindow::fitToContent(int barHeight) {
    // Width is the largest of the dialog's own width and each panel's table header (or editor
    // rows) plus the button column and the extra. Height grows only for editor panels.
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
    // The size is kept within 90% of the available screen; a 1920×1080 area allows at most
    // 1728×972. Without a screen, 1024×768 is assumed.
    const QRect room = screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
    form_->resize(std::min(width, room.width() * 9 / 10), std::min(height, room.height() * 9 / 10));
    form_->CentreOnMainWindow();
}

int ViewWindow::Exec() {
    return form_->exec();
}

void ViewWindow::SetAutoRefresh(int seconds) {
    if (seconds <= 0) {
        timer_.stop();
    } else {
        // start restarts the timer, so choosing a new period resets the countdown.
        timer_.start(seconds * 1000);
    }
    // The box follows the value even when it comes from elsewhere. The blocker stops
    // currentIndexChanged from calling back into this method. A period that is not in the list
    // still runs, but leaves the box unchanged.
    const int shown = cbAutoRefresh->findData(seconds > 0 ? seconds : 0);
    if (shown >= 0 && shown != cbAutoRefresh->currentIndex()) {
        const QSignalBlocker quiet(cbAutoRefresh);
        cbAutoRefresh->setCurrentIndex(shown);
    }
}

generic::TSNMPPanel* ViewWindow::shownPanel() const {
    const auto& panels = form_->Panels();
    if (panels.empty())
        return nullptr;
    // On a pages form the current tab selects the panel by the same index. A tab index outside the
    // panels gives null.
    if (form_->FormType() == generic::TConfigForm::ftPages && form_->PageControl()) {
        const int page = form_->PageControl()->currentIndex();
        return page >= 0 && static_cast<size_t>(page) < panels.size()
                   ? panels[static_cast<size_t>(page)]
                   : nullptr;
    }
    return panels.front();
}

void ViewWindow::RefreshShown() {
    QWidget* front = QApplication::activeModalWidget();
    // Refreshes are skipped while the form is hidden or another modal window, such as an Add or
    // Edit window, is in front. A busy binding is also skipped.
    if (!form_->isVisible() || (front && front != form_.get()))
        return;
    generic::TSNMPPanel* panel = shownPanel();
    if (!panel || panel->Binding()->Busy)
        return;
    panel->RefreshClick();
}

// The captions first, then the rows.
std::vector<QStringList> ViewWindow::shownRows(bool selectedOnly) const {
    std::vector<QStringList> rows;
    generic::TSNMPPanel* panel = shownPanel();
    if (!panel)
        return rows;
    if (auto* table = qobject_cast<generic::TSNMPListViewPanel*>(panel)) {
        binding::ListView* view = table->ListPanel()->ListView1;
        std::vector<int> columns;
        QStringList captions;
        for (int c = 0; c < view->ColumnCount(); ++c) {
            if (view->isColumnHidden(c))
                continue;
            columns.push_back(c);
            captions << view->model()->headerData(c, Qt::Horizontal).toString();
        }
        rows.push_back(captions);
        const int selected = selectedOnly ? view->SelectedRow() : -1;
        for (int r = 0; r < view->RowCount(); ++r) {
            if (selected >= 0 && r != selected)
                continue;
            QStringList texts;
            for (int c : columns)
                texts << view->Text(r, c);
            rows.push_back(texts);
        }
        return rows;
    }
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
        // A row meant to sit beside another is appended to the previous output row. If no data row
        // exists yet, it starts a row of its own.
        if (row.beside && rows.size() > 1) {
            rows.back() << valueText(row.value);
            continue;
        }
        rows.push_back({row.label->text(), valueText(row.value)});
    }
    return rows;
}

QString ViewWindow::CopyText() const {
    QString text;
    // Copy is tab-separated with LF line ends and takes only the selection when there is one.
    for (const QStringList& row : shownRows(true))
        text += row.join(QLatin1Char('\t')) + QLatin1Char('\n');
    return text;
}

QString ViewWindow::CsvText() const {
    QString text;
    // CSV takes every row, and ends lines with CRLF.
    for (const QStringList& row : shownRows(false)) {
        QStringList fields;
        for (const QString& f : row)
            fields << csvField(f);
        text += fields.join(QLatin1Char(',')) + QLatin1String("\r\n");
    }
    return text;
}

bool ViewWindow::SaveCsv(const QString& path, QString* error) const {
    QFile file(path);
    // The file is overwritten. On a failed open, write or flush, the file's error text goes to
    // error, if given.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        if (error)
            *error = file.errorString();
        return false;
    }
    const QByteArray bytes = CsvText().toUtf8();
    if (file.write(bytes) != bytes.size() || !file.flush()) {
        if (error)
            *error = file.errorString();
        return false;
    }
    return true;
}

void ViewWindow::copyClick() {
    QApplication::clipboard()->setText(CopyText());
}

void ViewWindow::saveCsvClick() {
    const QString path = QFileDialog::getSaveFileName(form_.get(), "Save as CSV", QString(),
                                                      "CSV files (*.csv);;All files (*)");
    // An empty path means the save dialog was cancelled.
    if (path.isEmpty())
        return;
    QString error;
    if (!SaveCsv(path, &error))
        platform::Prompts::current().message(
            platform::PromptKind::Error, form_->windowTitle().toStdString(),
            "Cannot save " + path.toStdString() + ": " + error.toStdString(), form_.get());
}

}  // namespace qsx::mibview
