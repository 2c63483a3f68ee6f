/*
 * Lists the pause table by port with the administrative mode as a combo box. For the selected port
 * a DetailPoller reads the in and out pause frames at the chosen interval. Set writes the table
 * and reads it again; the port written is kept in reselect_, and tableRead selects that row again
 * once the walk has finished.
 */
#include "dialogs/basic/dot3_pause_form.h"

#include <QPushButton>
#include <QTimer>

#include "binding/list_view.h"
#include "binding/qt_text.h"
#include "binding/request2edits.h"
#include "dialogs/basic/basic_variables.h"
#include "dialogs/pattern/master_detail.h"
#include "ui_dot3_pause_form.h"

using namespace qsx::dialogs;
using namespace qsx::dialogs::basic;

Tdot3PauseForm::Tdot3PauseForm(QWidget* parent)
    : TableDialog(parent), ui(std::make_unique<Ui::Tdot3PauseForm>()) {
    ui->setupUi(this);
    setMessageTarget(ui->Memo1);
    failureStyle = FailureStyle::Report;
    setupTable(ui->ListView1, Dot3Pauses, ui->ST_Count, true);
    // Only the administrative mode is bound; the operational mode is read-only and shown just in
    // the list.
    table->BindComboBox(kPauseAdmin, ui->CB_AdminMode);
    NxSNMPRequest2Edits* frames = addBinding(Dot3PauseFrames);
    frames->BindControl(kInPauseFrames, ui->ST_InPauseFrames);
    frames->BindControl(kOutPauseFrames, ui->ST_OutPauseFrames);
    poller = new DetailPoller(*this, *frames, Dot3PauseFrames, *ui->CB_Interval, ui->Memo1);
    readTable();
}

Tdot3PauseForm::~Tdot3PauseForm() = default;

void Tdot3PauseForm::rowSelected(int row) {
    poller->rowClicked(qsx::binding::BytesOf(view->Text(row, kPauseIndex)));
    TableDialog::rowSelected(row);
}

// Set is for the selected port, once the table has been read.
void Tdot3PauseForm::dialogButtons() {
    // Set needs a selected row and no table walk running; onSet checks both again itself.
    ui->btnSet->setEnabled(selectedRow() >= 0 && !tableBusy());
}

void Tdot3PauseForm::onSet() {
    const int row = selectedRow();
    if (row < 0 || tableBusy())
        return;
    // The port is taken before the write, because readTable replaces the rows and the row number
    // may then name another port.
    const QString port = view->Text(row, kPauseIndex);
    // A failed write leaves reselect_ empty and skips the reread.
    if (!write(table))
        return;
    reselect_ = port;
    readTable();
}

// Choosing the port reads its pause frames: after the walk's completion has returned.
void Tdot3PauseForm::tableRead() {
    // The lambda holds its own copy of the port, since reselect_ is cleared on the next line,
    // before the deferred call runs.
    if (!reselect_.isEmpty())
        QTimer::singleShot(0, this, [this, port = reselect_] {
            for (int row = 0; row < view->RowCount(); ++row)
                if (view->Text(row, kPauseIndex) == port)
                    view->SelectRow(row);
        });
    reselect_.clear();
    // The base tableRead runs after the reselection is queued, so the selection made later is not
    // undone by it.
    TableDialog::tableRead();
}
