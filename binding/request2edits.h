// NxSNMPRequest2Edits: the binding of a dialog. It binds variables, or parts of their values,
// to edits, labels, check boxes (alone or one per bit), combo boxes and radio groups, and
// optionally one list view that shows a table and hands its selected row to the controls.
#pragma once

#include <QPointer>
#include <cstdint>
#include <string>
#include <vector>

#include "binding/control_adapter.h"
#include "binding/edit_constraint.h"
#include "binding/list_view.h"
#include "binding/request2controls.h"

class NxOptionList;
class QCheckBox;
class QComboBox;
class QLineEdit;

namespace qsx::binding {
class RadioGroup;
}  // namespace qsx::binding

class NxSNMPRequest2Edits : public NxSNMPRequest2Controls {
public:
    explicit NxSNMPRequest2Edits(QWidget* owner);
    ~NxSNMPRequest2Edits() override;

    // A whole value in one edit, label or check box.
    void BindControl(int item, QWidget* control);
    // A combo box switched to a drop-down list of the option texts: the variable's own list,
    // or for a part of the value the list given.
    void BindComboBox(int item, QComboBox* combo);
    void BindComboBox(int item, int offset, uint32_t syntax, const NxOptionList* options,
                      QComboBox* combo);
    void BindRadioGroup(int item, qsx::binding::RadioGroup* group, int unused = 0);
    // One edit per conversion of the display format, guarded by it.
    void BindFormatted(int item, const std::string& format, const std::vector<QLineEdit*>& edits);
    void BindFormatted(int item, int offset, uint32_t syntax, const NxOptionList* options,
                       const std::string& format, const std::vector<QLineEdit*>& edits);
    // One check box per bit position of the comma-separated list ("0,1,2"), in order.
    void BindCheckBoxes(int item, const std::string& bitList, const std::vector<QCheckBox*>& boxes);
    // The table view: one row per response; selecting a row fills the bound controls.
    void BindListView(qsx::binding::ListView* view, bool disableUntilSelected);
    // Controls of a kind of their own, shown and taken by the adapter given.
    void BindWith(int item, const NxControlAdapter& adapter, const std::vector<QWidget*>& controls,
                  int offset = 0, uint32_t syntax = 0, const NxOptionList* options = nullptr);

    // Stops showing the item in its controls; its edits keep the dialog's handlers.
    void Unbind(int item);
    void SetConstraintOwner(QWidget* window);
    void EnableControls(bool enable);
    // From the variable list into the controls of the item's bindings; -1 for all.
    void ShowValues(int item);
    // From the controls into the variable list; -1 for all variables.
    void TakeValues(int item);
    // Empties the controls bound to the items (all bound controls when none are given): no
    // text, no choice, no box ticked.
    void ClearControls(const std::vector<int>& items = {});

    void BuildColumns();
    void AddRow();
    void RowToVariables();
    // The list-view column of an item, -1 when it has none.
    int ColumnOf(int item) const;
    // The row as a confirmation names it: "Caption: value" of each key, joined by ", ".
    std::string RowName(int row) const;

    // A get that replaces the table's rows only once it has read them all: the rows, their
    // order, the selected row and the scroll position stay meanwhile, and a failure leaves the
    // rows marked stale. Without a table, a plain get. Ignored while a cycle runs.
    void ReadKeepingRows();
    // Offer the automatic refresh on the table (and a panel's counters) even where the list
    // has values to write; otherwise only read-only tables offer it.
    bool AutoRefreshAlways = false;
    // Whether every control bound to the item holds no value (an empty edit, no choice).
    bool IsEmpty(int item) const;
    // The item the control is bound to, or -1.
    int ItemOfControl(const QWidget* control) const;

    QPointer<qsx::binding::ListView> TableView;
    std::vector<NxControlBinding> Bindings;
    NxEditConstraint ConstraintManager;
    uint8_t DisableUntilSelected = 1;

protected:
    void PrepareGet() override;
    void ShowResponse() override;
    void CollectForSet() override;
    void FinishGet() override;
    void ReportGetError(const NxSNMPError& result) override;
    virtual void ListItemSelected(qsx::binding::ListView* sender, int row, bool selected);

private:
    NxSNMPVariable& Variable(int item);
    const NxOptionList* ChoiceOptions(int item, int offset, uint32_t syntax,
                                      const NxOptionList* options);
    void Record(NxControlBinding binding);
    void ShowBinding(const NxControlBinding& b);
    const NxOptionList* OptionsOf(const NxControlBinding& b) const;

    qsx::binding::ListView::SelectHandler savedSelectHandler_;
    // The list-view column of each item, as the columns were built: hidden columns come first.
    std::vector<int> columnOfItem_;
    bool keepRows_ = false;
    QMetaObject::Connection autoRefresh_;
};
