// The access rule dialogs: every rule field stands behind an include box, and only the checked
// fields take part in a write; the port list always does. A field the user changes gets its box
// ticked; "Check All" and "Clear Checks" tick and clear the boxes. The priority pair (priority and
// replace priority) goes only with an enabled priority: the enable-priority choice opens or closes
// the pair and clears its boxes, on a change of its own and whenever a row is chosen.
#pragma once

#include <vector>

#include "dialogs/acl/acl_table_form.h"

class QCheckBox;
class QStatusBar;

namespace qsx::dialogs::acl {

class AclRuleForm : public AclTableForm {
    Q_OBJECT

public:
    using AclTableForm::AclTableForm;

protected:
    // A field of the rule: its item, the include box in front of it and the control showing it.
    struct Field {
        int item;
        QCheckBox* include;
        QWidget* control;
    };

    // What a rule dialog names in its constructor, once its controls are bound.
    struct RuleForm {
        std::vector<Field> fields;  // the row status's among them
        int enableItem = -1;        // the enable-priority choice
        int priorityItem = -1;      // and the pair it governs
        int replaceItem = -1;
        int permitItem = -1;
        const char* emptyMessage = nullptr;  // a checked field without a value
        // Edit with the row status at its create entry adds the row, at destroy deletes it;
        // otherwise a checked destroy is the only status Edit acts on.
        bool statusDecidesEdit = false;
    } rule;

    // The position of "disabled" in the enabled/disabled choices, where a new rule starts them.
    static constexpr int kDisabledPosition = 1;

    // Connects the include boxes' buttons and the priority handler, starts the form (enable and
    // replace priority at disabled, permit, createAndGo, beside the dialog's own starts), reads.
    void startRule();

    // The dialog's own checks of its fields (keys, combinations, formats), in its order.
    virtual bool checkRule() = 0;
    // Every checked field holds a value.
    bool checkFields();
    // Whether the include box of the item is checked (false for an item without one).
    bool included(int item) const;
    QCheckBox* includeOf(int item) const;
    // Exclusions of the dialog's own, after the unchecked fields left out.
    virtual void ruleExclusions(AccessGuard&) {}

    bool validate(Action action) override;
    void leaveOut(Action action, AccessGuard& access) override;
    void rowSelected(int row) override;
    void resetForm() override;
    void dialogButtons() override;

private:
    bool addsRow(Action action) const;
    bool removesRow(Action action) const;
    bool showsEnabled() const;
    void clearPairBoxes();
    QComboBox* enableCombo() const;
    QComboBox* comboOf(int item) const;
};

}  // namespace qsx::dialogs::acl
