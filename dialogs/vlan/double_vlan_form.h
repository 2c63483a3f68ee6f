// Double VLANs (service provider VLANs with their uplink and access ports). Rows can be
// changed only while the switch's double VLAN state is enabled; the dialog reads that state
// when it opens and offers what it allows.
#pragma once

#include <memory>

#include "dialogs/pattern/inline_table_dialog.h"

namespace Ui {
class TDoubleVLANForm;
}

class TDoubleVLANForm : public qsx::dialogs::InlineTableDialog {
    Q_OBJECT

public:
    explicit TDoubleVLANForm(QWidget* parent);
    ~TDoubleVLANForm() override;

protected:
    bool validate(Action action) override;
    void onDelete() override;
    void dialogButtons() override;

private:
    enum class State { Unknown, Enabled, Disabled, Other };

    void readState();
    bool canWrite() const;

    std::unique_ptr<Ui::TDoubleVLANForm> ui;
    NxSNMPRequest2Edits* globalState = nullptr;
    State state_ = State::Unknown;
};
