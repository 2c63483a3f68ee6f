// Option lists in choice controls: a combo box or a radio group.
#pragma once

#include <string>

#include "snmp/option_list.h"

class QComboBox;

namespace qsx::binding {
class RadioGroup;

// The control's items become the entry texts in order.
void FillItems(const NxOptionList& list, QComboBox& combo);
void FillItems(const NxOptionList& list, RadioGroup& group);

// Selects the entry of a display text or, failing that, of a value; nothing for neither.
void SelectIn(const NxOptionList& list, QComboBox& combo, const std::string& text);
void SelectIn(const NxOptionList& list, RadioGroup& group, const std::string& text);

}  // namespace qsx::binding
