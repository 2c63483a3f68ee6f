// Packet storm control: the ports to recover from a storm and the traps a storm sends.
#pragma once

#include <memory>

#include "dialogs/pattern/scalar_dialog.h"

namespace Ui {
class TPacketStormControlForm;
}

class TPacketStormControlForm : public qsx::dialogs::ScalarDialog {
    Q_OBJECT

public:
    explicit TPacketStormControlForm(QWidget* parent);
    ~TPacketStormControlForm() override;

private:
    std::unique_ptr<Ui::TPacketStormControlForm> ui;
};
