#include "dialogs/pattern/dedicated_dialog.h"

#include <QApplication>
#include <QPushButton>
#include <algorithm>

#include "binding/list_view.h"
#include "binding/request2edits.h"
#include "device/port_selector.h"
#include "dialogs/pattern/port_list_binding.h"
#include "generic/main_window_state.h"
#include "platform/prompts.h"
#include "snmp/var_list.h"

namespace qsx::dialogs {

namespace {

constexpr double kLargeFonts = 1.25;
constexpr char kNothingSent[] = "Nothing is ticked: nothing was sent.";

// Whether a write of the list, as its access values stand, carries a value (a table's keys
// only name the row).
bool carriesValue(const NxSNMPVarList& list) {
    for (int i = list.IsTable() ? list.keyCount : 0; i < list.Count(); ++i)
        if (list.IsEditable(i))
            return true;
    return false;
}

// The binding runs one cycle synchronously and goes back to its own mode afterwards.
struct SynchronousCycle {
    explicit SynchronousCycle(NxSNMPRequest2Controls& b) : binding(b), mode(b.Asynchronous) {
        binding.Asynchronous = NxCycleMode::Synchronous;
    }
    ~SynchronousCycle() { binding.Asynchronous = mode; }
    NxSNMPRequest2Controls& binding;
    NxCycleMode mode;
};

}  // namespace

DedicatedDialog::DedicatedDialog(QWidget* parent) : QDialog(parent) {
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
        if (now && now->window() == this && !qobject_cast<QPushButton*>(now))
            lastField_ = now;
    });
}

DedicatedDialog::~DedicatedDialog() {
    for (auto& selector : selectors_)
        if (selector)
            selector->Release();
    for (auto it = bindings_.rbegin(); it != bindings_.rend(); ++it)
        NxSNMPRequest2Controls::Close(*it);
    // The views go with the window; nothing of it may run for their last selection changes.
    for (binding::ListView* view : findChildren<binding::ListView*>())
        view->SetSelectItemHandler({});
}

void DedicatedDialog::finishCreation() {
    if (finished_)
        return;
    finished_ = true;
    if (generic::AppState().largeFonts)
        resize(static_cast<int>(width() * kLargeFonts), static_cast<int>(height() * kLargeFonts));
    wireButton("btnRefresh", &DedicatedDialog::onRefresh);
    wireButton("btnSet", &DedicatedDialog::onSet);
    wireButton("btnAdd", &DedicatedDialog::onAdd);
    wireButton("btnEdit", &DedicatedDialog::onEdit);
    wireButton("btnDelete", &DedicatedDialog::onDelete);
    if (QPushButton* close = button("btnClose"))
        connect(close, &QPushButton::clicked, this, &QDialog::reject);
    // Its edit sub-dialogs, made in its constructor, are finished with it.
    for (DedicatedDialog* sub : findChildren<DedicatedDialog*>(Qt::FindDirectChildrenOnly))
        sub->finishCreation();
    updateButtons();
}

void DedicatedDialog::showEvent(QShowEvent* event) {
    finishCreation();
    QDialog::showEvent(event);
}

void DedicatedDialog::updateButtons() {
    shapeButtons();
    dialogButtons();
}

QPushButton* DedicatedDialog::button(const char* name) const {
    // An edit sub-dialog is a child window with buttons of the same names.
    for (QPushButton* b : findChildren<QPushButton*>(name))
        if (b->window() == this)
            return b;
    return nullptr;
}

void DedicatedDialog::handle(const std::function<void()>& handler) {
    QPointer<QWidget> pressed = focusWidget();
    const QPointer<QWidget> field = lastField_;
    try {
        handler();
    } catch (const std::exception& e) {
        warn(e.what());
    }
    updateButtons();
    if (!qobject_cast<QPushButton*>(pressed.data()))
        return;
    // A field that has the focus now was given it (a refused input's); a button that has it was
    // passed it by a disabled one.
    QWidget* now = focusWidget();
    if (now && now != pressed && !qobject_cast<QPushButton*>(now))
        return;
    auto takes = [this](QWidget* w) {
        return w && w->window() == this && w->isEnabled() && w->isVisible() &&
               w->focusPolicy() != Qt::NoFocus;
    };
    if (takes(pressed)) {
        if (now != pressed)
            pressed->setFocus(Qt::OtherFocusReason);
        return;
    }
    if (takes(field)) {
        field->setFocus(Qt::OtherFocusReason);
        return;
    }
    for (binding::ListView* view : findChildren<binding::ListView*>())
        if (takes(view)) {
            view->setFocus(Qt::OtherFocusReason);
            return;
        }
}

