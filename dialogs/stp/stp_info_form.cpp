/*
 * Reads and writes the bridge parameters, the MSTP parameter group (into a hidden list) and the
 * spanning tree state (into a label). The version choice drives the hello time edit. Under mstp
 * the edit is disabled and cleared. Any other version enables it and fills in 200. onSet first
 * validates. It then writes either the full group or, for mstp, one row built in the hidden list.
 * If the version changed while the tree is enabled, it waits with the progress window. Finally it
 * rereads everything and asks the main window to read the version again.
 */
#include "dialogs/stp/stp_info_form.h"

#include <QLabel>

#include "binding/qt_text.h"
#include "binding/request2edits.h"
#include "dialogs/stp/stp_variables.h"
#include "generic/main_window_state.h"
#include "snmp/var_list.h"
#include "ui_stp_info_form.h"

using namespace qsx::dialogs;
using namespace qsx::dialogs::stp;
using qsx::binding::BytesOf;

namespace {

constexpr unsigned kTimeout = 300;  // three seconds: the switch answers these slowly
// Times are in hundredths of a second, so 200 is two seconds.
constexpr char kDefaultHelloTime[] = "200";
constexpr char kEmptyField[] = "Don't Leave Empty Fileds !";
constexpr char kDataError[] = "Data Error !";

// The edit's number; a text that is no number counts as -1.
long long numberIn(const QLineEdit* edit) {
    bool ok = false;
    const long long n = edit->text().trimmed().toLongLong(&ok);
    // For example, " 1500 " gives 1500 and "abc" gives -1.
    return ok ? n : -1;
}

}  // namespace

TSTP_Info::TSTP_Info(QWidget* parent)
    : ScalarDialog(parent), ui(std::make_unique<Ui::TSTP_Info>()) {
    ui->setupUi(this);
    setWindowTitle(QString::fromStdString("Spanning Tree Control : " +
                                          qsx::generic::AppState().deviceAddress));
    panel = new QLabel(this);
    ui->StatusBar1->addWidget(panel, 1);
    setMessageTarget(panel);
    failureStyle = FailureStyle::Report;

    setupGroup(StpParameters);
    group->Request.timeout = kTimeout;
    group->BindComboBox(kVersion, ui->Combo_STPVersion);
    group->BindFormatted(kMaxAge, "%i{n600x4000l4a}", {ui->ET_AgingTime});
    group->BindFormatted(kHelloTime, "%i{n100x1000l4a}", {ui->ET_HelloTime});
    group->BindFormatted(kForwardDelay, "%i{n400x3000l4a}", {ui->ET_ForwardDelay});
    group->BindFormatted(kMaxHops, "%i{n1x20l2a}", {ui->ET_Priority});
    group->BindFormatted(kTxHoldCount, "%i{n1x10l2a}", {ui->ED_TxHoldCount});
    group->BindComboBox(kForwardBpdu, ui->Combo_BPDU);
    group->BindComboBox(kLbd, ui->Combo_LBD);
    group->BindFormatted(kLbdRecover, "%i", {ui->ET_LBDRecover});
    // After every read the hello time follows the version the switch holds.
    group->OnGetDone = NxBindingClosure(this, [this](NxSNMPRequest2Controls*, const NxSNMPError&) {
        if (ui->Combo_STPVersion->currentText() == kMstp)
            showHelloTime(false, {});
    });
    connect(ui->Combo_STPVersion, &QComboBox::currentTextChanged, this,
            [this](const QString& version) {
                // Any change to a version other than mstp enables the edit and replaces its text
                // with 200.
                showHelloTime(version != kMstp, version == kMstp ? QString() : kDefaultHelloTime);
            });

    mstpGroup = addBinding(MstpParameters);
    mstpGroup->Request.timeout = kTimeout;
    mstpGroup->BindListView(ui->lvMSTPParameters, false);

    state = addBinding(StpState);
    state->BindControl(0, ui->lbMSTPState);

    const auto& main = qsx::generic::AppState();
    // stpVersion may be empty, so it is tested before the call. When it reports mstp, the hello
    // time starts disabled before any read answers.
    if (main.stpVersion && main.stpVersion() == kMstp)
        showHelloTime(false, {});
    readAll();
}

TSTP_Info::~TSTP_Info() = default;

void TSTP_Info::showHelloTime(bool applies, const QString& text) {
    ui->ET_HelloTime->setEnabled(applies);
    ui->ET_HelloTime->setText(text);
}

