// Combo boxes and radio groups filled from an option list and set by text or value.
#include <gtest/gtest.h>

#include <QComboBox>

#include "binding/option_list_widgets.h"
#include "binding/radio_group.h"
#include "snmp/option_list.h"

using namespace qsx::binding;

namespace {

// Each option table ends with an empty entry. The values do not start at zero, so a widget's
// position differs from the option's value: disabled has value 2 but sits at position 0.
const NxOptionDesc kDisabledEnabled[] = {{2, "disabled"}, {3, "enabled"}, {}};
const NxOptionDesc kLevels[] = {{1, "low"},
                                {2,
                                 "m\xe9"
                                 "dium"},
                                {3, "high"},
                                {}};
// Both lists wrap the tables above and are shared by the fill and select tests.
const NxOptionList kStatus(kDisabledEnabled);
const NxOptionList kLevelList(kLevels);

// Gathers the item texts in order so a whole widget can be compared with one expected list.
QStringList comboTexts(const QComboBox& combo) {
    QStringList texts;
    for (int i = 0; i < combo.count(); ++i)
        texts << combo.itemText(i);
    return texts;
}

QStringList radioTexts(const RadioGroup& group) {
    QStringList texts;
    for (int i = 0; i < group.Count(); ++i)
        texts << group.ItemText(i);
    return texts;
}

// The widgets are filled twice with different lists, and three items are expected rather than
// five: a fill replaces what was there.
TEST(OptionListWidgets, FillingReplacesTheItems) {
    QComboBox combo;
    RadioGroup group;
    FillItems(kStatus, combo);
    FillItems(kStatus, group);
    FillItems(kLevelList, combo);
    FillItems(kLevelList, group);
    const QStringList expected = {"low", QString::fromUtf8("m\u00e9dium"), "high"};
    EXPECT_EQ(comboTexts(combo), expected);
    EXPECT_EQ(radioTexts(group), expected);
}

// Text matches ignore case ("DISABLED" gives 0), and a number selects by option value ("3" is
// enabled, at position 1). A value with no option ("9") or "(NULL)" leaves both widgets at -1.
TEST(OptionListWidgets, SelectsByTextOrValue) {
    const struct {
        std::string text;
        int position;
    } cases[] = {{"enabled", 1}, {"3", 1}, {"DISABLED", 0}, {"2", 0}, {"9", -1}, {"(NULL)", -1}};
    QComboBox combo;
    RadioGroup group;
    FillItems(kStatus, combo);
    FillItems(kStatus, group);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        SelectIn(kStatus, combo, c.text);
        SelectIn(kStatus, group, c.text);
        EXPECT_EQ(combo.currentIndex(), c.position);
        EXPECT_EQ(group.ItemIndex(), c.position);
    }
}

}  // namespace
