/*
 * Edits the switch's IPv4 mask table. The constructor binds the address mask, DSCP, protocol and
 * per-protocol option items to widgets, sets each combo box's start position from the list
 * positions below, and reads the table. Before the base validation, validate checks the ID and
 * then only the values that the chosen state, protocol and options use. leaveOut drops every item
 * that the mask state, the TCP and UDP options, the flag and ID options and the protocol do not
 * use, and last drops every item whose edit is empty.
 */
#include "dialogs/acl/ip_mask_form.h"

#include "binding/request2edits.h"
#include "catalog/option_lists.h"
#include "dialogs/acl/acl_checks.h"
#include "dialogs/acl/acl_variables.h"
#include "dialogs/pattern/validations.h"
#include "ui_ip_mask_form.h"

using namespace qsx::dialogs;
using namespace qsx::dialogs::acl;

namespace {

constexpr char kInvalidMask[] = "Invalid Mask!";
constexpr char kInvalidValue[] = "Please input a valid value";

// Positions in the option lists of the choices; the address mask state has the order of the
// port options.
enum PortOption { kOther, kDstAddr, kSrcAddr, kDstSrcAddr };
// kEnable is position 0 and kDisable position 1 in the use lists, so comparisons with these mean
// the first or second entry.
enum Use { kEnable, kDisable };
// Protocol positions: kTcp is 3, kUdp is 4 and kProtocolId is 5. validate and leaveOut compare the
// protocol box's current index against these.
enum Protocol { kNone, kIcmp, kIgmp, kTcp, kUdp, kProtocolId };

}  // namespace

TIPMaskInformationForm::TIPMaskInformationForm(QWidget* parent)
    : AclTableForm(parent), ui(std::make_unique<Ui::TIPMaskInformationForm>()) {
    ui->setupUi(this);
    setupAclTable(ui->ListView1, IpMasks, ui->ST_Count, ui->StatusBar1);
    table->BindFormatted(kIpMaskId, "%i{n1x14l2}", {ui->IPIDEdit});
    table->BindComboBox(kIpMaskState, ui->IpAddMaskStateComboBox);
    table->BindFormatted(kIpMaskSource, "%s", {ui->IpAddMaskSrcEdit});
    table->BindFormatted(kIpMaskDestination, "%s", {ui->IpAddMaskDstEdit});
    table->BindComboBox(kIpUseDscp, ui->UseDSCPComBo);
    table->BindComboBox(kIpProtocolType, ui->UseProTypeComBo);
    table->BindComboBox(kIpTcpOption, ui->TCPOptionComBo);
    table->BindComboBox(kIpUdpOption, ui->UDPOptionComBo);
    table->BindFormatted(kIpSourcePortMask, "%s", {ui->TCPUDPSrcMaskEdit});
    table->BindFormatted(kIpDestinationPortMask, "%s", {ui->TCPUDPDstPortMaskEdit});
    table->BindComboBox(kIpTcpFlagBit, ui->TCPFlagBitOptionComBo);
    table->BindFormatted(kIpTcpFlagMask, "%i", {ui->TCPFlagBitMaskEdit});
    table->BindComboBox(kIpProtocolIdOption, ui->ProOptionComBo);
    table->BindFormatted(kIpProtocolId, "%i", {ui->ProtoIDEdit});
    table->BindFormatted(kIpProtocolIdMask, "%s", {ui->ProIDMaskEdit});
    table->BindComboBox(kIpMaskStatus, ui->RowStatusComBo);
    // The mask ID alone is the key of a row.
    form.keyEdits = {ui->IPIDEdit};
    form.status = ui->RowStatusComBo;
    form.statusList = &qsx::catalog::RS;
    form.duplicateMessage =
        "There is already a record with the same IP Mask ID. Please modified it.";
    form.createMessage = "Row Status must be createAndGo.";
    // Pairs each combo box with the list position it starts at. DSCP, flag bits and protocol ID
    // start at disable, the protocol at none, and both port options at other.
    starts = {{ui->IpAddMaskStateComboBox, 0}, {ui->UseDSCPComBo, kDisable},
              {ui->UseProTypeComBo, kNone},    {ui->TCPOptionComBo, kOther},
              {ui->UDPOptionComBo, kOther},    {ui->TCPFlagBitOptionComBo, kDisable},
              {ui->ProOptionComBo, kDisable},  {ui->RowStatusComBo, 0}};
    resetForm();
    readTable();
}

TIPMaskInformationForm::~TIPMaskInformationForm() = default;

