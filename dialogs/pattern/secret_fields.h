// Secrets a dialog edits (server keys): masked in their edit unless the person typing ticks the
// box beside it to read what they typed, and masked in the list's column. The binding reads and
// writes them as they are; the masks are only what the screen shows.
#pragma once

#include <QString>

class QAbstractButton;
class QLineEdit;

namespace qsx::binding {
class ListView;
}

namespace qsx::dialogs {

// The edit shows no characters while the box is clear; the box starts clear.
void MaskSecretEdit(QLineEdit* edit, QAbstractButton* show);
// Masks the edit again (a new row, another dialog mode).
void HideSecret(QAbstractButton* show);
// The column of that caption is a secret one, as the generic tables' are: the same mask for
// every value that is not empty, on the screen, in Copy and in CSV; the filter never looks in
// it and a click on its caption does not order the rows by it.
void MaskSecretColumn(binding::ListView* view, const QString& caption);

}  // namespace qsx::dialogs
