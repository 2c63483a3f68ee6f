/*
 * Edits the switch's IPv6 mask table, where a mask covers either the class and flow label or the
 * addresses under a mask. Two radio buttons choose the part. Toggling one resets the other part's
 * combo boxes, dialogButtons disables the other part's widgets, validate checks only the chosen
 * part, and leaveOut drops the part not chosen. rowSelected sets the radio from the row's columns
 * before the base shows its values, and resetForm clears both radios.
 */
#include "dialogs/acl/ipv6_mask_form.h"

#include "binding/list_view.h"
#include "binding/request2edits.h"
#include "catalog/option_lists.h"
#include "dialogs/acl/acl_checks.h"
#include "dialogs/acl/acl_variables.h"
#include "ui_ipv6_mask_form.h"

using namespace qsx::dialogs;
using namespace qsx::dialogs::acl;

namespace {

// Positions in the option lists of the choices.
enum Use { kEnable, kDisable };
// Positions in the mask state list. validate checks one address edit for kDestination or kSource,
// and leaveOut drops both masks for kOther.
enum MaskState { kOther, kDestination, kSource };
// Start position of the row status box for a new mask.
constexpr int kCreateAndGo = 3;

constexpr char kInvalidAddress[] = "Invalid Ipv6 Address value";

}  // namespace

TIPv6MaskInfoForm::TIPv6MaskInfoForm(QWidget* parent)
    : AclTableForm(parent), ui(std::make_unique<Ui::TIPv6MaskInfoForm>()) {
    ui->setupUi(this);
    setupAclTable(ui->ListView1, Ipv6Masks, ui->ST_Count, ui->StatusBar1);
    table->BindFormatted(kV6MaskId, "%i{n1x14l2}", {ui->edtMaskID});
    table->BindComboBox(kV6MaskClass, ui->cbxMaskClass);
    table->BindComboBox(kV6MaskFlowLabel, ui->cbxMaskFlowlabel);
    table->BindComboBox(kV6MaskState, ui->cbxMaskState);
    table->BindFormatted(kV6MaskSource, "%s{l32}", {ui->edtSrcMask});
    table->BindFormatted(kV6MaskDestination, "%s{l32}", {ui->edtDstMask});
    table->BindComboBox(kV6MaskStatus, ui->cbxStatus);
    form.keyEdits = {ui->edtMaskID};
    form.status = ui->cbxStatus;
    form.statusList = &qsx::catalog::RS;
    form.duplicateMessage =
        "There is already a record with the same IPv6 Mask ID. Please modify it.";
    form.createMessage = "Row Status must be createAndGo.";
    // The class and flow label start at disable and the mask state at other, the same neutral
    // entries that the radio handlers set.
    starts = {{ui->cbxMaskClass, kDisable},
              {ui->cbxMaskFlowlabel, kDisable},
              {ui->cbxMaskState, kOther},
              {ui->cbxStatus, kCreateAndGo}};
    // The class and flow label, or an address: the other part goes back to its neutral entry.
    connect(ui->rbClassFlowlabel, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            ui->cbxMaskState->setCurrentIndex(kOther);
        updateButtons();
    });
    connect(ui->rbIpv6Address, &QRadioButton::toggled, this, [this](bool on) {
        if (on) {
            ui->cbxMaskClass->setCurrentIndex(kDisable);
            ui->cbxMaskFlowlabel->setCurrentIndex(kDisable);
        }
        updateButtons();
    });
    resetForm();
    readTable();
}

TIPv6MaskInfoForm::~TIPv6MaskInfoForm() = default;

void TIPv6MaskInfoForm::clearRadios() {
    // Neither button checked: exclusive buttons cannot be cleared as long as they are so.
    for (QRadioButton* radio : {ui->rbClassFlowlabel, ui->rbIpv6Address}) {
        radio->setAutoExclusive(false);
        radio->setChecked(false);
        radio->setAutoExclusive(true);
    }
}

// The radios are not bound to any item, so they are cleared here after the base reset.
void TIPv6MaskInfoForm::resetForm() {
    AclTableForm::resetForm();
    clearRadios();
}

