#include "binding/request2controls.h"

#include <QCoreApplication>
#include <QTimer>
#include <QWidget>
#include <set>

#include "binding/qt_text.h"
#include "platform/prompts.h"
#include "snmp/catalogues.h"
#include "snmp/change_record.h"
#include "snmp/errors.h"

using namespace qsx::binding;

namespace {

const std::string& successMessage() {
    return qsx::snmp::CatalogueText(qsx::snmp::Catalogue::NxSnmp, 0);
}

// How a read ended that had no error: Ok, unless a walk stopped at an agent that did not
// advance, which is not a whole table.
std::string readOutcome(const NxSNMPRequest& request) {
    if (request.NotAdvancedPast().empty())
        return successMessage();
    return "The agent did not advance past " + request.NotAdvancedPast() +
           ": the table ends there.";
}

// Clears Busy when a synchronous step leaves by an exception; the exception goes on as it is.
struct BusyGuard {
    bool& busy;
    bool done = false;
    ~BusyGuard() {
        if (!done)
            busy = false;
    }
};

// Bindings closed while busy, deleted when their exchange ends, or with the application.
std::set<NxSNMPRequest2Controls*>& closing() {
    static std::set<NxSNMPRequest2Controls*> bindings;
    static bool registered = false;
    if (!registered && QCoreApplication::instance()) {
        registered = true;
        qAddPostRoutine([] {
            auto left = std::move(closing());
            closing().clear();
            for (NxSNMPRequest2Controls* b : left)
                delete b;
        });
    }
    return bindings;
}

}  // namespace

NxSNMPRequest2Controls::NxSNMPRequest2Controls(QWidget* owner) : Owner(owner) {}

NxSNMPRequest2Controls::~NxSNMPRequest2Controls() {
    // Nothing more reaches a binding that is going: not its window's callbacks, and not the
    // completions of exchanges still outstanding (the closing protocol never deletes a busy
    // binding, so these are only there when a binding is deleted directly).
    OnGetDone = {};
    OnSetDone = {};
    OnIdle = {};
    Request.alive = false;
    Request.Abandon();
    Busy = false;
    closing().erase(this);
}

void NxSNMPRequest2Controls::Close(NxSNMPRequest2Controls*& binding) {
    NxSNMPRequest2Controls* b = binding;
    binding = nullptr;
    if (!b)
        return;
    b->Request.alive = false;
    b->OnGetDone = {};
    b->OnSetDone = {};
    b->OnIdle = {};
    if (!b->Busy) {
        delete b;
        return;
    }
    b->closing_ = true;
    closing().insert(b);
}

int NxSNMPRequest2Controls::ClosingCount() {
    return static_cast<int>(closing().size());
}

void NxSNMPRequest2Controls::Release() {
    closing().erase(this);
    delete this;
}

void NxSNMPRequest2Controls::SetMessageTarget(qsx::binding::MessageTarget target) {
    target_ = std::move(target);
}

void NxSNMPRequest2Controls::Report(const std::string& message) {
    if (target_)
        target_.Show(FormatReport(LastOperation, message, Request.varList.displayName),
                     message != successMessage());
}

void NxSNMPRequest2Controls::ReportError(qsx::snmp::ReportKind operation,
                                         const std::string& message) {
    LastOperation = operation;
    if (target_) {
        Report(message);
        return;
    }
    // A message box runs an event loop of its own: inside a completion it waits until the
    // completion has returned.
    QWidget* owner = Owner;
    if (!NxSNMPRequest::InCompletion() || !QCoreApplication::instance()) {
        qsx::platform::Prompts::current().message(
            qsx::platform::PromptKind::Error, qsx::platform::applicationCaption(), message, owner);
        return;
    }
    QPointer<QWidget> guard(owner);
    QTimer::singleShot(0, QCoreApplication::instance(), [guard, message] {
        qsx::platform::Prompts::current().message(
            qsx::platform::PromptKind::Error, qsx::platform::applicationCaption(), message, guard);
    });
}

void NxSNMPRequest2Controls::ReportRead() {
    const std::string outcome = readOutcome(Request);
    if (outcome == successMessage()) {
        LastOperation = qsx::snmp::reportRead;
        Report(outcome);
    } else {
        ReportError(qsx::snmp::reportRead, outcome);
    }
}

// The write went through, but the switch holds something else than was sent: a failure the
// user must read, after the write's own report.
void NxSNMPRequest2Controls::ReportDiscrepancies() {
    if (const qsx::snmp::ChangeRecord* record = Request.LastWrite())
        for (const std::string& text : qsx::snmp::DiscrepancyTexts(*record))
            ReportError(qsx::snmp::reportWrite, text);
}

void NxSNMPRequest2Controls::ReportGetError(const NxSNMPError& result) {
    ReportError(qsx::snmp::reportRead, result.message);
}

