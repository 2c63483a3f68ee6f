/*
 * Lists the dot3 control table with one check box per function bit. For the selected port it shows
 * the unknown opcode count, which a DetailPoller reads again at the interval chosen in
 * CB_Interval. Selecting a row hands that port's index to the poller before the base class handles
 * the selection.
 */
#include "dialogs/basic/dot3_control_form.h"

#include "binding/list_view.h"
#include "binding/qt_text.h"
#include "binding/request2edits.h"
#include "dialogs/basic/basic_variables.h"
#include "dialogs/pattern/master_detail.h"
#include "ui_dot3_control_form.h"

using namespace qsx::dialogs;
using namespace qsx::dialogs::basic;

Tdot3ControlForm::Tdot3ControlForm(QWidget* parent)
    : TableDialog(parent), ui(std::make_unique<Ui::Tdot3ControlForm>()) {
    ui->setupUi(this);
    setMessageTarget(ui->Memo1);
    failureStyle = FailureStyle::Report;
    setupTable(ui->ListView1, Dot3Controls, ui->ST_Count);
    // Only the first function, pause, is defined; the other bits keep boxes that stay hidden.
    table->BindCheckBoxes(kFunctions, "0,1,2,3,4,5,6,7",
                          {ui->CB_Function0, ui->CB_Function1, ui->CB_Function2, ui->CB_Function3,
                           ui->CB_Function4, ui->CB_Function5, ui->CB_Function6, ui->CB_Function7});
    // A second binding, separate from table, reads the detail table; its single item is 0.
    NxSNMPRequest2Edits* opcodes = addBinding(Dot3UnknownOpcodes);
    opcodes->BindControl(0, ui->ST_UnknownOpcode);
    // The poller is built after the opcode binding it fills and before readTable, so a row
    // selected once the table is read already has a poller.
    poller = new DetailPoller(*this, *opcodes, Dot3UnknownOpcodes, *ui->CB_Interval, ui->Memo1);
    readTable();
}

Tdot3ControlForm::~Tdot3ControlForm() = default;

void Tdot3ControlForm::rowSelected(int row) {
    // The index column text of the row, as bytes, tells the poller which port to read.
    poller->rowClicked(qsx::binding::BytesOf(view->Text(row, kControlIndex)));
    TableDialog::rowSelected(row);
}
