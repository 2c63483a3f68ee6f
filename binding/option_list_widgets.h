// Option lists in choice controls: a combo box, or a radio group (a group box whose direct
// child radio buttons are its items, in creation order).
#pragma once

#include <string>

#include "option_list.h"

class QComboBox;
class QGroupBox;

// The control's items become the entry texts in order.
void FillItems(const NxOptionList& list, QComboBox& combo);
void FillItems(const NxOptionList& list, QGroupBox& group);

// Selects the entry of a display text or, failing that, of a value; nothing for neither.
void SelectIn(const NxOptionList& list, QComboBox& combo, const std::string& text);
void SelectIn(const NxOptionList& list, QGroupBox& group, const std::string& text);

// The selected position of a radio group, or -1.
int ItemIndex(const QGroupBox& group);