// The row says what it covers; the binding shows its values right after.
void TIPv6MaskInfoForm::rowSelected(int row) {
    // Reads the row's column text for an item from the list view.
    const auto column = [this, row](int item) { return view->Text(row, item); };
    const QString state = column(kV6MaskState);
    // Example: class disable with flow label enable checks the class radio; class and flow label
    // disable with state src-ipv6-addr checks the address radio; a row matching neither gets no
    // radio.
    if (column(kV6MaskClass) == "enable" || column(kV6MaskFlowLabel) == "enable")
        ui->rbClassFlowlabel->setChecked(true);
    else if (state == "dst-ipv6-addr" || state == "src-ipv6-addr" || state == "dst-src-ipv6-addr")
        ui->rbIpv6Address->setChecked(true);
    else
        clearRadios();
    // Checking a radio above fires its toggled handler, which resets the other part's combo boxes;
    // the base call afterwards puts the row's own values back.
    AclTableForm::rowSelected(row);
}

void TIPv6MaskInfoForm::dialogButtons() {
    const bool classes = ui->rbClassFlowlabel->isChecked();
    const bool address = ui->rbIpv6Address->isChecked();
    // With no radio checked, both parts stay enabled. This method does not call the base
    // dialogButtons.
    ui->cbxMaskClass->setEnabled(!address);
    ui->cbxMaskFlowlabel->setEnabled(!address);
    for (QWidget* w :
         std::initializer_list<QWidget*>{ui->cbxMaskState, ui->edtSrcMask, ui->edtDstMask})
        w->setEnabled(!classes);
}

bool TIPv6MaskInfoForm::validate(Action action) {
    if (ui->edtMaskID->text().isEmpty())
        return refuse("IPv6 Mask ID must be set.", ui->edtMaskID);
    if (ui->rbClassFlowlabel->isChecked()) {
        if (ui->cbxMaskClass->currentIndex() < 0)
            return refuse("Please choose Class.", ui->cbxMaskClass);
        if (ui->cbxMaskFlowlabel->currentIndex() < 0)
            return refuse("Please choose Flow Label.", ui->cbxMaskFlowlabel);
    }
    if (ui->rbIpv6Address->isChecked()) {
        const int state = ui->cbxMaskState->currentIndex();
        if (state < 0)
            return refuse("Please choose IPv6 Address Mask State.", ui->cbxMaskState);
        // Ties each address mask state to its edit and its empty message.
        const struct {
            int state;
            QLineEdit* edit;
            const char* empty;
        } addresses[] = {
            {kDestination, ui->edtDstMask, "IPv6 Destination Address Mask should not be null."},
            {kSource, ui->edtSrcMask, "IPv6 Source Address Mask should not be null."},
        };
        // Only the edit of the chosen state is checked: it must be set and must pass IsHex with a
        // width of 32, the 32 hex digits of a 128-bit address. The other state leaves both edits
        // unchecked.
        for (const auto& a : addresses) {
            if (state != a.state)
                continue;
            if (a.edit->text().isEmpty())
                return refuse(a.empty, a.edit);
            if (!IsHex(a.edit->text(), 32))
                return refuse(kInvalidAddress, a.edit);
        }
    }
    return AclTableForm::validate(action);
}

void TIPv6MaskInfoForm::leaveOut(Action, AccessGuard& access) {
    // With no radio checked, both exclusions apply and none of the five mask items is sent.
    if (!ui->rbClassFlowlabel->isChecked())
        access.Exclude({kV6MaskClass, kV6MaskFlowLabel});
    if (!ui->rbIpv6Address->isChecked())
        access.Exclude({kV6MaskState, kV6MaskSource, kV6MaskDestination});
    // Example: the address radio with state destination drops only the source mask. With the class
    // radio, the mask state items are already dropped above.
    switch (ui->cbxMaskState->currentIndex()) {
        case kOther:
            access.Exclude({kV6MaskSource, kV6MaskDestination});
            break;
        case kDestination:
            access.Exclude(kV6MaskSource);
            break;
        case kSource:
            access.Exclude(kV6MaskDestination);
            break;
        default:
            break;
    }
}
