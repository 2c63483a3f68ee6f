/*
 * Hosts SNMP panels in a dialog that takes one of three forms, fixed once: a single editor, a
 * single list view, or tabbed pages of either. Each adding call takes over a binding, keeping it
 * raw in bindings_ until the destructor closes it, and adds a panel whose Resized signal refits
 * the dialog. Refresh reads only the panel shown. It switches the previous binding's alive flag
 * off and the chosen one's on; on pages, a tab's tag property gives its index in panels_. The
 * first read waits for the event loop, and tab changes read only after that.
 */
#include "generic/config_form.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTabWidget>
#include <QVBoxLayout>
#include <stdexcept>

#include "binding/request2edits.h"
#include "generic/main_window_state.h"
#include "generic/snmp_editor_panel.h"
#include "generic/snmp_list_view_panel.h"
#include "platform/prompts.h"

namespace qsx::generic {

namespace {

// Starting size of the form, passed through Scaled.
constexpr int kDesignedWidth = 159;
constexpr int kDesignedHeight = 105;
// The largest size FitToPanels lets the form grow to, also scaled.
constexpr int kMostWidth = 800;
constexpr int kMostHeight = 550;

// A panel is nothing without its binding.
void requireBinding(const std::unique_ptr<NxSNMPRequest2Edits>& binding) {
    if (!binding)
        throw std::invalid_argument("a page of a Config Form needs a binding");
}

}  // namespace

// Without a parent, the form is parented to the main window kept in AppState.
TConfigForm::TConfigForm(QWidget* parent) : QDialog(parent ? parent : AppState().window.data()) {
    setObjectName("ConfigForm");
    setWindowTitle("ConfigForm");
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    resize(Scaled(kDesignedWidth), Scaled(kDesignedHeight));
    // The first page is read once the modal loop runs: the call waits in the event queue.
    QMetaObject::invokeMethod(
        this,
        [this] {
            started_ = true;
            refreshShown();
        },
        Qt::QueuedConnection);
}

// current_ is emptied first so it never points at a binding that has been closed.
TConfigForm::~TConfigForm() {
    // A binding still reading is let go when its exchange ends; nothing here waits for it.
    current_ = nullptr;
    for (NxSNMPRequest2Edits*& binding : bindings_)
        NxSNMPRequest2Controls::Close(binding);
    bindings_.clear();
}

// The type can be set only once, from ftNone; for example, a second SetEditor or a MakePages after
// SetEditor throws.
void TConfigForm::setType(int type) {
    if (formType_ != ftNone)
        throw std::runtime_error("Can not change Type of a Config Form!");
    formType_ = type;
}

// bindings_ and panels_ are pushed together, so index i of one matches index i of the other.
TSNMPPanel* TConfigForm::own(std::unique_ptr<NxSNMPRequest2Edits>& binding, TSNMPPanel* panel) {
    bindings_.push_back(binding.release());
    panels_.push_back(panel);
    connect(panel, &TSNMPPanel::Resized, this, &TConfigForm::FitToPanels);
    return panel;
}

TSNMPEditorPanel* TConfigForm::SetEditor(std::unique_ptr<NxSNMPRequest2Edits> binding) {
    // Checked before setType so that a null binding leaves the form's type unset.
    requireBinding(binding);
    setType(ftEditor);
    auto* panel = new TSNMPEditorPanel(binding.get(), this);
    own(binding, panel);
    layout()->addWidget(panel);
    FitToPanels();
    return panel;
}

TSNMPListViewPanel* TConfigForm::SetListView(std::unique_ptr<NxSNMPRequest2Edits> binding,
                                             int addIndex, const std::string& addText,
                                             int deleteIndex, const std::string& deleteText) {
    requireBinding(binding);
    setType(ftListView);
    auto* panel = new TSNMPListViewPanel(binding.get(), this);
    own(binding, panel);
    layout()->addWidget(panel);
    // The add and delete statuses are set only when a text is given for them.
    if (!addText.empty())
        panel->SetAddStatus(addIndex, addText);
    if (!deleteText.empty())
        panel->SetDeleteStatus(deleteIndex, deleteText);
    FitToPanels();
    return panel;
}

void TConfigForm::MakePages() {
    setType(ftPages);
    pages_ = new QTabWidget(this);
    pages_->setObjectName("PageControl1");
    layout()->addWidget(pages_);
    // QTabWidget reports a current change when the first tab is added, so started_ keeps that from
    // reading before the modal loop runs.
    connect(pages_, &QTabWidget::currentChanged, this, [this] {
        if (started_)
            refreshShown();
    });
}

// The tag equals the panel's index in panels_ because own has already pushed it: for the first
// page, panels_ holds it at 0 and count() is 0. Its binding's alive flag is cleared until Refresh
// picks it.
void TConfigForm::addPage(const std::string& caption, TSNMPPanel* panel) {
    // A page's tag is its number, its binding's place in the list.
    panel->setProperty("tag", pages_->count());
    // Only the page shown reads.
    panel->Binding()->Request.alive = false;
    pages_->addTab(panel, QString::fromStdString(caption));
    FitToPanels();
}

TSNMPEditorPanel* TConfigForm::AddEditorPage(const std::string& caption,
                                             std::unique_ptr<NxSNMPRequest2Edits> binding) {
    // AddEditorPage and AddListViewPage need MakePages to have been called first.
    if (formType_ != ftPages)
        throw std::runtime_error("Can not add editor page to a none-page pannel!");
    requireBinding(binding);
    auto* panel = new TSNMPEditorPanel(binding.get(), pages_);
    own(binding, panel);
    addPage(caption, panel);
    return panel;
}

TSNMPListViewPanel* TConfigForm::AddListViewPage(const std::string& caption,
                                                 std::unique_ptr<NxSNMPRequest2Edits> binding,
                                                 int addIndex, const std::string& addText,
                                                 int deleteIndex, const std::string& deleteText) {
    if (formType_ != ftPages)
        throw std::runtime_error("Can not add listview page to a none-page pannel!");
    requireBinding(binding);
    auto* panel = new TSNMPListViewPanel(binding.get(), pages_);
    own(binding, panel);
    panel->PageCaption = QString::fromStdString(caption);
    addPage(caption, panel);
    if (!addText.empty())
        panel->SetAddStatus(addIndex, addText);
    if (!deleteText.empty())
        panel->SetDeleteStatus(deleteIndex, deleteText);
    return panel;
}

void TConfigForm::Refresh() {
    TSNMPPanel* panel = nullptr;
    switch (formType_) {
        case ftNone:
            return;
        case ftEditor:
        case ftListView:
            panel = panels_.empty() ? nullptr : panels_.front();
            break;
        case ftPages:
            if (!pages_ || pages_->count() == 0)
                return;
            // at() throws if a tag falls outside panels_, and refreshShown reports that like any
            // other error.
            panel =
                panels_.at(static_cast<size_t>(pages_->currentWidget()->property("tag").toInt()));
            break;
        default:
            throw std::runtime_error("Refresh a Form with unknown Form Type!");
    }
    if (!panel)
        return;
    NxSNMPRequest2Edits* chosen = panel->Binding();
    // Only the binding shown stays alive, so a page left behind stops reading.
    if (current_ && current_ != chosen)
        current_->Request.alive = false;
    current_ = chosen;
    chosen->Request.alive = true;
    panel->RefreshClick();
}

// Errors from Refresh are shown as an error prompt under the application caption instead of
// escaping the queued call or the tab signal.
void TConfigForm::refreshShown() {
    try {
        Refresh();
    } catch (const std::exception& e) {
        platform::Prompts::current().message(platform::PromptKind::Error,
                                             platform::applicationCaption(), e.what(), this);
    }
}

void TConfigForm::FitToPanels() {
    QSize wanted;
    if (pages_)
        wanted = pages_->sizeHint();
    else if (!panels_.empty())
        wanted = panels_.front()->sizeHint();
    // The form only grows, and never past the cap: at 300×200 with a wanted size of 900×100 and a
    // scale of 1, it becomes 900×200 and is bounded to 800×200.
    resize(size().expandedTo(wanted).boundedTo(QSize(Scaled(kMostWidth), Scaled(kMostHeight))));
    CentreOnMainWindow();
}

void TConfigForm::CentreOnMainWindow() {
    QRect around;
    // Centres on the main window's frame, or on its global rectangle if it is not a window, and
    // falls back to the primary screen's available area.
    if (QWidget* main = AppState().window ? AppState().window.data() : parentWidget())
        around = main->isWindow() ? main->frameGeometry()
                                  : QRect(main->mapToGlobal(QPoint()), main->size());
    else if (const QScreen* screen = QGuiApplication::primaryScreen())
        around = screen->availableGeometry();
    // The form is moved only when some rectangle was found.
    if (around.isValid())
        move(around.center() - rect().center());
}

}  // namespace qsx::generic
