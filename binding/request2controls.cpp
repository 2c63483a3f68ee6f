#include "binding/request2controls.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QStatusBar>

#include "binding/qt_text.h"
#include "platform/prompts.h"
#include "snmp/catalogues.h"
#include "snmp/errors.h"

using namespace qsx;

namespace {

const std::string& successMessage() {
    return CatalogueText(Catalogue::NxSnmp, 0);
}

// Clears Busy when a synchronous step leaves by an exception; the exception goes on as it is.
struct BusyGuard {
    uint8_t& busy;
    bool done = false;
    ~BusyGuard() {
        if (!done)
            busy = 0;
    }
};

}  // namespace

NxSNMPRequest2Controls::NxSNMPRequest2Controls(QWidget* owner) : Owner(owner) {}

NxSNMPRequest2Controls::~NxSNMPRequest2Controls() {
    // Completions that the request still delivers while it waits for them must not call back
    // into a window that is letting go of this binding.
    destroying_ = true;
    OnGetDone = {};
    OnSetDone = {};
    Busy = 0;
}

void NxSNMPRequest2Controls::Close(NxSNMPRequest2Controls*& binding) {
    if (!binding)
        return;
    binding->Request.alive = false;
    while (binding->Busy)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    delete binding;
    binding = nullptr;
}

void NxSNMPRequest2Controls::SetMessageTarget(QPlainTextEdit* memo) {
    target_ = memo;
    targetKind_ = memo ? TargetKind::Memo : TargetKind::None;
}

void NxSNMPRequest2Controls::SetMessageTarget(QStatusBar* statusBar) {
    target_ = statusBar;
    targetKind_ = statusBar ? TargetKind::StatusBar : TargetKind::None;
}

void NxSNMPRequest2Controls::SetMessageTarget(QLabel* statusPanel) {
    target_ = statusPanel;
    targetKind_ = statusPanel ? TargetKind::StatusPanel : TargetKind::None;
}

void NxSNMPRequest2Controls::Report(const std::string& message) {
    if (!target_)
        return;
    const QString line =
        QStringOf(FormatReport(LastOperation, message, Request.varList.displayName));
    switch (targetKind_) {
        case TargetKind::Memo:
            static_cast<QPlainTextEdit*>(target_.data())->appendPlainText(line);
            break;
        case TargetKind::StatusBar:
            static_cast<QStatusBar*>(target_.data())->showMessage(line);
            break;
        case TargetKind::StatusPanel:
            static_cast<QLabel*>(target_.data())->setText(line);
            break;
        case TargetKind::None:
            break;
    }
}

void NxSNMPRequest2Controls::ReportError(int operation, const std::string& message) {
    LastOperation = operation;
    if (target_)
        Report(message);
    else
        Prompts::current().message(PromptKind::Error, applicationCaption(), message);
}

void NxSNMPRequest2Controls::ReportGetError(const NxSNMPError& result) {
    ReportError(reportRead, result.message);
}

void NxSNMPRequest2Controls::ReportSetError(const NxSNMPError& result) {
    ReportError(reportWrite, result.message);
}

bool NxSNMPRequest2Controls::Accepted() {
    return Request.CheckCondition(condition_) && Request.CheckCondition("");
}

void NxSNMPRequest2Controls::ShowIfAccepted() {
    if (!Accepted())
        return;
    ShowResponse();
    ++ShownCount;
}

void NxSNMPRequest2Controls::Get() {
    LastOperation = reportRead;
    PrepareGet();
    condition_ = ConditionSource && !ConditionText.empty()
                     ? ConditionSource->ExpandPlaceholders(ConditionText)
                     : std::string();
    ShownCount = 0;
    if (Asynchronous == 0) {
        Busy = 1;
        BusyGuard guard{Busy};
        if (Request.varList.IsTable()) {
            for (bool row = Request.Get(true); row; row = Request.Get(false))
                ShowIfAccepted();
        } else {
            Request.Get(true);
            ShowIfAccepted();
        }
        FinishGet();
        Busy = 0;
        guard.done = true;
        Report(successMessage());
    } else if (Asynchronous == 1) {
        StartAsync(
            [this] { Request.GetAsync(&NxSNMPRequest2Controls::OnGetCompletion, this, true); });
    }
}

void NxSNMPRequest2Controls::OnGetCompletion(void* context, const NxSNMPError& result,
                                             NxSNMPVarList&) {
    auto* self = static_cast<NxSNMPRequest2Controls*>(context);
    if (self->destroying_ || self->EndedInError(result, reportRead))
        return;
    try {
        if (!self->Request.varList.IsTable()) {
            self->ShowIfAccepted();
        } else if (!result.finished) {
            self->ShowIfAccepted();
            if (self->Request.alive) {
                self->Request.GetAsync(&NxSNMPRequest2Controls::OnGetCompletion, self, false);
                return;
            }
        }
    } catch (const std::exception& e) {
        self->Busy = 0;
        self->ReportError(reportRead, e.what());
        return;
    }
    self->FinishGetCycle(result);
}

void NxSNMPRequest2Controls::FinishGetCycle(const NxSNMPError& result) {
    FinishGet();
    Busy = 0;
    LastOperation = reportRead;
    Report(successMessage());
    if (OnGetDone)
        OnGetDone(this, result);
}

void NxSNMPRequest2Controls::Set(bool refreshAfterSet, bool takeFromControls) {
    LastOperation = reportWrite;
    RefreshAfterSet = refreshAfterSet;
    PrepareSet();
    if (takeFromControls)
        CollectForSet();
    if (Asynchronous == 0) {
        Busy = 1;
        BusyGuard guard{Busy};
        Request.Set();
        FinishSet();
        Busy = 0;
        guard.done = true;
        Report(successMessage());
        if (Request.varList.IsTable() && RefreshAfterSet)
            Get();
    } else if (Asynchronous == 1) {
        StartAsync([this] { Request.SetAsync(&NxSNMPRequest2Controls::OnSetCompletion, this); });
    }
}

// Starts an exchange unless the continue flag is clear; a failure to start leaves the binding
// idle and goes to the caller.
void NxSNMPRequest2Controls::StartAsync(const std::function<void()>& start) {
    Busy = 1;
    if (!Request.alive) {
        Busy = 0;
        return;
    }
    BusyGuard guard{Busy};
    start();
    guard.done = true;
}

// An exchange that ended in an error ends its cycle: the error is reported, then the window
// is told.
bool NxSNMPRequest2Controls::EndedInError(const NxSNMPError& result, int operation) {
    if (result.code == 0)
        return false;
    Busy = 0;
    if (operation == reportWrite)
        ReportSetError(result);
    else
        ReportGetError(result);
    const NxBindingClosure& done = operation == reportWrite ? OnSetDone : OnGetDone;
    if (done)
        done(this, result);
    return true;
}

void NxSNMPRequest2Controls::OnSetCompletion(void* context, const NxSNMPError& result,
                                             NxSNMPVarList&) {
    auto* self = static_cast<NxSNMPRequest2Controls*>(context);
    if (self->destroying_ || self->EndedInError(result, reportWrite))
        return;
    self->FinishSet();
    self->Busy = 0;
    self->LastOperation = reportWrite;
    self->Report(successMessage());
    if (self->OnSetDone) {
        // The window may let go of the binding when it hears the write is done.
        const std::weak_ptr<int> life = self->life_;
        self->OnSetDone(self, result);
        if (life.expired())
            return;
    }
    if (self->Request.varList.IsTable() && self->RefreshAfterSet) {
        try {
            self->Get();
        } catch (const std::exception& e) {
            self->ReportError(reportRead, e.what());
        }
    }
}
