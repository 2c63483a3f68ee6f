// RadioGroup: a titled group of radio buttons with an item list and an item index, -1 when no
// button is checked.
#pragma once

#include <QGroupBox>
#include <QString>

class QRadioButton;

namespace qsx::binding {

class RadioGroup : public QGroupBox {
    Q_OBJECT

public:
    explicit RadioGroup(const QString& title = QString(), QWidget* parent = nullptr);

    void ClearItems();
    void AddItem(const QString& text);
    int Count() const;
    // The text of item i; an index outside the items raises the common catalogue's "Out of
    // range at index of array or list!" (code -12).
    QString ItemText(int i) const;

    int ItemIndex() const;
    // Checks item i; -1 (or any index outside the items) checks none.
    void SetItemIndex(int i);

signals:
    void itemIndexChanged(int index);

private:
    QList<QRadioButton*> buttons_;
    bool settingIndex_ = false;  // itemIndexChanged is the user's checking only
};

}  // namespace qsx::binding
