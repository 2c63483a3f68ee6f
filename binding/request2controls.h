// NxSNMPRequest2Controls: ties one request, with its variable list, to the controls of one
// window. It runs get and set cycles, calls the derived class's steps to move values between
// the list and the controls, and reports each outcome on a message target or in a message box.
#pragma once

#include <QPointer>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "binding/message_target.h"
#include "snmp/errors.h"
#include "snmp/request.h"

class QWidget;
class NxSNMPRequest2Controls;

// A window's callback for the end of an asynchronous cycle: the binding that ran the cycle and
// the completion record of the last exchange. Tied to its context object as a Qt connection
// is: once the context is gone, the callback is not called.
class NxBindingClosure {
public:
    using Handler = std::function<void(NxSNMPRequest2Controls* binding, const NxSNMPError& result)>;

    NxBindingClosure() = default;
    NxBindingClosure(const QObject* context, Handler handler)
        : handler_(std::move(handler)), context_(context), tracked_(context != nullptr) {}

    explicit operator bool() const { return handler_ && (!tracked_ || context_); }
    void operator()(NxSNMPRequest2Controls* binding, const NxSNMPError& result) const {
        if (*this)
            handler_(binding, result);
    }

private:
    Handler handler_;
    QPointer<const QObject> context_;
    bool tracked_ = false;
};

// How a binding runs its cycles.
enum class NxCycleMode : uint8_t {
    Synchronous = 0,   // complete when Get or Set returns
    Asynchronous = 1,  // started by Get or Set, completed on the event loop
    PrepareOnly = 2,   // the preparation steps only; no request is sent
};

class NxSNMPRequest2Controls {
public:
    explicit NxSNMPRequest2Controls(QWidget* owner);
    virtual ~NxSNMPRequest2Controls();
    NxSNMPRequest2Controls(const NxSNMPRequest2Controls&) = delete;
    NxSNMPRequest2Controls& operator=(const NxSNMPRequest2Controls&) = delete;

    // Where report lines go (a memo, a status bar, its first panel, or a report place, which
    // also hears whether the line tells of a failure). Each call replaces the target.
    using ReportPlace = qsx::binding::MessageTarget::Place;
    void SetMessageTarget(qsx::binding::MessageTarget target);
    // Puts the report line of the last operation with this message on the target, if any.
    void Report(const std::string& message);

    // Runs a get cycle: complete on return when synchronous, started when asynchronous.
    void Get();
    // Runs a set cycle of every editable item; takeFromControls lets the derived class write
    // the controls' contents into the list first.
    void Set(bool refreshAfterSet, bool takeFromControls);

    // The way every window lets go of a binding: clears the continue flag and the window's
    // callbacks, then deletes the binding at once when it is idle, or else as soon as the
    // exchange in flight has ended; nothing of the window is called meanwhile. Never waits, so
    // it may be called anywhere, a completion included. The pointer is cleared.
    static void Close(NxSNMPRequest2Controls*& binding);
    template <typename Derived>
    static void Close(Derived*& binding) {
        NxSNMPRequest2Controls* base = binding;
        binding = nullptr;
        Close(base);
    }
    // Bindings that were closed while busy and have not ended yet.
    static int ClosingCount();

    NxSNMPRequest Request;
    NxBindingClosure OnGetDone;
    NxBindingClosure OnSetDone;
    // After every asynchronous cycle that has ended, successfully or not, once Busy is clear.
    NxBindingClosure OnIdle;
    NxCycleMode Asynchronous = NxCycleMode::Asynchronous;
    bool Busy = false;
    QPointer<QWidget> Owner;
    int32_t ShownCount = 0;
    qsx::snmp::ReportKind LastOperation = qsx::snmp::reportRead;  // the report format
    bool RefreshAfterSet = true;
    NxSNMPRequest* ConditionSource = nullptr;
    std::string ConditionText;

protected:
    virtual void PrepareGet() {}
    virtual void PrepareSet() {}
    virtual void ShowResponse() = 0;
    virtual void CollectForSet() {}
    virtual void ReportGetError(const NxSNMPError& result);
    virtual void ReportSetError(const NxSNMPError& result);
    virtual void FinishGet() {}
    virtual void FinishSet() {}

    // A failure the user must read, on the message target or in a message box over Owner
    // (shown once the current completion has returned, never inside it).
    void ReportError(qsx::snmp::ReportKind operation, const std::string& message);
    // Each value of the last write that the switch did not take, as a failure.
    void ReportDiscrepancies();

private:
    void OnGetCompletion(const NxSNMPError& result);
    void OnSetCompletion(const NxSNMPError& result);
    void HandleGetCompletion(const NxSNMPError& result);
    void HandleSetCompletion(const NxSNMPError& result);
    void TellIdle(const std::weak_ptr<int>& life, const NxSNMPError& result);
    NxSNMPCompletion GetCompletion();
    bool Accepted();
    void ShowIfAccepted();
    void FinishGetCycle(const NxSNMPError& result);
    // The report of a read that ended without an error.
    void ReportRead();
    void StartAsync(const std::function<void()>& start);
    bool EndedInError(const NxSNMPError& result, qsx::snmp::ReportKind operation);
    // Deletes a binding closed while busy, now that its exchange has ended.
    void Release();

    qsx::binding::MessageTarget target_;
    std::string condition_;
    bool closing_ = false;
    std::shared_ptr<int> life_ = std::make_shared<int>(0);  // expires with the binding
};
