#include "option_list_widgets.h"

#include <QComboBox>
#include <QGroupBox>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// Value texts are Latin-1 bytes; so are the texts of the items.
QString itemText(const std::string& text) {
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

QList<QRadioButton*> radioButtons(const QGroupBox& group) {
    return group.findChildren<QRadioButton*>(Qt::FindDirectChildrenOnly);
}

int positionOf(const NxOptionList& list, const std::string& text) {
    const int i = list.IndexOfText(text);
    return i >= 0 ? i : list.IndexOfValue(text);
}

}  // namespace

void FillItems(const NxOptionList& list, QComboBox& combo) {
    combo.clear();
    for (int i = 0; i < list.Count(); ++i)
        combo.addItem(itemText(list.Item(i).text));
}

void FillItems(const NxOptionList& list, QGroupBox& group) {
    qDeleteAll(radioButtons(group));
    if (!group.layout())
        new QVBoxLayout(&group);
    for (int i = 0; i < list.Count(); ++i)
        group.layout()->addWidget(new QRadioButton(itemText(list.Item(i).text), &group));
}

void SelectIn(const NxOptionList& list, QComboBox& combo, const std::string& text) {
    combo.setCurrentIndex(positionOf(list, text));
}

void SelectIn(const NxOptionList& list, QGroupBox& group, const std::string& text) {
    const int position = positionOf(list, text);
    const QList<QRadioButton*> buttons = radioButtons(group);
    for (int i = 0; i < buttons.size(); ++i) {
        QRadioButton* b = buttons[i];
        // An auto-exclusive button refuses to be unchecked while it is the checked one.
        b->setAutoExclusive(false);
        b->setChecked(i == position);
        b->setAutoExclusive(true);
    }
}

int ItemIndex(const QGroupBox& group) {
    const QList<QRadioButton*> buttons = radioButtons(group);
    for (int i = 0; i < buttons.size(); ++i)
        if (buttons[i]->isChecked())
            return i;
    return -1;
}