void NxSNMPRequest2Controls::ReportSetError(const NxSNMPError& result) {
    ReportError(qsx::snmp::reportWrite, result.message);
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

NxSNMPCompletion NxSNMPRequest2Controls::GetCompletion() {
    return [this](const NxSNMPError& result, NxSNMPVarList&) { OnGetCompletion(result); };
}

void NxSNMPRequest2Controls::Get() {
    LastOperation = qsx::snmp::reportRead;
    PrepareGet();
    condition_ = ConditionSource && !ConditionText.empty()
                     ? ConditionSource->ExpandPlaceholders(ConditionText)
                     : std::string();
    ShownCount = 0;
    if (Asynchronous == NxCycleMode::Synchronous) {
        Busy = true;
        BusyGuard guard{Busy};
        if (Request.varList.IsTable()) {
            for (bool row = Request.Get(true); row; row = Request.Get(false))
                ShowIfAccepted();
        } else {
            Request.Get(true);
            ShowIfAccepted();
        }
        FinishGet();
        Busy = false;
        guard.done = true;
        ReportRead();
    } else if (Asynchronous == NxCycleMode::Asynchronous) {
        StartAsync([this] { Request.GetAsync(GetCompletion(), true); });
    }
}

void NxSNMPRequest2Controls::OnGetCompletion(const NxSNMPError& result) {
    const std::weak_ptr<int> life = life_;
    HandleGetCompletion(result);
    if (!life.expired())  // a closing binding may have deleted itself
        TellIdle(life, result);
}

void NxSNMPRequest2Controls::OnSetCompletion(const NxSNMPError& result) {
    const std::weak_ptr<int> life = life_;
    HandleSetCompletion(result);
    if (!life.expired())  // a closing binding may have deleted itself
        TellIdle(life, result);
}

// Every asynchronous cycle ends here, however it ended, unless the binding went with it.
void NxSNMPRequest2Controls::TellIdle(const std::weak_ptr<int>& life, const NxSNMPError& result) {
    if (!life.expired() && !Busy && !closing_)
        OnIdle(this, result);
}

void NxSNMPRequest2Controls::HandleGetCompletion(const NxSNMPError& result) {
    if (closing_)
        return Release();
    if (EndedInError(result, qsx::snmp::reportRead))
        return;
    try {
        if (!Request.varList.IsTable()) {
            ShowIfAccepted();
        } else if (!result.finished) {
            ShowIfAccepted();
            if (!closing_ && Request.alive) {
                Request.GetAsync(GetCompletion(), false);
                return;
            }
        }
    } catch (const std::exception& e) {
        Busy = false;
        if (closing_)
            return Release();
        ReportError(qsx::snmp::reportRead, e.what());
        return;
    }
    if (closing_)
        return Release();
    FinishGetCycle(result);
}

// The last step of a successful get cycle; a failure in FinishGet ends the cycle like a
// failure while showing.
void NxSNMPRequest2Controls::FinishGetCycle(const NxSNMPError& result) {
    try {
        FinishGet();
    } catch (const std::exception& e) {
        Busy = false;
        ReportError(qsx::snmp::reportRead, e.what());
        return;
    }
    Busy = false;
    ReportRead();
    OnGetDone(this, result);
}

void NxSNMPRequest2Controls::Set(bool refreshAfterSet, bool takeFromControls) {
    LastOperation = qsx::snmp::reportWrite;
    RefreshAfterSet = refreshAfterSet;
    PrepareSet();
    if (takeFromControls)
        CollectForSet();
    // The change journal names the window that wrote.
    if (Owner)
        Request.writeCaption = Owner->window()->windowTitle().toStdString();
    if (Asynchronous == NxCycleMode::Synchronous) {
        Busy = true;
        BusyGuard guard{Busy};
        Request.Set();
        FinishSet();
        Busy = false;
        guard.done = true;
        Report(successMessage());
        ReportDiscrepancies();
        if (Request.varList.IsTable() && RefreshAfterSet)
            Get();
    } else if (Asynchronous == NxCycleMode::Asynchronous) {
        StartAsync([this] {
            Request.SetAsync(
                [this](const NxSNMPError& result, NxSNMPVarList&) { OnSetCompletion(result); });
        });
    }
}

// Starts an exchange unless the continue flag is clear; a failure to start leaves the binding
// idle and goes to the caller.
void NxSNMPRequest2Controls::StartAsync(const std::function<void()>& start) {
    if (!Request.alive)
        return;
    Busy = true;
    BusyGuard guard{Busy};
    start();
    guard.done = true;
}

// An exchange that ended in an error ends its cycle: the error is reported, then the window
// is told.
bool NxSNMPRequest2Controls::EndedInError(const NxSNMPError& result,
                                          qsx::snmp::ReportKind operation) {
    if (result.code == 0)
        return false;
    Busy = false;
    if (operation == qsx::snmp::reportWrite)
        ReportSetError(result);
    else
        ReportGetError(result);
    const NxBindingClosure& done = operation == qsx::snmp::reportWrite ? OnSetDone : OnGetDone;
    done(this, result);
    return true;
}

void NxSNMPRequest2Controls::HandleSetCompletion(const NxSNMPError& result) {
    if (closing_)
        return Release();
    if (EndedInError(result, qsx::snmp::reportWrite))
        return;
    try {
        FinishSet();
    } catch (const std::exception& e) {
        Busy = false;
        ReportError(qsx::snmp::reportWrite, e.what());
        return;
    }
    Busy = false;
    LastOperation = qsx::snmp::reportWrite;
    Report(successMessage());
    ReportDiscrepancies();
    // The window may let go of the binding when it hears the write is done.
    const std::weak_ptr<int> life = life_;
    OnSetDone(this, result);
    if (life.expired())
        return;
    if (Request.varList.IsTable() && RefreshAfterSet) {
        try {
            Get();
        } catch (const std::exception& e) {
            ReportError(qsx::snmp::reportRead, e.what());
        }
    }
}
