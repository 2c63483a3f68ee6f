// NxEditConstraint guards line edits with the conversions of a display format. While the user
// types, characters the kind does not allow are removed (one beep each) and the focus can move
// on by itself; when the user leaves an edit, its length, count or range is tested, and a bad
// value is answered with a message, the last valid text and the focus back in the edit.
//
// The dialog's own change and exit handlers of a guarded edit are kept by the manager
// (SetChangeHandler, SetExitHandler) and run after the checks pass. A line edit has no tag of
// its own: the manager reads the dynamic int property "tag", and a handler vetoes by setting it
// to -1 (edit->setProperty("tag", -1)): after the change handler the focus does not move on,
// after the exit handler the last valid text is put back.
#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "binding/display_format.h"

class QLineEdit;
class QWidget;

namespace qsx::binding {

using EditHandler = std::function<void(QLineEdit* sender)>;

struct EditHandlers {
    EditHandler change;
    EditHandler exit;
};

}  // namespace qsx::binding

// The guard of one edit: its parsed conversion and what the manager keeps for it.
struct EditConstraint_s : qsx::binding::FormatSpecifier {
    QLineEdit* GuardedEdit = nullptr;
    QString LastValidText;
    qsx::binding::EditHandlers saved;
    QMetaObject::Connection editedConnection;
    QMetaObject::Connection changedConnection;
    QMetaObject::Connection destroyedConnection;
};

class NxEditConstraint : public QObject {
    Q_OBJECT

public:
    // The owner window receives the requests to move the focus on (the edit's own window when
    // there is none); the messages go through the installed prompts.
    NxEditConstraint(QWidget* ownerWindow, bool rememberValid);
    ~NxEditConstraint() override;

    // Guards the edit with one conversion. A bad one raises -2 and changes nothing. An edit
    // guarded already takes the new conversion, keeps its handlers and forgets its last valid
    // text. The length limit holds for typing and pasting (a paste too long for the room left
    // is cut to it); texts the program sets stay whole.
    void Attach(const std::string& specifier, QLineEdit* edit);
    // One conversion per edit, in order. A bad format raises -2, fewer edits than conversions
    // -522; either way nothing is attached.
    void AttachFormat(const std::string& format, const std::vector<QLineEdit*>& edits);
    // Stops guarding the edit and gives back the dialog's handlers.
    qsx::binding::EditHandlers Detach(QLineEdit* edit);
    // Stops guarding the edit; the dialog's handlers go on running on its changes and exits.
    void Unguard(QLineEdit* edit);
    // Runs the exit check of every guarded edit the user can type in, as if the focus left
    // each in turn: a dialog's Set calls it first, since Enter or a click on a button leaves
    // no edit. False at the first refusal, whose message was shown and whose edit has the
    // focus again.
    bool CheckEdits();
    // The same for the edits that take part in the write; the others are left as they are.
    bool CheckEdits(const std::function<bool(const QLineEdit* edit)>& takesPart);
    // The edit's text becomes its last valid text.
    void RememberText(QLineEdit* edit);
    void SetOwner(QWidget* ownerWindow);

    // The dialog's handlers of a guarded edit; false (and nothing kept) for another edit.
    bool SetChangeHandler(QLineEdit* edit, qsx::binding::EditHandler handler);
    bool SetExitHandler(QLineEdit* edit, qsx::binding::EditHandler handler);

    // Run on every change of a guarded edit's text, and when it loses the focus to another
    // control of its window.
    void EditChanged(QLineEdit* sender);
    // False when the text was refused.
    bool EditExited(QLineEdit* sender);

    // Every accepted exit stores the text as the edit's last valid text.
    bool RememberValid;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    EditConstraint_s* find(const QLineEdit* edit) const;
    void guard(QLineEdit* edit, const qsx::binding::FormatSpecifier& conversion);
    void forget(const QLineEdit* edit);
    void requestNextControl(QLineEdit* edit);

    QPointer<QWidget> OwnerWindow;
    std::vector<std::unique_ptr<EditConstraint_s>> records_;
    // Set while an exit is checked: the message box and the focus going back to the edit
    // make other edits lose the focus, which must not check them.
    bool exiting_ = false;
    // The edit whose coming change the user made (textEdited comes before textChanged).
    QLineEdit* typedInto_ = nullptr;
};
