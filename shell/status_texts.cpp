/*
 * Makes one hidden label and one synchronous binding per row of kStatusTexts. Each binding reads
 * its row's variable list and writes into its label at control index 0. Refresh runs a read, then
 * returns the text the label now holds.
 */
#include "shell/status_texts.h"

#include <QLabel>

#include "binding/qt_text.h"
#include "binding/request2edits.h"
#include "catalog/status_texts.h"
#include "snmp/syntax.h"

namespace qsx::shell {

namespace {

struct StatusTextData {
    const char* labelName;
    const NxSNMPVarDesc* variables;
};

// Row order must match the StatusText enum, since indexOf uses the enum's value as the index.
constexpr StatusTextData kStatusTexts[] = {
    {"ST_RmonState", catalog::kRmonStateVars},
    {"ST_STPVersion", catalog::kStpVersionVars},
    {"ST_8021xStatus", catalog::k8021xStatusVars},
};

size_t indexOf(StatusText which) {
    return static_cast<size_t>(which);
}

}  // namespace

StatusTexts::Slot::~Slot() {
    // The binding is closed together with its slot. The label is held by a QPointer, so Text gives
    // an empty string once the label has gone.
    NxSNMPRequest2Controls::Close(binding);
}

StatusTexts::StatusTexts(QWidget* owner, QWidget* labelParent,
                         const NxSNMPRequest2Controls::ReportPlace& reports) {
    for (size_t i = 0; i < slots_.size(); ++i) {
        Slot& slot = slots_[i];
        slot.label = new QLabel(labelParent);
        slot.label->setObjectName(QString::fromLatin1(kStatusTexts[i].labelName));
        slot.label->hide();
        slot.binding = new NxSNMPRequest2Edits(owner);
        slot.binding->Request.varList = NxSNMPVarList(kStatusTexts[i].variables, SVT_SV, 0);
        slot.binding->Asynchronous = NxCycleMode::Synchronous;
        slot.binding->SetMessageTarget(reports);
        slot.binding->BindControl(0, slot.label);
    }
}

StatusTexts::~StatusTexts() = default;

std::string StatusTexts::Refresh(StatusText which) {
    slots_[indexOf(which)].binding->Get();
    return Text(which);
}

std::string StatusTexts::Text(StatusText which) const {
    const QLabel* label = slots_[indexOf(which)].label;
    return label ? binding::BytesOf(label->text()) : std::string();
}

}  // namespace qsx::shell
