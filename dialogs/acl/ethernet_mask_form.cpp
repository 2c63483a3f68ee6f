/*
 * Edits the switch's Ethernet mask table. The constructor binds each mask item to a widget and
 * names the key, status and messages that the shared AclTableForm uses. It then sets start
 * positions and reads the table. Before a request, validate checks the ID and any MAC mask that
 * the chosen state uses, then hands over to the base check. leaveOut then drops each item that has
 * no choice, that the state does not use, or that is empty.
 */
#include "dialogs/acl/ethernet_mask_form.h"

#include "binding/request2edits.h"
#include "catalog/option_lists.h"
#include "dialogs/acl/acl_variables.h"
#include "dialogs/pattern/validations.h"
#include "ui_ethernet_mask_form.h"

using namespace qsx::dialogs;
using namespace qsx::dialogs::acl;

namespace {

// Shared by the duplicate check in validate and by form.duplicateMessage, so both show the same
// text.
constexpr char kDuplicate[] =
    "There is already a record with the same Ethernet Mask ID. Please modified it.";
constexpr char kInvalidMacText[] = "Invalid MAC Address";

}  // namespace

TEthernetMaskInformationForm::TEthernetMaskInformationForm(QWidget* parent)
    : AclTableForm(parent), ui(std::make_unique<Ui::TEthernetMaskInformationForm>()) {
    ui->setupUi(this);
    setupAclTable(ui->ListView1, EthernetMasks, ui->ST_Count, ui->StatusBar1);
    table->BindFormatted(kEthMaskId, "%i{n1x14l2}", {ui->IDEdit});
    table->BindComboBox(kEthUseVlan, ui->UseVLanComBo);
    table->BindComboBox(kEthMacMaskState, ui->MacMaskStateComBo);
    table->BindFormatted(kEthMacMaskSource, "%s", {ui->MacAddMaskSourceEdit});
    table->BindFormatted(kEthMacMaskDestination, "%s", {ui->MacMaskDstEdit});
    table->BindComboBox(kEthUse8021p, ui->Use8021pComBo);
    table->BindComboBox(kEthUseEthType, ui->UseEthTypeCombo);
    table->BindComboBox(kEthMaskStatus, ui->RowStatusComBo);
    // The ID edit alone is the row's key, so a second mask with the same ID counts as a duplicate.
    form.keyEdits = {ui->IDEdit};
    form.status = ui->RowStatusComBo;
    form.statusList = &qsx::catalog::RS;
    form.duplicateMessage = kDuplicate;
    form.createMessage = "Row Status must be createAndGo.";
    form.busyMessage = "Get data not complet";
    // Every combo box starts at the first entry of its list.
    starts = {{ui->UseVLanComBo, 0},
              {ui->MacMaskStateComBo, 0},
              {ui->Use8021pComBo, 0},
              {ui->UseEthTypeCombo, 0},
              {ui->RowStatusComBo, 0}};
    resetForm();
    readTable();
}

TEthernetMaskInformationForm::~TEthernetMaskInformationForm() = default;

bool TEthernetMaskInformationForm::validate(Action action) {
    // A listed ID is refused before anything else is looked at.
    if (hasRow(ui->IDEdit->text()))
        return refuse(kDuplicate, ui->IDEdit);
    if (ui->IDEdit->text().isEmpty())
        return refuse("Mask ID must be set", ui->IDEdit);
    const QString state = ui->MacMaskStateComBo->currentText();
    // A state of dst-src-mac-addr sets both flags, so both addresses are checked; any other text,
    // such as other, sets neither. A true result from CheckMacAddress counts as a bad address.
    const bool destination = state == "dst-mac-addr" || state == "dst-src-mac-addr";
    const bool source = state == "src-mac-addr" || state == "dst-src-mac-addr";
    // An empty address is no mask, and goes unchecked.
    for (auto [checked, edit] :
         {std::pair{destination, ui->MacMaskDstEdit}, std::pair{source, ui->MacAddMaskSourceEdit}})
        if (checked && !edit->text().isEmpty() && CheckMacAddress(edit->text().toStdString()))
            return refuse(kInvalidMacText, edit);
    // The base validation runs only after every check of this form has passed.
    return AclTableForm::validate(action);
}

void TEthernetMaskInformationForm::leaveOut(Action, AccessGuard& access) {
    // A use combo box with no entry selected (index -1) sends no value for its item.
    for (auto [combo, item] :
         {std::pair{ui->UseVLanComBo, kEthUseVlan}, std::pair{ui->Use8021pComBo, kEthUse8021p},
          std::pair{ui->UseEthTypeCombo, kEthUseEthType}})
        if (combo->currentIndex() < 0)
            access.Exclude(item);
    // Example: dst-mac-addr leaves out the source mask; an empty state leaves out the state and
    // both masks; dst-src-mac-addr leaves out nothing here.
    const QString state = ui->MacMaskStateComBo->currentText();
    if (state.isEmpty())
        access.Exclude({kEthMacMaskState, kEthMacMaskSource, kEthMacMaskDestination});
    else if (state == "other")
        access.Exclude({kEthMacMaskSource, kEthMacMaskDestination});
    else if (state == "dst-mac-addr")
        access.Exclude(kEthMacMaskSource);
    else if (state == "src-mac-addr")
        access.Exclude(kEthMacMaskDestination);
    // Runs after the state checks, so an address the state keeps is still left out when its edit
    // is empty.
    if (ui->MacMaskDstEdit->text().isEmpty())
        access.Exclude(kEthMacMaskDestination);
    if (ui->MacAddMaskSourceEdit->text().isEmpty())
        access.Exclude(kEthMacMaskSource);
}
