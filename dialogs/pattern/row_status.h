// The row-status conventions: a table that creates and removes rows binds its row-status (or
// state) column to a combo box of the column's option list, and a dialog creates or removes a
// row by choosing the entry of the create or remove value in that list.
#pragma once

#include "snmp/option_list.h"

class QComboBox;

namespace qsx::dialogs {

// {1 active, 4 createAndGo, 6 destroy}
extern const NxOptionList RowStatusShort;
// {1 Active, 2 NotInService, 3 NotReady, 4 CreateAndGo, 5 CreateAndWait, 6 Destroy}
extern const NxOptionList RowStatusFull;
// {1 other, 2 invalid, 3 valid}
extern const NxOptionList EntryStateOther;
// {2 invalid, 3 valid}
extern const NxOptionList EntryState;

// The position of the create entry (createAndGo, else valid) and of the remove entry
// (destroy, else invalid) in the list; -1 when it has none.
int CreatePosition(const NxOptionList& list);
int RemovePosition(const NxOptionList& list);

// Chooses that entry in the combo box bound to the column; false when the list has none.
bool SelectCreate(const NxOptionList& list, QComboBox& combo);
bool SelectRemove(const NxOptionList& list, QComboBox& combo);

}  // namespace qsx::dialogs