void TSTP_Info::readAll() {
    read(group);
    read(mstpGroup);
    read(state);
}

void TSTP_Info::onRefresh() {
    // While any of the three reads or a write is busy, a refresh does nothing.
    if (!anyBusy())
        readAll();
}

bool TSTP_Info::refuseHere(const char* message, QLineEdit* edit) {
    panel->setText(message);
    if (edit)
        edit->setFocus();
    // Always false, so callers can return its result directly.
    return false;
}

bool TSTP_Info::validate(bool mstp) {
    // The hello time is not in this list because mstp does not use it; it is checked near the end.
    for (QLineEdit* edit :
         {ui->ET_Priority, ui->ET_AgingTime, ui->ET_ForwardDelay, ui->ET_LBDRecover})
        if (edit->text().trimmed().isEmpty())
            return refuseHere(kEmptyField, edit);
    const long long maxAge = numberIn(ui->ET_AgingTime);
    // Max age may be at most twice the forward delay minus 200. For example, forward delay 1500
    // allows up to 2800, so 3000 is refused. A forward delay that is no number gives -1 and a
    // limit of -202.
    if (maxAge > 2 * numberIn(ui->ET_ForwardDelay) - 200)
        return refuseHere(kDataError, ui->ET_AgingTime);
    // The edit named Priority is bound to kMaxHops. Its value here is only checked against 65535.
    if (numberIn(ui->ET_Priority) > 65535)
        return refuseHere("Priority value is wrong!", ui->ET_Priority);
    const long long recover = numberIn(ui->ET_LBDRecover);
    // Zero passes; any other value must lie from 60 to 1000000. Text that is no number gives -1
    // and is refused.
    if (recover != 0 && (recover < 60 || recover > 1000000)) {
        refuseHere("LBD recover time value is wrong!", ui->ET_LBDRecover);
        warn("LBD recover time should be equal to 0 or between 60-1000000");
        return false;
    }
    if (mstp)
        return true;
    if (ui->ET_HelloTime->text().trimmed().isEmpty())
        return refuseHere(kEmptyField, ui->ET_HelloTime);
    // Max age must be at least twice the hello time plus 200. For example, hello time 200 requires
    // a max age of at least 600.
    if (maxAge < 2 * numberIn(ui->ET_HelloTime) + 200)
        return refuseHere(kDataError, ui->ET_AgingTime);
    return true;
}

// The hidden list's one row carries what the controls show, the hello time excepted.
bool TSTP_Info::writeMstp() {
    // The texts follow the order of MstpParameterItem, one for each of the eight variables of
    // mstpGroup. Each one goes into its variable through BytesOf.
    const QString texts[] = {ui->Combo_STPVersion->currentText(), ui->ET_AgingTime->text(),
                             ui->ET_ForwardDelay->text(),         ui->ET_Priority->text(),
                             ui->ED_TxHoldCount->text(),          ui->Combo_BPDU->currentText(),
                             ui->Combo_LBD->currentText(),        ui->ET_LBDRecover->text()};
    NxSNMPVarList& list = mstpGroup->Request.varList;
    for (int i = 0; i < list.Count(); ++i)
        list.Item(i).value = BytesOf(texts[i]);
    // The list is emptied and given a single row from the values just set, and that row is
    // selected before the write.
    ui->lvMSTPParameters->ClearRows();
    mstpGroup->AddRow();
    ui->lvMSTPParameters->SelectRow(0);
    return write(mstpGroup);
}

void TSTP_Info::onSet() {
    if (anyBusy())
        return;
    const QString version = ui->Combo_STPVersion->currentText();
    const bool mstp = version == kMstp;
    // The dialog's own range checks run before the base class's checkEdits.
    if (!validate(mstp) || !checkEdits())
        return;
    // After a failed write there is no wait, no reread and no version update.
    if (!(mstp ? writeMstp() : write(group)))
        return;
    auto& main = qsx::generic::AppState();
    // When the main window has no version function, the shown version is empty. Any chosen version
    // then counts as new.
    const std::string shown = main.stpVersion ? main.stpVersion() : std::string();
    // The wait follows only a change of version while the spanning tree label reads enabled.
    if (BytesOf(version) != shown && ui->lbMSTPState->text() == kStpEnabled)
        ShowProgress(StpVersionProgress, this);
    readAll();
    // The main window shows the version the switch holds now: one it refused never shows.
    if (main.readStpVersion)
        main.readStpVersion();
}