bool TIPMaskInformationForm::validate(Action action) {
    if (ui->IPIDEdit->text().isEmpty())
        return refuse("IP Mask ID must be set.", ui->IPIDEdit);
    // Example: dst-src-ip-addr sets both flags, so both edits are checked; src-ip-addr checks only
    // the source edit. An empty edit is never checked.
    const QString state = ui->IpAddMaskStateComboBox->currentText();
    const bool both = state == "dst-src-ip-addr";
    // A true result from CheckDottedIpv4 counts as a bad address and refuses with kInvalidIp.
    for (auto [checked, edit] : {std::pair{both || state == "src-ip-addr", ui->IpAddMaskSrcEdit},
                                 std::pair{both || state == "dst-ip-addr", ui->IpAddMaskDstEdit}})
        if (checked && !edit->text().isEmpty() && CheckDottedIpv4(edit->text().toStdString()))
            return refuse(kInvalidIp, edit);

    const int protocol = ui->UseProTypeComBo->currentIndex();
    const QString idMask = ui->ProIDMaskEdit->text();
    // The protocol ID mask is checked only when protocol ID is chosen and its option is enabled;
    // it must pass IsHex with a width of 8.
    if (protocol == kProtocolId && ui->ProOptionComBo->currentIndex() == kEnable &&
        !idMask.isEmpty() && !IsHex(idMask, 8))
        return refuse(kInvalidMask, ui->ProIDMaskEdit);
    const QString id = ui->ProtoIDEdit->text();
    // The protocol ID must be an integer from 0 to 255 whenever protocol ID is chosen, whatever
    // the ID option says.
    if (protocol == kProtocolId && !id.isEmpty() && !IsIntegerIn(id, 0, 255))
        return refuse(kInvalidValue, ui->ProtoIDEdit);
    if (protocol == kTcp || protocol == kUdp) {
        const int tcp = ui->TCPOptionComBo->currentIndex();
        const int udp = ui->UDPOptionComBo->currentIndex();
        // True when either the TCP or the UDP option sits at one of the two positions; both
        // options count, whichever of the two protocols is chosen.
        auto either = [&](int a, int b) { return tcp == a || tcp == b || udp == a || udp == b; };
        // Example: a TCP option of dst-src-addr checks both port masks as hex of width 4; src-addr
        // checks only the source mask.
        for (auto [checked, edit] :
             {std::pair{either(kDstAddr, kDstSrcAddr), ui->TCPUDPDstPortMaskEdit},
              std::pair{either(kSrcAddr, kDstSrcAddr), ui->TCPUDPSrcMaskEdit}})
            if (checked && !edit->text().isEmpty() && !IsHex(edit->text(), 4))
                return refuse(kInvalidMask, edit);
    }
    const QString flags = ui->TCPFlagBitMaskEdit->text();
    // The flag mask must be an integer from 0 to 63, the values six bits hold. It is checked only
    // for TCP with the flag option enabled.
    if (protocol == kTcp && ui->TCPFlagBitOptionComBo->currentIndex() == kEnable &&
        !flags.isEmpty() && !IsIntegerIn(flags, 0, 63))
        return refuse(kInvalidValue, ui->TCPFlagBitMaskEdit);
    return AclTableForm::validate(action);
}

// Only the fields the mask state, the protocol and its options use go to the switch.
void TIPMaskInformationForm::leaveOut(Action, AccessGuard& access) {
    // State positions follow PortOption: other drops both address masks, dst-addr drops the source
    // mask, src-addr drops the destination mask, and dst-src-addr drops neither.
    const int state = ui->IpAddMaskStateComboBox->currentIndex();
    if (state == kOther)
        access.Exclude({kIpMaskSource, kIpMaskDestination});
    else if (state == kDstAddr)
        access.Exclude(kIpMaskSource);
    else if (state == kSrcAddr)
        access.Exclude(kIpMaskDestination);

    const int tcp = ui->TCPOptionComBo->currentIndex();
    const int udp = ui->UDPOptionComBo->currentIndex();
    // Example: a TCP option of other with a UDP option of src-addr first drops both port masks,
    // then the loop below restores the source mask.
    if (tcp == kOther || udp == kOther)
        access.Exclude({kIpSourcePortMask, kIpDestinationPortMask});
    // The port masks that either option uses come back.
    for (int option : {tcp, udp}) {
        if (option == kDstAddr || option == kDstSrcAddr)
            access.Restore(kIpDestinationPortMask);
        if (option == kSrcAddr || option == kDstSrcAddr)
            access.Restore(kIpSourcePortMask);
    }

    if (ui->TCPFlagBitOptionComBo->currentIndex() == kDisable)
        access.Exclude(kIpTcpFlagMask);
    const bool idDisabled = ui->ProOptionComBo->currentIndex() == kDisable;
    if (idDisabled)
        access.Exclude(kIpProtocolIdMask);

    // The protocol drops the fields of every other protocol. With tcp or udp, an option left at
    // other is dropped too.
    switch (ui->UseProTypeComBo->currentIndex()) {
        case kNone:
        case kIcmp:
        case kIgmp:
            // Excludes every item number from kIpTcpOption to kIpProtocolIdMask, so it counts on
            // the protocol fields being numbered consecutively in that order.
            for (int item = kIpTcpOption; item <= kIpProtocolIdMask; ++item)
                access.Exclude(item);
            break;
        case kTcp:
            access.Exclude({kIpUdpOption, kIpProtocolIdOption, kIpProtocolId, kIpProtocolIdMask});
            if (tcp == kOther)
                access.Exclude(kIpTcpOption);
            break;
        case kUdp:
            access.Exclude({kIpTcpOption, kIpTcpFlagBit, kIpTcpFlagMask, kIpProtocolIdOption,
                            kIpProtocolId, kIpProtocolIdMask});
            if (udp == kOther)
                access.Exclude(kIpUdpOption);
            break;
        case kProtocolId:
            // Stops at kIpTcpFlagMask, so the protocol ID option, the ID and the ID mask stay in.
            for (int item = kIpTcpOption; item <= kIpTcpFlagMask; ++item)
                access.Exclude(item);
            break;
        default:
            break;
    }

    // Runs last, after the Restore calls, so an item whose edit is empty is excluded whatever the
    // options chose.
    for (auto [edit, item] : {std::pair{ui->TCPFlagBitMaskEdit, kIpTcpFlagMask},
                              std::pair{ui->IpAddMaskSrcEdit, kIpMaskSource},
                              std::pair{ui->IpAddMaskDstEdit, kIpMaskDestination},
                              std::pair{ui->TCPUDPSrcMaskEdit, kIpSourcePortMask},
                              std::pair{ui->TCPUDPDstPortMaskEdit, kIpDestinationPortMask},
                              std::pair{ui->ProtoIDEdit, kIpProtocolId},
                              std::pair{ui->ProIDMaskEdit, kIpProtocolIdMask}})
        if (edit->text().isEmpty())
            access.Exclude(item);
}
