/*
 * Shows and writes the SSL state, the cache timeout and the cipher suites of the switch. The
 * suites' octet is bound as text to ED_CipherSuites, and the four choices in ciphers mirror the
 * bits of its first hexadecimal digit. After each read without error, showCiphers sets the choices
 * from the edit. onSet rebuilds the digit from the choices and puts it back into the edit before
 * the base write sends the group.
 */
#include "dialogs/security/ssl_management_form.h"

#include <QComboBox>
#include <QLabel>
#include <algorithm>

#include "binding/request2edits.h"
#include "dialogs/security/security_variables.h"
#include "ui_ssl_management_form.h"

using namespace qsx::dialogs;
using namespace qsx::dialogs::security;

namespace {

constexpr char kEmptyItems[] = "Some items are empty.";
// The same index sets a choice in showCiphers and is tested in onSet, so "enabled" must stay
// second in the items added below.
constexpr int kEnabled = 1;  // the position of "enabled" in a cipher choice

}  // namespace

TSSLManagementForm::TSSLManagementForm(QWidget* parent)
    : ScalarDialog(parent), ui(std::make_unique<Ui::TSSLManagementForm>()) {
    ui->setupUi(this);
    auto* panel = new QLabel(this);
    ui->StatusBar1->addWidget(panel, 1);
    setMessageTarget(panel);
    setupGroup(Ssl);
    group->BindComboBox(kSslStatus, ui->CB_Status);
    group->BindFormatted(kCipherSuites, "%s{l2}", {ui->ED_CipherSuites});
    group->BindFormatted(kCacheTimeout, "%s", {ui->ED_CacheTimeout});
    ciphers = {ui->CB_RC4_128_MD5, ui->CB_DES_EDE_CBC_SHA, ui->CB_DHE_DSS_DES_EDE_CBC_SHA,
               ui->CB_EXPORT_RC4_40_MD5};
    for (QComboBox* cipher : ciphers) {
        cipher->addItems({"disabled", "enabled"});
        // No choice is made until a read fills it, so onSet warns of empty items until every
        // cipher has one.
        cipher->setCurrentIndex(-1);
    }
    group->OnGetDone =
        NxBindingClosure(this, [this](NxSNMPRequest2Controls*, const NxSNMPError& result) {
            if (result.code == 0)
                showCiphers();
        });
    read(group);
}

TSSLManagementForm::~TSSLManagementForm() = default;

void TSSLManagementForm::showCiphers() {
    const QString octet = ui->ED_CipherSuites->text();
    bool hex = false;
    const int digit = octet.left(1).toInt(&hex, 16);
    // Anything but two characters with a hexadecimal first digit leaves the choices as they are.
    // For example, "A0" gives digit 10, binary 1010, which enables the first and third choices.
    if (octet.size() != 2 || !hex)
        return;
    for (size_t i = 0; i < ciphers.size(); ++i)
        ciphers[i]->setCurrentIndex(digit & (8 >> i) ? kEnabled : 0);
}

void TSSLManagementForm::onSet() {
    if (group->Busy)
        return;
    if (ui->CB_Status->currentIndex() < 0 || ui->ED_CacheTimeout->text().isEmpty() ||
        std::any_of(ciphers.begin(), ciphers.end(),
                    [](const QComboBox* c) { return c->currentIndex() < 0; })) {
        warn(kEmptyItems);
        return;
    }
    int digit = 0;
    for (size_t i = 0; i < ciphers.size(); ++i)
        if (ciphers[i]->currentIndex() == kEnabled)
            digit |= 8 >> i;
    // For example, the first and fourth choices enabled give 8 | 1 = 9 and the text "90"; digit 10
    // gives "a", upper-cased to "A0". The second digit is always written as 0.
    ui->ED_CipherSuites->setText(QString::number(digit, 16).toUpper() + "0");
    ScalarDialog::onSet();
}
