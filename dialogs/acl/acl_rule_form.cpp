/*
 * Ties each rule field to its include box and shapes each write from those boxes. startRule
 * connects the buttons, the user-edit ticks and the enable-priority handler, then resets and
 * reads. On a write, validate runs the dialog's checkRule and, for a new row only, checkNewRow and
 * the status-box check. leaveOut then drops the unticked fields, the dialog's own exclusions and,
 * when needed, the priority pair; for a destroy it drops everything except the keys and the
 * status.
 */
#include "dialogs/acl/acl_rule_form.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include "binding/list_view.h"
#include "binding/request2edits.h"
#include "dialogs/pattern/row_status.h"
#include "snmp/var_list.h"

namespace qsx::dialogs::acl {

namespace {

constexpr char kEnabled[] = "enabled";
constexpr char kDisabled[] = "disabled";
constexpr int kPermitPosition = 1;  // of deny, permit

}  // namespace

void AclRuleForm::startRule() {
    for (const Field& f : rule.fields)
        form.includeBoxes.push_back(f.include);
    form.createMessage = "Row State must be checked and set to createAndGo.";
    // AclTableForm::resetForm applies these after every reset: enable and replace at
    // kDisabledPosition, permit at its second entry, and the status at its create entry.
    starts.insert(starts.end(), {{comboOf(rule.enableItem), kDisabledPosition},
                                 {comboOf(rule.replaceItem), kDisabledPosition},
                                 {comboOf(rule.permitItem), kPermitPosition},
                                 {form.status, CreatePosition(*form.statusList)}});
    // Only boxes the user can change: a closed priority pair stays out of the rule.
    if (QPushButton* all = button("btnCheckAll"))
        connect(all, &QPushButton::clicked, this, [this] {
            handle([this] {
                for (const Field& f : rule.fields)
                    if (f.include->isEnabled())
                        f.include->setChecked(true);
            });
        });
    if (QPushButton* none = button("btnClearChecks"))
        connect(none, &QPushButton::clicked, this, [this] {
            // Clears every box, including one that a closed pair has disabled.
            handle([this] {
                for (const Field& f : rule.fields)
                    f.include->setChecked(false);
            });
        });
    // A field the user changes takes part: its box is ticked, where the user could tick it.
    // What the program shows (a row chosen, the form reset) ticks nothing.
    for (const Field& f : rule.fields) {
        QCheckBox* box = f.include;
        // textEdited and activated fire only on the user's own input, not on setText or
        // setCurrentIndex, so showing a row ticks nothing; with the box as context object, the
        // connection goes when the box does.
        auto tick = [box] {
            if (box->isEnabled())
                box->setChecked(true);
        };
        if (auto* edit = qobject_cast<QLineEdit*>(f.control))
            connect(edit, &QLineEdit::textEdited, box, tick);
        else if (auto* combo = qobject_cast<QComboBox*>(f.control))
            connect(combo, &QComboBox::activated, box, tick);
    }
    // currentIndexChanged also fires on programmatic changes, so showing a row or resetting the
    // form also clears the pair's boxes and refreshes the buttons.
    connect(enableCombo(), &QComboBox::currentIndexChanged, this, [this] {
        clearPairBoxes();
        updateButtons();
    });
    resetForm();
    readTable();
}

QCheckBox* AclRuleForm::includeOf(int item) const {
    for (const Field& f : rule.fields)
        if (f.item == item)
            return f.include;
    return nullptr;
}

bool AclRuleForm::included(int item) const {
    const QCheckBox* box = includeOf(item);
    return box && box->isChecked();
}

QComboBox* AclRuleForm::comboOf(int item) const {
    for (const Field& f : rule.fields)
        if (f.item == item)
            return qobject_cast<QComboBox*>(f.control);
    return nullptr;
}

QComboBox* AclRuleForm::enableCombo() const {
    return comboOf(rule.enableItem);
}

bool AclRuleForm::showsEnabled() const {
    return enableCombo()->currentText() == kEnabled;
}

// priorityItem and replaceItem must both have fields, since includeOf's result is used without a
// null check.
void AclRuleForm::clearPairBoxes() {
    for (int item : {rule.priorityItem, rule.replaceItem})
        includeOf(item)->setChecked(false);
}

// Opens the pair's boxes and controls only while the enable choice shows "enabled"; no other field
// is touched here.
void AclRuleForm::dialogButtons() {
    const bool open = showsEnabled();
    for (const Field& f : rule.fields)
        if (f.item == rule.priorityItem || f.item == rule.replaceItem) {
            f.include->setEnabled(open);
            f.control->setEnabled(open);
        }
}

// Clears the boxes before the base shows the row, so ticks from the previous row do not carry into
// the new one.
void AclRuleForm::rowSelected(int row) {
    clearPairBoxes();
    AclTableForm::rowSelected(row);
}

void AclRuleForm::resetForm() {
    AclTableForm::resetForm();
    clearPairBoxes();
    updateButtons();
}

// Stops at the first ticked field that has no value and refuses with emptyMessage on that field's
// control.
bool AclRuleForm::checkFields() {
    for (const Field& f : rule.fields)
        if (f.include->isChecked() && table->IsEmpty(f.item))
            return refuse(rule.emptyMessage, f.control);
    return true;
}

// Add always adds; Edit adds only when statusDecidesEdit is set and the status sits at its create
// entry.
bool AclRuleForm::addsRow(Action action) const {
    return action == Action::Add ||
           (rule.statusDecidesEdit &&
            form.status->currentIndex() == CreatePosition(*form.statusList));
}

// Only Edit removes: the status must be at its remove entry and, unless statusDecidesEdit is set,
// the status box must be ticked.
bool AclRuleForm::removesRow(Action action) const {
    return action == Action::Edit &&
           form.status->currentIndex() == RemovePosition(*form.statusList) &&
           (rule.statusDecidesEdit || included(table->ItemOfControl(form.status)));
}

// Example: an Add with the status box unticked passes checkRule and checkNewRow, then is refused
// with createMessage on the status control.
bool AclRuleForm::validate(Action action) {
    if (!checkRule())
        return false;
    if (!addsRow(action))
        return true;
    if (!checkNewRow())
        return false;
    if (!included(table->ItemOfControl(form.status)))
        return refuse(form.createMessage, form.status);
    return true;
}

void AclRuleForm::leaveOut(Action action, AccessGuard& access) {
    const NxSNMPVarList& list = table->Request.varList;
    const int statusItem = table->ItemOfControl(form.status);
    // Every accessible item except the status is excluded, so the not-accessible items, which are
    // the keys, stay in the destroy.
    if (removesRow(action)) {
        // A destroy carries the keys and the status alone.
        for (int item = list.Count() - 1; item >= 0; --item)
            if (!(list.Item(item).access & acc_notaccess) && item != statusItem)
                access.Exclude(item);
        return;
    }
    for (const Field& f : rule.fields)
        if (!f.include->isChecked())
            access.Exclude(f.item);
    ruleExclusions(access);
    // The pair goes only with a priority that is, or stays, enabled.
    bool leavePair = false;
    const bool box = included(rule.enableItem);
    const QString shown = enableCombo()->currentText();
    // New row: the pair goes only when the enable box is ticked and the choice shows "enabled".
    if (selectedRow() < 0) {
        leavePair = !box || shown == kDisabled;
    } else {
        // The list shows every item in its own column, the keys first.
        const QString column = view->Text(selectedRow(), rule.enableItem);
        if (!column.isEmpty())
            leavePair = (box && shown == kDisabled) || (!box && column == kDisabled);
    }
    if (leavePair)
        access.Exclude({rule.priorityItem, rule.replaceItem});
}

}  // namespace qsx::dialogs::acl
