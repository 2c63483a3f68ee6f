// SSL: its state, the four cipher suites the switch offers (the bits of the first hexadecimal
// digit of the suites' first octet) and the session cache timeout.
#pragma once

#include <array>
#include <memory>

#include "dialogs/pattern/scalar_dialog.h"

class QComboBox;

namespace Ui {
class TSSLManagementForm;
}

class TSSLManagementForm : public qsx::dialogs::ScalarDialog {
    Q_OBJECT

public:
    explicit TSSLManagementForm(QWidget* parent);
    ~TSSLManagementForm() override;

protected:
    void onSet() override;

private:
    // The cipher choices from the suites' octet read.
    void showCiphers();

    std::unique_ptr<Ui::TSSLManagementForm> ui;
    std::array<QComboBox*, 4> ciphers{};  // the bits 8, 4, 2 and 1 of the first digit
};
