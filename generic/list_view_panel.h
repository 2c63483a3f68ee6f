// TListViewPanel: the table view of a table panel, with the row status texts that Add and
// Delete write, the hint of the row under the mouse, and masks over secret columns.
#pragma once

#include <QPointer>
#include <QString>
#include <string>

#include "generic/content_panel.h"
#include "generic/edits_panel.h"

class NxSNMPRequest2Edits;

namespace qsx::binding {
class ListView;
}

namespace qsx::generic {

class TListViewPanel : public TContentPanel {
    Q_OBJECT

public:
    // The view is bound to the binding as its table view.
    TListViewPanel(NxSNMPRequest2Edits* binding, QWidget* parent = nullptr);

    void ArrangeCtrlBtn(TCtrlBtnPanel* buttons) override;
    void UpdateButtons(TCtrlBtnPanel* buttons) override;
    // Eight pixels per caption character over every column plus both borders, at most 450
    // wide; 350 high.
    QSize PanelSize() const override;
    QList<QWidget*> FocusChain() const override;

    // The hint of a row: a line per column, caption, tabs, two blanks and the value.
    QString RowHint(int row) const;
    // The same lines as the mouse shows them: a table of captions and values, in which
    // neither the tabs' width nor markup in a value can disturb the columns.
    QString RowHintTable(int row) const;
    // The list-view column of a variable of the list, -1 when it has none.
    int ColumnOfItem(int item) const;
    // Shows the variable's column masked, in the cells and in the hint.
    void SetSecretItem(int item);

    binding::ListView* ListView1;
    int AddStatusIndex = -1;
    std::string AddStatusText;
    int DeleteStatusIndex = -1;
    std::string DeleteStatusText;
    // The editor of the same binding, hidden: whether it has a row to change decides Edit.
    QPointer<TEditsPanel> Editor;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QStringList captions() const;

    NxSNMPRequest2Edits* binding_;
};

}  // namespace qsx::generic
