// The detail half of a master-detail dialog: a second list read for the selected row of the
// table, synchronously, and polled by a timer whose interval an interval combo box chooses.
#pragma once

#include <QObject>
#include <QPointer>
#include <QTimer>
#include <string>

#include "dialogs/pattern/var_table.h"

class NxSNMPRequest2Edits;
class QComboBox;
class QPlainTextEdit;

namespace qsx::dialogs {

class DedicatedDialog;

class DetailPoller : public QObject {
    Q_OBJECT

public:
    // The combo box gets the interval items; the memo hears when a read finds nothing.
    DetailPoller(DedicatedDialog& dialog, NxSNMPRequest2Edits& detail, const VarTable& columns,
                 QComboBox& interval, QPlainTextEdit* memo);

    // The row with this caption was clicked: the detail list is reloaded for its instance,
    // read, and polled every 5 seconds.
    void rowClicked(const std::string& caption);
    // Interval texts and their milliseconds; 0 stops the polling.
    static int IntervalOf(const QString& text);

    QTimer timer;

private:
    void poll();
    void readDetail();

    DedicatedDialog& dialog_;
    NxSNMPRequest2Edits& detail_;
    const VarTable& columns_;
    QPointer<QComboBox> interval_;
    QPointer<QPlainTextEdit> memo_;
    bool rowChosen_ = false;  // nothing to poll before a row is clicked
};

}  // namespace qsx::dialogs
