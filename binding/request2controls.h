// NxSNMPRequest2Controls: ties one request, with its variable list, to the controls of one
// window. It runs get and set cycles, calls the derived class's steps to move values between
// the list and the controls, and reports each outcome on a message target or in a message box.
#pragma once

#include <QPointer>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "snmp/request.h"

class QLabel;
class QPlainTextEdit;
class QStatusBar;
class QWidget;
class NxSNMPRequest2Controls;

// A window's callback for the end of an asynchronous cycle: its context, the binding that
// ran the cycle and the completion record of the last exchange.
struct NxBindingClosure {
    using Code = void (*)(void* context, NxSNMPRequest2Controls* binding,
                          const NxSNMPError& result);
    Code code = nullptr;
    void* context = nullptr;

    explicit operator bool() const { return code != nullptr; }
    void operator()(NxSNMPRequest2Controls* binding, const NxSNMPError& result) const {
        code(context, binding, result);
    }
};

class NxSNMPRequest2Controls {
public:
    explicit NxSNMPRequest2Controls(QWidget* owner);
    virtual ~NxSNMPRequest2Controls();
    NxSNMPRequest2Controls(const NxSNMPRequest2Controls&) = delete;
    NxSNMPRequest2Controls& operator=(const NxSNMPRequest2Controls&) = delete;

    // Where report lines go: a memo appends them, a status bar shows them as its simple text,
    // a label plays the status bar's first panel. Each call replaces the target.
    void SetMessageTarget(QPlainTextEdit* memo);
    void SetMessageTarget(QStatusBar* statusBar);
    void SetMessageTarget(QLabel* statusPanel);
    // Puts the report line of the last operation with this message on the target, if any.
    void Report(const std::string& message);

    // Runs a get cycle: complete on return when synchronous, started when asynchronous.
    void Get();
    // Runs a set cycle of every editable item; takeFromControls lets the derived class write
    // the controls' contents into the list first.
    void Set(bool refreshAfterSet, bool takeFromControls);

    // Clears the continue flag, processes window events until the binding is idle, then
    // deletes it; the pointer is cleared. The way every window lets go of a binding.
    static void Close(NxSNMPRequest2Controls*& binding);

    NxSNMPRequest Request;
    NxBindingClosure OnGetDone;
    NxBindingClosure OnSetDone;
    uint8_t Asynchronous = 1;  // 1 asynchronous, 0 synchronous, else preparation steps only
    uint8_t Busy = 0;
    QWidget* Owner;
    int32_t ShownCount = 0;
    int32_t LastOperation = 0;  // 0 get, 1 set: the report format
    uint8_t RefreshAfterSet = 1;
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

private:
    enum class TargetKind { None, Memo, StatusBar, StatusPanel };

    static void OnGetCompletion(void* context, const NxSNMPError& result, NxSNMPVarList& list);
    static void OnSetCompletion(void* context, const NxSNMPError& result, NxSNMPVarList& list);
    bool Accepted();
    void ShowIfAccepted();
    void FinishGetCycle(const NxSNMPError& result);
    void ReportError(int operation, const std::string& message);
    void StartAsync(const std::function<void()>& start);
    bool EndedInError(const NxSNMPError& result, int operation);

    QPointer<QObject> target_;
    TargetKind targetKind_ = TargetKind::None;
    std::string condition_;
    bool destroying_ = false;
    std::shared_ptr<int> life_ = std::make_shared<int>(0);  // expires with the binding
};
