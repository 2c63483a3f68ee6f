// The radio group: items, an index of -1 when none is checked, and the user's choice.
#include <gtest/gtest.h>

#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>

#include "binding/radio_group.h"
#include "snmp/errors.h"

using namespace qsx::snmp;
using namespace qsx::binding;

namespace {

// Each test starts with three items, and the group is shown and exposed first so that simulated
// mouse clicks reach the buttons.
class RadioGroupTest : public testing::Test {
protected:
    void SetUp() override {
        for (const char* text : {"none", "read", "write"})
            group.AddItem(text);
        group.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&group));
    }
    // Relies on findChildren returning the buttons in the order AddItem created them.
    QRadioButton* button(int i) { return group.findChildren<QRadioButton*>().at(i); }

    RadioGroup group{"Access"};
};

// Each step sets an index and expects exactly that button checked. Setting -1, or 3 (equal to
// Count), leaves no button checked and the index at -1.
TEST_F(RadioGroupTest, IndexFromCodeChecksOneOrNone) {
    const struct {
        int set, index;
    } steps[] = {{2, 2}, {0, 0}, {-1, -1}, {1, 1}, {3, -1}, {-1, -1}};
    for (const auto& s : steps) {
        SCOPED_TRACE(s.set);
        group.SetItemIndex(s.set);
        EXPECT_EQ(group.ItemIndex(), s.index);
        for (int i = 0; i < group.Count(); ++i)
            EXPECT_EQ(button(i)->isChecked(), i == s.index) << i;
    }
}

// The spy records itemIndexChanged. The two SetItemIndex calls from code must not emit it, so only
// the clicks count: 2, then 0.
TEST_F(RadioGroupTest, TheUsersClickChangesTheIndexExclusively) {
    QSignalSpy changes(&group, &RadioGroup::itemIndexChanged);
    group.SetItemIndex(-1);
    group.SetItemIndex(1);  // not the user's doing
    QTest::mouseClick(button(2), Qt::LeftButton);
    QTest::mouseClick(button(0), Qt::LeftButton);
    EXPECT_EQ(group.ItemIndex(), 0);
    EXPECT_FALSE(button(2)->isChecked());
    ASSERT_EQ(changes.size(), 2);
    EXPECT_EQ(changes[0][0].toInt(), 2);
    EXPECT_EQ(changes[1][0].toInt(), 0);

    // Unchecked from code, the group stays exclusive for the user.
    group.SetItemIndex(-1);
    // Clicking 1 and then 2 must uncheck 1, as it would if the group had never been unchecked from
    // code.
    QTest::mouseClick(button(1), Qt::LeftButton);
    QTest::mouseClick(button(2), Qt::LeftButton);
    EXPECT_EQ(group.ItemIndex(), 2);
    EXPECT_FALSE(button(1)->isChecked());
}

// An index of -1 or of Count (3) must raise NxSNMPException with code -12 and that exact text.
// ClearItems must also reset the index to -1 and remove every button.
TEST_F(RadioGroupTest, ItemTextsAndTheIndexError) {
    EXPECT_EQ(group.ItemText(1), "read");
    for (int i : {-1, 3}) {
        try {
            group.ItemText(i);
            ADD_FAILURE() << i;
        } catch (const NxSNMPException& e) {
            EXPECT_EQ(e.code(), -12);
            EXPECT_STREQ(e.what(), "Out of range at index of array or list!");
        }
    }
    group.SetItemIndex(2);
    group.ClearItems();
    EXPECT_EQ(group.Count(), 0);
    EXPECT_EQ(group.ItemIndex(), -1);
    EXPECT_TRUE(group.findChildren<QRadioButton*>().isEmpty());
}

}  // namespace
