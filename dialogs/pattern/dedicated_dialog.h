// DedicatedDialog: what every dedicated dialog shares, whatever its shape. It owns its
// bindings and lets go of them by the closing protocol, routes every failure its handlers
// catch to the dialog's message target, writes with the save-exclude-set-restore protocol,
// fills its port selectors from the stack, applies the large-fonts rule, and wires the
// buttons named btnRefresh, btnSet, btnAdd, btnEdit, btnDelete and btnClose to its handlers.
// The last two happen by themselves: when the index creates the dialog, or at the latest when
// it is first shown.
#pragma once

#include <QDialog>
#include <QPointer>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "binding/access_guard.h"
#include "binding/message_target.h"
#include "binding/request2controls.h"
#include "dialogs/pattern/var_table.h"

class NxSNMPRequest2Edits;
class QPushButton;
class TStackingPortUitForm;

namespace qsx::dialogs {

// The save-exclude-set-restore guard every dialog writes under.
using binding::AccessGuard;

// How a dialog shows the failures its handlers catch: the message as it is, on the message
// target, or as the binding's report line ("Set: ... Request:[VARLIST]. Receive at ...").
enum class FailureStyle : uint8_t { Text, Report };

class DedicatedDialog : public QDialog {
    Q_OBJECT

public:
    explicit DedicatedDialog(QWidget* parent);
    ~DedicatedDialog() override;

    // The last step of construction, once: the large-fonts rule on the designed size, the
    // buttons wired, their first state. The index's Create runs it; showing the dialog does
    // when nothing did.
    void finishCreation();
    // The one place that decides which buttons are enabled and shown: the rule of the
    // dialog's shape, then what the dialog adds to it.
    void updateButtons();

    // Runs one step of a handler; a failure's message goes where the dialog shows failures.
    // False when the step failed.
    bool attempt(NxSNMPRequest2Controls* binding, const std::function<void()>& step);
    void showFailure(NxSNMPRequest2Controls* binding, const std::string& message);
    // Reads the binding's list (a walk for tables), the continue flag set first.
    bool read(NxSNMPRequest2Controls* binding);
    // Writes the list from the controls (a table: the selected row overlaid with them) and
    // waits for the answer; the items excluded by leaveOut (or listed) do not take part, and
    // every access value is back as it was when this returns, failure or not. A write that
    // would carry no value is not sent: false, and the dialog says so. Reading again is the
    // caller's: after a success (refresh-after) or in any case.
    bool write(NxSNMPRequest2Edits* binding, std::initializer_list<int> excluded = {});
    bool write(NxSNMPRequest2Edits* binding, const std::function<void(AccessGuard&)>& leaveOut);
    // One write with the access values as they stand (for a sequence under one guard).
    bool writeNow(NxSNMPRequest2Edits* binding);
    // Says that nothing was sent, since nothing was ticked to send.
    void nothingSent(NxSNMPRequest2Controls* binding);
    // A message box owned by this dialog.
    void warn(const std::string& text);
    // A refused input: its message, and the focus to its control when that can take it.
    bool refuse(const std::string& message, QWidget* focus);
    // Whether any of the dialog's bindings has an exchange under way.
    bool anyBusy() const;

protected:
    // A binding over this dialog with a list loaded from the table; the dialog owns it and
    // lets it go when it closes. It reports to the dialog's message target.
    NxSNMPRequest2Edits* addBinding(const VarTable& table,
                                    NxCycleMode mode = NxCycleMode::Asynchronous);
    // Where the dialog's bindings report and its handlers' failures are shown: a memo, a
    // status bar or its first panel. Without one, failures go to a message box.
    void setMessageTarget(binding::MessageTarget target);
    // A port selector filled from the stack, placed in host and bound to the item.
    TStackingPortUitForm* addPortSelector(QWidget* host, NxSNMPRequest2Edits* binding, int item);
    // The rule of the dialog's shape, and what the dialog adds to it (it may restrict what its
    // shape enables, never replace the rule).
    virtual void shapeButtons() {}
    virtual void dialogButtons() {}
    void showEvent(QShowEvent* event) override;
    // This window's button of that name (not a sub-dialog's), or nullptr.
    QPushButton* button(const char* name) const;
    // Runs a handler of a user's action, then updateButtons; a failure it did not expect goes
    // to a message box instead of the event loop. A button the handler leaves disabled does not
    // pass its focus on down the window (to Close, which the next Enter would press): it goes
    // back to the field the user came from, or to the list.
    void handle(const std::function<void()>& handler);
    virtual void onRefresh() {}
    virtual void onSet() {}
    virtual void onAdd() {}
    virtual void onEdit() {}
    virtual void onDelete() {}

    FailureStyle failureStyle = FailureStyle::Text;

private:
    void wireButton(const char* name, void (DedicatedDialog::*handler)());

    std::vector<NxSNMPRequest2Controls*> bindings_;
    std::vector<QPointer<TStackingPortUitForm>> selectors_;
    // The control other than a push button that last had the focus in this window.
    QPointer<QWidget> lastField_;
    binding::MessageTarget target_;
    bool finished_ = false;
};

}  // namespace qsx::dialogs
