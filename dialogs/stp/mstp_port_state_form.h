// The MSTP parameters of every port, one port at a time edited in a sub-dialog. Outside MSTP a
// port takes no admin hello time, so its writes leave it out.
#pragma once

#include <memory>

#include "dialogs/pattern/table_dialog.h"

namespace Ui {
class TMSTPPortStateForm;
}

class TMSTPPortStateEditForm;

class TMSTPPortStateForm : public qsx::dialogs::TableDialog {
    Q_OBJECT

public:
    explicit TMSTPPortStateForm(QWidget* parent);
    ~TMSTPPortStateForm() override;

    // The version the dialog read ("stp", "rstp" or "mstp").
    QString stpVersion() const;

protected:
    void onRefresh() override;
    void onEdit() override;

private:
    std::unique_ptr<Ui::TMSTPPortStateForm> ui;
    TMSTPPortStateEditForm* editor = nullptr;
    NxSNMPRequest2Edits* version = nullptr;
};
