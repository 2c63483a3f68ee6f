/*
 * Defines the shared row-status option lists and finds, in any list, the entry to choose for
 * creating or removing a row.
 */
#include "dialogs/pattern/row_status.h"

#include <QComboBox>

namespace qsx::dialogs {

namespace {

const NxOptionDesc kShort[] = {{1, "active"}, {4, "createAndGo"}, {6, "destroy"}, {}};
const NxOptionDesc kFull[] = {{1, "Active"},
                              {2, "NotInService"},
                              {3, "NotReady"},
                              {4, "CreateAndGo"},
                              {5, "CreateAndWait"},
                              {6, "Destroy"},
                              {}};
const NxOptionDesc kOther[] = {{1, "other"}, {2, "invalid"}, {3, "valid"}, {}};
const NxOptionDesc kState[] = {{2, "invalid"}, {3, "valid"}, {}};

// RowStatus values first; EntryStatus-like state columns use valid and invalid.
constexpr const char* kCreateValues[] = {"4", "3"};
constexpr const char* kRemoveValues[] = {"6", "2"};

// The first value found wins: for RowStatusFull "4" (CreateAndGo) is found, while for EntryState
// "4" is absent and "3" (valid) is used; no match gives -1.
template <size_t N>
int positionOf(const NxOptionList& list, const char* const (&values)[N]) {
    for (const char* v : values)
        if (int i = list.IndexOfValue(v); i >= 0)
            return i;
    return -1;
}

bool select(QComboBox& combo, int position) {
    // A position outside the combo box's items, -1 included, leaves its current choice unchanged
    // and gives false.
    if (position < 0 || position >= combo.count())
        return false;
    combo.setCurrentIndex(position);
    return true;
}

}  // namespace

const NxOptionList RowStatusShort(kShort);
const NxOptionList RowStatusFull(kFull);
const NxOptionList EntryStateOther(kOther);
const NxOptionList EntryState(kState);

int CreatePosition(const NxOptionList& list) {
    return positionOf(list, kCreateValues);
}

int RemovePosition(const NxOptionList& list) {
    return positionOf(list, kRemoveValues);
}

// The list must be the one the combo box was filled from, since the position found in the list is
// applied to the combo box as it is.
bool SelectCreate(const NxOptionList& list, QComboBox& combo) {
    return select(combo, CreatePosition(list));
}

bool SelectRemove(const NxOptionList& list, QComboBox& combo) {
    return select(combo, RemovePosition(list));
}

}  // namespace qsx::dialogs
