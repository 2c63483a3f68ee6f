/*
 * Keeps radio buttons in a vertical layout, with their order in buttons_ as the item index. Each
 * button's toggle emits that index unless settingIndex_ marks a change made by SetItemIndex.
 */
#include "binding/radio_group.h"

#include <QRadioButton>
#include <QVBoxLayout>

#include "snmp/catalogues.h"
#include "snmp/errors.h"

namespace qsx::binding {

RadioGroup::RadioGroup(const QString& title, QWidget* parent) : QGroupBox(title, parent) {
    // The layout is parented to the group, so layout() returns it when AddItem adds buttons.
    new QVBoxLayout(this);
}

void RadioGroup::ClearItems() {
    // Deleting the buttons also removes them from the layout, and clearing the list restarts
    // indexes at 0.
    qDeleteAll(buttons_);
    buttons_.clear();
}

void RadioGroup::AddItem(const QString& text) {
    auto* button = new QRadioButton(text, this);
    // The captured index stays valid because buttons are only ever removed all at once.
    const int index = static_cast<int>(buttons_.size());
    buttons_.append(button);
    layout()->addWidget(button);
    connect(button, &QRadioButton::toggled, this, [this, index](bool checked) {
        // Only the newly checked button's toggle emits, so one user click gives one signal.
        if (checked && !settingIndex_)
            emit itemIndexChanged(index);
    });
}

int RadioGroup::Count() const {
    return static_cast<int>(buttons_.size());
}

QString RadioGroup::ItemText(int i) const {
    if (i < 0 || i >= Count())
        throw qsx::snmp::CommonException(
            12, qsx::snmp::CatalogueText(qsx::snmp::Catalogue::Common, 12));
    return buttons_[i]->text();
}

int RadioGroup::ItemIndex() const {
    // Returns the first checked button, or -1 when none is checked.
    for (int i = 0; i < Count(); ++i)
        if (buttons_[i]->isChecked())
            return i;
    return -1;
}

void RadioGroup::SetItemIndex(int i) {
    // The flag covers both branches, so neither checking nor unchecking emits itemIndexChanged.
    settingIndex_ = true;
    if (i >= 0 && i < Count()) {
        buttons_[i]->setChecked(true);  // auto-exclusive: the others follow
    } else if (const int checked = ItemIndex(); checked >= 0) {
        // An auto-exclusive button refuses to be unchecked while it is the checked one.
        QRadioButton* b = buttons_[checked];
        b->setAutoExclusive(false);
        b->setChecked(false);
        b->setAutoExclusive(true);
    }
    settingIndex_ = false;
}

}  // namespace qsx::binding
