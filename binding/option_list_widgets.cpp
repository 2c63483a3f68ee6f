/*
 * Control item i always stands for list entry i, because filling adds the entries in order and
 * selecting passes a list position straight to the control.
 */
#include "binding/option_list_widgets.h"

#include <QComboBox>

#include "binding/qt_text.h"
#include "binding/radio_group.h"

namespace qsx::binding {

namespace {

int positionOf(const NxOptionList& list, const std::string& text) {
    const int i = list.IndexOfText(text);
    // Display text wins over value; when neither matches, the -1 clears a combo's selection and
    // unchecks every button of a group.
    return i >= 0 ? i : list.IndexOfValue(text);
}

}  // namespace

void FillItems(const NxOptionList& list, QComboBox& combo) {
    // The box is cleared first, so positions restart at 0 and line up with the list.
    combo.clear();
    for (int i = 0; i < list.Count(); ++i)
        combo.addItem(QStringOf(list.Item(i).text));
    // Nothing is chosen until a value arrives (the box would select its first item itself).
    combo.setCurrentIndex(-1);
}

void FillItems(const NxOptionList& list, RadioGroup& group) {
    group.ClearItems();
    for (int i = 0; i < list.Count(); ++i)
        group.AddItem(QStringOf(list.Item(i).text));
}

void SelectIn(const NxOptionList& list, QComboBox& combo, const std::string& text) {
    combo.setCurrentIndex(positionOf(list, text));
}

void SelectIn(const NxOptionList& list, RadioGroup& group, const std::string& text) {
    group.SetItemIndex(positionOf(list, text));
}

}  // namespace qsx::binding
