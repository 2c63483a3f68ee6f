// TSNMPListViewPanel: a table view of its binding's list, with Refresh, Add, Edit and Delete.
// The editor rows of the same binding stay hidden under the table and move into the Add and
// Edit windows while those are open.
#pragma once

#include <QString>
#include <string>

#include "generic/snmp_editor_panel.h"

class QEventLoop;

namespace qsx::generic {

class TListViewPanel;

class TSNMPListViewPanel : public TSNMPEditorPanel {
    Q_OBJECT

public:
    TSNMPListViewPanel(NxSNMPRequest2Edits* binding, QWidget* parent = nullptr);

    TListViewPanel* ListPanel() const { return listPanel_; }
    // The row status that Add writes ("createAndGo") and Delete writes ("destroy"): the row
    // must be a choice holding the text. Each shows its button.
    void SetAddStatus(int row, const std::string& text);
    void SetDeleteStatus(int row, const std::string& text);

    void AddClick() override;
    void EditClick() override;
    void DeleteClick() override;

    // The tab caption when the table lies on a tab of a pages dialog.
    QString PageCaption;

private:
    // Runs the Add or Edit window over the editor rows.
    void runRowWindow(bool add);
    QString rowWindowCaption(const char* suffix) const;
    // Lets an asynchronous walk come to an end, waiting at most a second.
    void stopWalk();

    TListViewPanel* listPanel_;
    QEventLoop* walkWait_ = nullptr;
};

}  // namespace qsx::generic
