// How the module's windows approve a write before it goes out (snmp/write_road.h). A write
// that would cut the module's own access to the switch asks first, No preset, naming what it
// cuts. While each write is to be confirmed, the write is shown with the values before and the
// values to send, and goes out on Send only.
#pragma once

#include <QDialog>
#include <functional>

#include "snmp/change_record.h"

class QLabel;
class QPushButton;

namespace qsx::binding {

class ListView;

// One write before it is sent: label, keys, value before and value to send of each varbind.
class WriteConfirmDialog : public QDialog {
    Q_OBJECT
public:
    WriteConfirmDialog(const snmp::ChangeRecord& write, QWidget* owner);

    QLabel* lblWrite = nullptr;
    ListView* lvWrite = nullptr;
    QPushButton* btnSend = nullptr;
    QPushButton* btnCancel = nullptr;
};

// confirmEach: whether every write is shown before it is sent (read at each write).
void InstallWriteApproval(std::function<bool()> confirmEach);
void RemoveWriteApproval();

}  // namespace qsx::binding
