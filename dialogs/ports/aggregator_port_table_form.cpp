/*
 * Shows the aggregator port table in a list with the admin keys, partner system id and four groups
 * of eight state boxes bound below it, the controls disabled until a port is selected. The
 * constructor binds everything, empties the form and starts the first walk; Refresh empties the
 * form before walking again, and validate refuses a partner system id that is not twelve hex
 * digits.
 */
#include "dialogs/ports/aggregator_port_table_form.h"

#include <QCheckBox>
#include <QPushButton>

#include "binding/request2edits.h"
#include "dialogs/pattern/validations.h"
#include "dialogs/ports/ports_variables.h"
#include "ui_aggregator_port_table_form.h"

using namespace qsx::dialogs;
using namespace qsx::dialogs::ports;

namespace {

// One box a bit of the state octet, the high bit (bit 0, lacpActivity) first.
constexpr char kStateBits[] = "0,1,2,3,4,5,6,7";
// One box per entry of kStateBits, named by prefix and bit, e.g. CB_ActorAdmin0 to CB_ActorAdmin7.
constexpr int kStateBoxes = 8;

}  // namespace

TAggregatorPortTableForm::TAggregatorPortTableForm(QWidget* parent)
    : InlineTableDialog(parent), ui(std::make_unique<Ui::TAggregatorPortTableForm>()) {
    ui->setupUi(this);
    setMessageTarget(ui->Memo1);
    setupTable(ui->ListView1, AggregatorPorts, ui->ST_Count, true);
    table->BindFormatted(kActorAdminKey, "%i{n0x65535l5}", {ui->ED_ActorAdminKey});
    table->BindFormatted(kPartnerAdminKey, "%i{n0x65535l5}", {ui->ED_PartnerAdminKey});
    table->BindFormatted(kPartnerAdminSystemId, "%s{l12}", {ui->ED_PartnerSystemId});
    bindState(kActorAdminState, "CB_ActorAdmin", true);
    bindState(kActorOperState, "CB_ActorOper", false);
    bindState(kPartnerAdminState, "CB_PartnerAdmin", true);
    bindState(kPartnerOperState, "CB_PartnerOper", false);
    resetForm();
    readTable();
}

TAggregatorPortTableForm::~TAggregatorPortTableForm() = default;

// The operational states are the switch's to tell: their boxes show, never take a click.
void TAggregatorPortTableForm::bindState(int item, const char* boxPrefix, bool editable) {
    std::vector<QCheckBox*> boxes;
    for (int bit = 0; bit < kStateBoxes; ++bit) {
        auto* box = findChild<QCheckBox*>(boxPrefix + QString::number(bit));
        if (!editable) {
            // The box stays enabled and drawn as usual but takes neither mouse clicks nor keyboard
            // focus, so it cannot be toggled at all.
            box->setAttribute(Qt::WA_TransparentForMouseEvents);
            box->setFocusPolicy(Qt::NoFocus);
        }
        boxes.push_back(box);
    }
    table->BindCheckBoxes(item, kStateBits, boxes);
}

void TAggregatorPortTableForm::dialogButtons() {
    ui->btnEdit->setEnabled(selectedRow() >= 0 && ready);
}

void TAggregatorPortTableForm::onRefresh() {
    // Returns before resetForm so the controls are not emptied while a walk runs.
    if (tableBusy())
        return;
    resetForm();
    InlineTableDialog::onRefresh();
}

bool TAggregatorPortTableForm::validate(Action) {
    if (CheckMacAddress(ui->ED_PartnerSystemId->text().toStdString()))
        return refuse(kInvalidMac, ui->ED_PartnerSystemId);
    return true;
}