void DedicatedDialog::wireButton(const char* name, void (DedicatedDialog::*handler)()) {
    if (QPushButton* b = button(name))
        connect(b, &QPushButton::clicked, this,
                [this, handler] { handle([&] { (this->*handler)(); }); });
}

NxSNMPRequest2Edits* DedicatedDialog::addBinding(const VarTable& table, NxCycleMode mode) {
    auto* binding = new NxSNMPRequest2Edits(this);
    bindings_.push_back(binding);
    binding->Request.varList = NxSNMPVarList(table.rows, table.itemType, table.keyCount);
    binding->Asynchronous = mode;
    binding->SetMessageTarget(target_);
    return binding;
}

void DedicatedDialog::setMessageTarget(binding::MessageTarget target) {
    target_ = std::move(target);
    for (auto* b : bindings_)
        b->SetMessageTarget(target_);
}

bool DedicatedDialog::attempt(NxSNMPRequest2Controls* binding, const std::function<void()>& step) {
    try {
        step();
        return true;
    } catch (const std::exception& e) {
        showFailure(binding, e.what());
        return false;
    }
}

void DedicatedDialog::showFailure(NxSNMPRequest2Controls* binding, const std::string& message) {
    if (!target_)
        warn(message);
    else if (failureStyle == FailureStyle::Report && binding)
        binding->Report(message);
    else
        target_.Show(message, true);
}

bool DedicatedDialog::read(NxSNMPRequest2Controls* binding) {
    binding->Request.alive = true;
    return attempt(binding, [binding] { binding->Get(); });
}

bool DedicatedDialog::write(NxSNMPRequest2Edits* binding, std::initializer_list<int> excluded) {
    AccessGuard guard(binding->Request.varList);
    guard.Exclude(excluded);
    return writeNow(binding);
}

bool DedicatedDialog::write(NxSNMPRequest2Edits* binding,
                            const std::function<void(AccessGuard&)>& leaveOut) {
    AccessGuard guard(binding->Request.varList);
    if (leaveOut)
        leaveOut(guard);
    return writeNow(binding);
}

bool DedicatedDialog::writeNow(NxSNMPRequest2Edits* binding) {
    // Writes wait for their answer: a sequence of writes goes out in order, and the access
    // values a write leaves out are back before anything else can run. A write that would carry
    // no value is not sent, and the user hears why.
    if (!carriesValue(binding->Request.varList)) {
        nothingSent(binding);
        return false;
    }
    return attempt(binding, [binding] {
        SynchronousCycle cycle(*binding);
        binding->Request.alive = true;
        binding->Set(false, true);
    });
}

void DedicatedDialog::nothingSent(NxSNMPRequest2Controls* binding) {
    showFailure(binding, kNothingSent);
}

bool DedicatedDialog::anyBusy() const {
    return std::any_of(bindings_.begin(), bindings_.end(),
                       [](const NxSNMPRequest2Controls* b) { return b->Busy; });
}

void DedicatedDialog::warn(const std::string& text) {
    platform::Prompts::current().message(platform::PromptKind::Warning,
                                         platform::applicationCaption(), text, this);
}

bool DedicatedDialog::refuse(const std::string& message, QWidget* focus) {
    warn(message);
    if (focus && focus->isEnabled())
        focus->setFocus();
    return false;
}

TStackingPortUitForm* DedicatedDialog::addPortSelector(QWidget* host, NxSNMPRequest2Edits* binding,
                                                       int item) {
    auto* selector = new TStackingPortUitForm(this);
    const std::string bits = selector->FillFromStack(
        [this, binding](const std::string& message) { showFailure(binding, message); });
    selector->PlaceIn(host);
    BindPortSelector(*binding, item, *selector, bits);
    selectors_.emplace_back(selector);
    return selector;
}

}  // namespace qsx::dialogs
