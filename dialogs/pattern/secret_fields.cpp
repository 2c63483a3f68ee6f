/*
 * Masks secrets on screen only: an edit shows no characters until its show box is ticked, clearing
 * the box masks it again, and list columns with a given caption become secret ones.
 */
#include "dialogs/pattern/secret_fields.h"

#include <QAbstractButton>
#include <QLineEdit>

#include "binding/list_view.h"

namespace qsx::dialogs {

void MaskSecretEdit(QLineEdit* edit, QAbstractButton* show) {
    edit->setEchoMode(QLineEdit::Password);
    show->setCheckable(true);
    show->setChecked(false);
    QObject::connect(show, &QAbstractButton::toggled, edit, [edit](bool shown) {
        edit->setEchoMode(shown ? QLineEdit::Normal : QLineEdit::Password);
    });
}

// Clearing the box emits toggled, so the handler set up in MaskSecretEdit puts the edit back in
// password mode.
void HideSecret(QAbstractButton* show) {
    show->setChecked(false);
}

void MaskSecretColumn(binding::ListView* view, const QString& caption) {
    for (int column = 0; column < view->ColumnCount(); ++column)
        if (view->Caption(column) == caption)
            view->SetColumnKind(column, binding::ColumnKind::Secret);
}

}  // namespace qsx::dialogs
