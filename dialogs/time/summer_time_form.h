// Daylight-saving time, on the generic editor panel: the start and end rows show one small
// control per field inside their values instead of an edit. The status decides which rows
// apply; it is read and written first, the offset and the rows it makes apply second.
#pragma once

#include <map>
#include <vector>

#include "dialogs/pattern/scalar_dialog.h"
#include "dialogs/time/time_variables.h"

class QComboBox;
class QLineEdit;

namespace qsx::generic {
class TSNMPEditorPanel;
class TEditsPanel;
}  // namespace qsx::generic

class TSummerTimeForm : public qsx::dialogs::ScalarDialog {
    Q_OBJECT

public:
    explicit TSummerTimeForm(QWidget* parent);
    ~TSummerTimeForm() override;

protected:
    void onRefresh() override;
    void onSet() override;

private:
    using ValueField = qsx::dialogs::timemgmt::ValueField;

    // The controls of one start or end row, standing where the row's edit stood.
    struct FieldRow {
        QWidget* panel = nullptr;
        std::map<ValueField::Role, QComboBox*> choices;
        std::map<ValueField::Role, QLineEdit*> edits;
        bool applies = true;
    };

    void buildFieldRow(int item, const std::vector<ValueField>& fields);
    void placeFieldRows();
    // The rows of the status chosen apply; the others are disabled and unticked.
    void applyRowStates();
    std::vector<int> rowsOfStatus() const;
    bool ticked(int item) const;
    bool validate();
    bool checkRow(int item, bool annual);
    void readInTwoSteps();
    enum class Step { NothingTicked, Written, Failed };
    Step writeStep(const std::vector<int>& items);

    qsx::generic::TSNMPEditorPanel* panel_ = nullptr;
    qsx::generic::TEditsPanel* editor_ = nullptr;
    std::map<int, FieldRow> fieldRows_;
    QWidget* lastField_ = nullptr;  // Tab goes through the rows' fields in order
};
