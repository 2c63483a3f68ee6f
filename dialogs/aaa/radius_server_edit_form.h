// One RADIUS server: its index, address, key and ports. A new server is created first with its
// index alone and then given the values that differ from the switch's defaults; when only the
// first write went through, the editor stays open to send the values again.
#pragma once

#include <memory>
#include <string>

#include "dialogs/pattern/edit_sub_dialog.h"

namespace Ui {
class TRadiusServerEditForm;
}

class TRadiusServerForm;

class TRadiusServerEditForm : public qsx::dialogs::EditSubDialog {
    Q_OBJECT

public:
    explicit TRadiusServerEditForm(TRadiusServerForm* list);
    ~TRadiusServerEditForm() override;

    QComboBox* status() const;

protected:
    bool validate() override;
    void leaveOut(qsx::dialogs::AccessGuard& access) override;
    void onSet() override;
    void showEvent(QShowEvent* event) override;

private:
    bool checkAddress();
    // The checks of the address and of a server listed twice.
    bool checkValues();
    void addServer();
    bool sendValues();
    std::string indexValue() const;

    std::unique_ptr<Ui::TRadiusServerEditForm> ui;
    TRadiusServerForm* list_;
    // The server was created, its values did not follow: Set sends them alone.
    bool createdWithoutValues_ = false;
};
