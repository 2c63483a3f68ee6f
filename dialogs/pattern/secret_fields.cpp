#include "dialogs/pattern/secret_fields.h"

#include <QAbstractButton>
#include <QLineEdit>

#include "binding/list_view.h"

namespace qsx::dialogs {

namespace {

// The same whatever the secret's length.
QString masked(const QString& text) {
    return text.isEmpty() ? text : QString(8, QChar('*'));
}

class MaskedCells : public binding::ListViewGridDelegate {
public:
    using binding::ListViewGridDelegate::ListViewGridDelegate;

    QString displayText(const QVariant& value, const QLocale& locale) const override {
        return masked(ListViewGridDelegate::displayText(value, locale));
    }
};

}  // namespace

void MaskSecretEdit(QLineEdit* edit, QAbstractButton* show) {
    edit->setEchoMode(QLineEdit::Password);
    show->setCheckable(true);
    show->setChecked(false);
    QObject::connect(show, &QAbstractButton::toggled, edit, [edit](bool shown) {
        edit->setEchoMode(shown ? QLineEdit::Normal : QLineEdit::Password);
    });
}

void HideSecret(QAbstractButton* show) {
    show->setChecked(false);
}

void MaskSecretColumn(binding::ListView* view, const QString& caption) {
    QAbstractItemModel* model = view->model();
    for (int column = 0; column < model->columnCount(); ++column)
        if (model->headerData(column, Qt::Horizontal).toString() == caption)
            view->setItemDelegateForColumn(column, new MaskedCells(view));
}

}  // namespace qsx::dialogs
