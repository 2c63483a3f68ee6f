#include "dialogs/aaa/method_list_dialog.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include "binding/list_view.h"
#include "binding/request2edits.h"
#include "catalog/option_lists.h"
#include "dialogs/aaa/aaa_variables.h"
#include "dialogs/pattern/row_status.h"
#include "platform/prompts.h"

namespace qsx::dialogs::aaa {

namespace {

constexpr char kMethodOrderQuestion[] =
    "Method(s) after method local and none is(are) ineffective. Do you want to change your "
    "configurations?";

// Empty and "other" count as no method at all.
bool isMethod(int position) {
    return position >= 0 && position != kOtherMethod;
}

// A method after which no other is tried.
bool endsTheList(int position) {
    return position == kLocal || position == kNoMethod;
}

}  // namespace

void MethodListDialog::setupMethodList(binding::ListView* view, const VarTable& columns,
                                       const MethodForm& methods) {
    methods_ = methods;
    setupTable(view, columns);
    table->BindFormatted(kListName, "%s{l15}", {methods.name});
    for (int k = 0; k < kMethodCount; ++k) {
        table->BindComboBox(TypeItem(k), methods.types[k]);
        table->BindFormatted(GroupItem(k), "%s{l15}", {methods.groups[k]});
        // Choosing a type starts its server group afresh; a listed method keeps its group.
        QLineEdit* group = methods.groups[k];
        connect(methods.types[k], &QComboBox::activated, group, &QLineEdit::clear);
        connect(methods.types[k], &QComboBox::currentIndexChanged, this,
                [this] { updateButtons(); });
    }
    table->BindComboBox(kListStatus, methods.status);
    form.keyEdits = {methods.name};
    form.status = methods.status;
    form.statusList = &catalog::RS;
    form.duplicateMessage = methods.duplicate;
    form.createMessage = "Row State must be createAndGo.";
    resetForm();
    readTable();
}

bool MethodListDialog::defaultListSelected() const {
    const int row = selectedRow();
    return row >= 0 && view->Text(row, 0) == kDefaultList;
}

// A server group is typed only for a method of type server-group; the "default" list stays.
void MethodListDialog::dialogButtons() {
    for (int k = 0; k < kMethodCount; ++k)
        methods_.groups[k]->setEnabled(methods_.types[k]->currentIndex() == kServerGroup);
    if (defaultListSelected())
        if (QPushButton* remove = button("btnDelete"))
            remove->setEnabled(false);
}

bool MethodListDialog::checkMethodOrder() {
    methodsWritten_ = kMethodCount;
    int last = -1;  // the first local or none method
    for (int k = 0; k < kMethodCount; ++k) {
        const int position = methods_.types[k]->currentIndex();
        if (!isMethod(position))
            continue;
        if (last < 0) {
            if (endsTheList(position))
                last = k;
        } else if (!endsTheList(position)) {
            if (platform::Prompts::current().confirm(platform::applicationCaption(),
                                                     kMethodOrderQuestion, this))
                return false;
            methodsWritten_ = last + 1;
            return true;
        }
    }
    return true;
}

bool MethodListDialog::validate(Action action) {
    if (methods_.name->text().isEmpty())
        return refuse(methods_.nameMissing, methods_.name);
    if (action == Action::Add && !checkNewRow())
        return false;
    return checkMethodOrder();
}

// Only methods that are given go out, each server group only with its server-group method.
void MethodListDialog::leaveOut(Action, AccessGuard& access) {
    for (int k = 0; k < kMethodCount; ++k) {
        const int position = methods_.types[k]->currentIndex();
        if (k >= methodsWritten_ || !isMethod(position))
            access.Exclude({TypeItem(k), GroupItem(k)});
        else if (position != kServerGroup)
            access.Exclude(GroupItem(k));
    }
}

// Deleting carries the list's first method type along with the keys and the destroy.
void MethodListDialog::removeRow() {
    removeSelected({methods_.status, &catalog::RS, {kMethod1Type}});
}

// A listed row whose status is set to its remove entry is deleted.
void MethodListDialog::onEdit() {
    if (selectedRow() >= 0 && methods_.status->currentIndex() == RemovePosition(catalog::RS))
        removeRow();
    else
        InlineTableDialog::onEdit();
}

void MethodListDialog::onDelete() {
    if (!defaultListSelected())
        removeRow();
}

}  // namespace qsx::dialogs::aaa
