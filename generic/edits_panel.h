// TEditsPanel: one row per variable of a binding's list (check box, label, value control)
// inside a scroll box, laid out with the designed pixel arithmetic. It runs the Set, Check All
// and Clear Checks of the button column beside it.
#pragma once

#include <QColor>
#include <string>
#include <vector>

#include "generic/content_panel.h"

class NxSNMPRequest2Edits;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QScrollArea;

namespace qsx::generic {

class TEditsPanel : public TContentPanel {
    Q_OBJECT

public:
    enum RowKind {
        rkEnd = 0,
        rkReadOnlyText = 1,    // a read-only edit
        rkText = 2,            // an edit
        rkChoice = 3,          // a drop-down list of the option texts
        rkReadOnlyChoice = 4,  // a read-only edit showing the option text
    };

    struct Row {
        RowKind kind = rkEnd;
        std::string format = "%s";
        QWidget* value = nullptr;  // QLineEdit, or QComboBox for rkChoice
        QCheckBox* check = nullptr;
        QLabel* label = nullptr;
        bool readOnly = false;      // the row's state
        bool boxShown = false;      // the check box shows while the row does
        bool keptReadOnly = false;  // made read-only by the command: never editable
        bool secret = false;
        bool beside = false;  // on the line of the row before, after its value control
    };

    // Builds a row for every variable of the binding's list and binds the value controls.
    explicit TEditsPanel(NxSNMPRequest2Edits* binding, QWidget* parent = nullptr);

    NxSNMPRequest2Edits* Binding() const { return binding_; }
    int RowCount() const { return static_cast<int>(rows_.size()); }
    const Row& RowAt(int row) const;
    QLineEdit* Edit(int row) const;
    QComboBox* Choice(int row) const;
    QWidget* Box() const { return box_; }

    // Whether the variable may be written (a key of a table counts), and whether it is a key.
    bool IsWritable(int row) const;
    bool IsKey(int row) const;
    // Writable, not a key and not kept read-only: a row a user can change.
    bool IsChangeable(int row) const;

    // Every value control gets the width; the rows are laid out again with the layout kind
    // (1: all rows on one line, 2: one row per line).
    void SetEditWidth(int width, int layoutKind = 2);
    int EditWidth() const { return editWidth_; }
    void Layout(int layoutKind);
    // Binds the row's edit again with the display format; choice rows refuse.
    void SetVarFormat(int row, const std::string& format);
    // Sets or clears the variable's hidden flag and hides or shows the row.
    void HideRow(int row);
    void ShowRow(int row);
    // Empties every edit, deselects every choice and empties every value text.
    void ClearRows();
    // The edit's text or the choice's entry, and the variable's value text.
    void SetRowText(int row, const std::string& text);

    // Row states; an index past the rows is answered with a message and changes nothing.
    void SetRowReadOnly(int row);
    void SetRowEditable(int row);
    // Every row: read-only when it cannot be changed or is a key, else editable with the
    // default check state.
    void ResetRowStates();
    // The command's adjustments: a row that stays read-only, a row holding a secret.
    void KeepRowReadOnly(int row);
    void SetSecretRow(int row);
    // Lays the row out on the line of the row before it, after that row's value control, with
    // a value control half as wide (a counter's rate beside the counter). Layout applies it.
    void SetRowBeside(int row);

    void ArrangeCtrlBtn(TCtrlBtnPanel* buttons) override;
    void UpdateButtons(TCtrlBtnPanel* buttons) override;
    QSize PanelSize() const override { return panelSize_; }
    QList<QWidget*> FocusChain() const override;

    // The Set button: writes the ticked rows; true when they were written.
    bool WriteChecked();
    void CheckAll();
    void ClearChecks();
    bool AnyChecked(bool visibleOnly) const;

    QColor ReadOnlyTextColor = Qt::black;
    QColor ReadOnlyBackground;  // the button face
    bool DefaultChecked = false;

private:
    void checkRow(int row) const;
    bool rowExists(int row) const;
    void tickChanged(int row);
    // A ticked row, or a key: read and checked by Set.
    bool takesPart(int row) const;
    void applyState(Row& r, bool readOnly);
    int valueHeight(const Row& r) const;

    NxSNMPRequest2Edits* binding_;
    QScrollArea* scroll_;
    QWidget* box_;
    std::vector<Row> rows_;
    int editWidth_;
    QSize panelSize_;
    // Set Checked: enabled only while a visible check box is ticked.
    bool setNeedsCheck_ = false;
};

}  // namespace qsx::generic
