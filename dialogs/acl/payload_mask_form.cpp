/*
 * Edits payload masks keyed by the mask ID alone. Each offset edit is bound to its own item,
 * counting up from kPayMask0, and the VLAN choice and row status are combo boxes. validate refuses
 * a listed or empty ID or a window that is not hex, then defers to the base validation. leaveOut
 * drops from the write the VLAN item when nothing is picked and every window left empty.
 */
#include "dialogs/acl/payload_mask_form.h"

#include "binding/request2edits.h"
#include "catalog/option_lists.h"
#include "dialogs/acl/acl_checks.h"
#include "dialogs/acl/acl_variables.h"
#include "ui_payload_mask_form.h"

using namespace qsx::dialogs;
using namespace qsx::dialogs::acl;

namespace {

constexpr char kDuplicate[] =
    "There is already a record with the same Payload Mask ID. Please modified it.";
constexpr int kWindowDigits = 32;  // sixteen octets

}  // namespace

TUserMaskInfoForm::TUserMaskInfoForm(QWidget* parent)
    : AclTableForm(parent), ui(std::make_unique<Ui::TUserMaskInfoForm>()) {
    ui->setupUi(this);
    setupAclTable(ui->ListView1, PayloadMasks, ui->ST_Count, ui->StatusBar1);
    table->BindFormatted(kPayMaskId, "%i{n1x14l2}", {ui->IDEdit});
    table->BindComboBox(kPayUseVlan, ui->UseVLanComBo);
    // The order here must match the items, since index w picks both the edit and kPayMask0 + w, in
    // the loop below and in leaveOut.
    windows = {ui->OffsetEdit0, ui->OffsetEdit16, ui->OffsetEdit32, ui->OffsetEdit48,
               ui->OffsetEdit64};
    for (int w = 0; w < kPayloadWindows; ++w)
        table->BindFormatted(kPayMask0 + w, "%s{l32}", {windows[static_cast<size_t>(w)]});
    table->BindComboBox(kPayMaskStatus, ui->RowStatusComBo);
    form.keyEdits = {ui->IDEdit};
    form.status = ui->RowStatusComBo;
    form.statusList = &qsx::catalog::RS;
    form.duplicateMessage = kDuplicate;
    form.createMessage = "Row Status must be createAndGo.";
    starts = {{ui->UseVLanComBo, 0}, {ui->RowStatusComBo, 0}};
    resetForm();
    readTable();
}

TUserMaskInfoForm::~TUserMaskInfoForm() = default;

bool TUserMaskInfoForm::validate(Action action) {
    // As with the Ethernet masks, a listed ID is refused before anything else.
    if (hasRow(ui->IDEdit->text()))
        return refuse(kDuplicate, ui->IDEdit);
    if (ui->IDEdit->text().isEmpty())
        return refuse("Mask ID must be set", ui->IDEdit);
    // An empty window passes here; leaveOut keeps it out of the write instead.
    for (QLineEdit* window : windows)
        if (!window->text().isEmpty() && !IsHex(window->text(), kWindowDigits))
            return refuse("Invalid Mask!", window);
    return AclTableForm::validate(action);
}

// An empty window is no mask: the switch keeps its own (none).
void TUserMaskInfoForm::leaveOut(Action, AccessGuard& access) {
    // An index below zero means no VLAN choice is picked, so the item is not written.
    if (ui->UseVLanComBo->currentIndex() < 0)
        access.Exclude(kPayUseVlan);
    for (int w = 0; w < kPayloadWindows; ++w)
        if (windows[static_cast<size_t>(w)]->text().isEmpty())
            access.Exclude(kPayMask0 + w);
}
