// The Changes window: the change journal's records of this switch, newest first, each with the
// window that wrote, what it wrote, the values before and after and how the switch took them.
// A record the switch still holds can be undone from here. Opened from the Help menu; it
// stays open beside the main window and reads the journal again whenever it comes to the front.
#pragma once

#include <QWidget>
#include <string>
#include <vector>

#include "snmp/change_record.h"

class QCheckBox;
class QLabel;
class QPushButton;

namespace qsx::binding {
class ListView;
}

namespace qsx::shell {

class ChangesWindow : public QWidget {
    Q_OBJECT
public:
    explicit ChangesWindow(QWidget* owner);

    // Reads the journal again; the selected record stays selected.
    void Reload();
    // Asks (No preset), then takes the selected record back through the road of every write;
    // a refusal or a failure is reported as the module's other reports are.
    void UndoSelected();
    // The record a row of the list shows, or null.
    const snmp::ChangeRecord* RecordOf(int row) const;

    binding::ListView* lvChanges = nullptr;
    QCheckBox* chkThisSession = nullptr;
    QPushButton* btnUndo = nullptr;
    QPushButton* btnRefresh = nullptr;
    QPushButton* btnClose = nullptr;
    QLabel* lblStatus = nullptr;

protected:
    void changeEvent(QEvent* event) override;

private:
    void updateButtons();
    void report(const std::string& text, bool failure);

    std::vector<snmp::ChangeRecord> records_;  // row k shows records_[k]
};

}  // namespace qsx::shell
