/*
 * Keeps the switch's DHCP relay server entries, each keyed by an interface name and a server
 * address. TBOOTCtrlTableForm lists the DhcpServers table and builds one TNewBootpCtrlForm at
 * start, which it reuses for every add. Before the editor sends an entry, its validate asks the
 * list how many listed rows already name that interface. A delete reuses the editor's state combo
 * and the EntryStateOther list to write the row's status.
 */
#include "dialogs/l3/boot_ctrl_table_form.h"

#include "binding/list_view.h"
#include "binding/request2edits.h"
#include "dialogs/l3/device_caption.h"
#include "dialogs/l3/l3_variables.h"
#include "dialogs/pattern/row_status.h"
#include "dialogs/pattern/validations.h"
#include "ui_boot_ctrl_table_form.h"
#include "ui_new_bootp_ctrl_form.h"

using namespace qsx::dialogs;
using namespace qsx::dialogs::l3;

namespace {

// Compared with the rows already listed. A fifth server for an interface is refused.
constexpr int kServersPerInterface = 4;

}  // namespace

TNewBootpCtrlForm::TNewBootpCtrlForm(TBOOTCtrlTableForm* list)
    : EditSubDialog(list), ui(std::make_unique<Ui::TNewBootpCtrlForm>()), servers(list) {
    ui->setupUi(this);
    NxSNMPRequest2Edits* row = rowBinding();
    row->BindFormatted(kDhcpInterface, "%s", {ui->ED_InterfaceName});
    row->BindFormatted(kDhcpServer, "%s", {ui->ED_Server});
    row->BindComboBox(kDhcpState, ui->CB_State);
    keyEdits = {ui->ED_InterfaceName, ui->ED_Server};
    statusCombo = ui->CB_State;
    statusList = &EntryStateOther;
    closeOnFailure = true;
}

TNewBootpCtrlForm::~TNewBootpCtrlForm() = default;

QComboBox* TNewBootpCtrlForm::stateBox() const {
    return ui->CB_State;
}

bool TNewBootpCtrlForm::validate() {
    const QString name = ui->ED_InterfaceName->text();
    // The count runs before the empty-name check. With three "vlan1" rows listed, a new "vlan1"
    // entry passes; with four, it is refused. An empty name counts the rows whose interface text
    // is empty.
    if (servers->serverCount(name) >= kServersPerInterface) {
        warn("One interface can support four bootp servers at most.");
        return false;
    }
    // The interface and the server are the entry's key.
    if (name.isEmpty())
        return refuse("Please input Interface Name.", ui->ED_InterfaceName);
    if (CheckResult fault = CheckDottedIpv4(ui->ED_Server->text().toStdString()))
        return refuse(fault, ui->ED_Server);
    // Sets the state combo to the creating choice from EntryStateOther, the same list the
    // constructor binds as the status list.
    SelectCreate(EntryStateOther, *ui->CB_State);
    return true;
}

TBOOTCtrlTableForm::TBOOTCtrlTableForm(QWidget* parent)
    : TableDialog(parent), ui(std::make_unique<Ui::TBOOTCtrlTableForm>()) {
    ui->setupUi(this);
    setMessageTarget(ui->Memo1);
    failureStyle = FailureStyle::Report;
    setupTable(ui->ListView1, DhcpServers);
    editor = new TNewBootpCtrlForm(this);
    // Runs last, after the editor exists, so the first read happens with the form fully built.
    readTable();
}

TBOOTCtrlTableForm::~TBOOTCtrlTableForm() = default;

int TBOOTCtrlTableForm::serverCount(const QString& interfaceName) const {
    int count = 0;
    // The comparison adds 1 for each row whose interface column equals the name exactly, and 0 for
    // every other row.
    for (int row = 0; row < view->RowCount(); ++row)
        count += view->Text(row, kDhcpInterface) == interfaceName;
    return count;
}

void TBOOTCtrlTableForm::onAdd() {
    addInSubDialog(*editor, DeviceCaption("New DHCP Ctrl: "));
}

void TBOOTCtrlTableForm::onDelete() {
    removeSelected({editor->stateBox(), &EntryStateOther, {}});
}
