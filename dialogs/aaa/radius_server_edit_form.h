// One RADIUS server: its index, address, key and ports. A new server is created first with its
// index alone and then given the values that differ from the switch's defaults.
#pragma once

#include <memory>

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
    void addServer();

    std::unique_ptr<Ui::TRadiusServerEditForm> ui;
    TRadiusServerForm* list_;
};
