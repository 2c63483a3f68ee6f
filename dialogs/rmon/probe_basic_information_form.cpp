/*
 * Shows the RMON probe's capabilities, software and hardware revisions, and reset control, read
 * once when the dialog opens.
 */
#include "dialogs/rmon/probe_basic_information_form.h"

#include <QCheckBox>
#include <QLabel>
#include <string>
#include <vector>

#include "binding/request2edits.h"
#include "dialogs/rmon/rmon_variables.h"
#include "ui_probe_basic_information_form.h"

using namespace qsx::dialogs;
using namespace qsx::dialogs::rmon;

TProbeBasicInformationForm::TProbeBasicInformationForm(QWidget* parent)
    : ScalarDialog(parent), ui(std::make_unique<Ui::TProbeBasicInformationForm>()) {
    ui->setupUi(this);
    auto* panel = new QLabel(this);
    ui->StatusBar1->addWidget(panel, 1);
    setMessageTarget(panel);
    setupGroup(ProbeConfig);
    std::vector<QCheckBox*> boxes;
    std::string bits;
    // For bit n the box named CB_Capabilityn is looked up, and bits gets the same numbers in the
    // same order, "0,1,...,25" for 26 bits, so box i shows bit i.
    for (int bit = 0; bit < kCapabilityBits; ++bit) {
        boxes.push_back(findChild<QCheckBox*>(QString("CB_Capability%1").arg(bit)));
        bits += (bit ? "," : "") + std::to_string(bit);
    }
    group->BindCheckBoxes(kCapabilities, bits, boxes);
    group->BindControl(kSoftwareRevision, ui->ST_SoftwareRev);
    group->BindControl(kHardwareRevision, ui->ST_HardwareRev);
    group->BindComboBox(kResetControl, ui->CB_ResetControl);
    read(group);
}

TProbeBasicInformationForm::~TProbeBasicInformationForm() = default;
