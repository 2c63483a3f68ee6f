// The RADIUS servers (up to three), each edited in a sub-dialog. Their keys are secrets: the
// list shows them masked.
#pragma once

#include <array>
#include <memory>

#include "dialogs/pattern/table_dialog.h"

namespace Ui {
class TRadiusServerForm;
}

class TRadiusServerEditForm;

class TRadiusServerForm : public qsx::dialogs::TableDialog {
    Q_OBJECT

public:
    explicit TRadiusServerForm(QWidget* parent);
    ~TRadiusServerForm() override;

    // Whether a server of that index is listed.
    bool listsIndex(const QString& index) const;
    // Whether a listed server other than the one of that index has these address, key,
    // authentication and accounting ports; an empty value counts as the switch's default.
    bool listsServer(const std::array<QString, 4>& values, const QString& exceptIndex) const;

protected:
    void onAdd() override;
    void onEdit() override;
    void onDelete() override;

private:
    std::unique_ptr<Ui::TRadiusServerForm> ui;
    TRadiusServerEditForm* editor = nullptr;
};
