// The row-status conventions: where each status list has its create and remove entries.
#include <gtest/gtest.h>

#include <QComboBox>

#include "binding/option_list_widgets.h"
#include "catalog/option_lists.h"
#include "dialogs/pattern/row_status.h"

using namespace qsx::binding;
using namespace qsx::catalog;
using namespace qsx::dialogs;

namespace {

// The create entry need not come before the remove one: EntryStateOther puts valid at 2 after
// invalid at 1, and EntryState puts invalid first at 0.
TEST(RowStatusTest, CreateAndRemovePositions) {
    const struct {
        const NxOptionList* list;
        int create, remove;
        const char* createText;
        const char* removeText;
    } cases[] = {
        {&RowStatusShort, 1, 2, "createAndGo", "destroy"},
        {&RowStatusFull, 3, 5, "CreateAndGo", "Destroy"},
        {&RS, 3, 5, "createAndGo", "destroy"},
        {&EntryStateOther, 2, 1, "valid", "invalid"},
        {&EntryState, 1, 0, "valid", "invalid"},
    };
    // Each list is checked twice over: the positions it reports, and the text a combo box filled
    // from that same list shows once SelectCreate or SelectRemove has picked the entry.
    for (const auto& c : cases) {
        EXPECT_EQ(CreatePosition(*c.list), c.create) << c.createText;
        EXPECT_EQ(RemovePosition(*c.list), c.remove) << c.removeText;
        QComboBox combo;
        FillItems(*c.list, combo);
        ASSERT_TRUE(SelectCreate(*c.list, combo));
        EXPECT_EQ(combo.currentText(), c.createText);
        ASSERT_TRUE(SelectRemove(*c.list, combo));
        EXPECT_EQ(combo.currentText(), c.removeText);
    }
    // A combo box with no items gives SelectCreate nothing to select, so it reports false.
    QComboBox empty;
    EXPECT_FALSE(SelectCreate(ED, empty));
}

}  // namespace
