// Menu mnemonics chosen for the captions of one menu: each entry gets a letter or digit of its
// own (Alt+letter in the menu bar, the letter in an open menu), the first letter of a word where
// one is free. The captions read as they are; only the underline is added.
#pragma once

#include <QString>
#include <QStringList>

class QMenu;
class QMenuBar;
class QWidget;

namespace qsx::shell {

// The captions with "&" before the letter each one gets (a literal "&" doubled); an entry with
// no free letter gets none.
QStringList WithMnemonics(const QStringList& captions);
// The caption without its mnemonic marker ("&&" back to "&").
QString WithoutMnemonic(const QString& text);
// The mnemonic letter of a caption marked as above, lower case; a null character for none.
QChar MnemonicOf(const QString& text);

// Gives the entries of the menu bar, and of every menu below it, their mnemonics. The entries'
// texts must be captions without markers.
void AssignMnemonics(QWidget* menuOrBar);

}  // namespace qsx::shell
