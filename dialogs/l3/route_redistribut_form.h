// Route redistribution between routing protocols, edited under the list: the pair of protocols
// decides which route types may be chosen and the metric's bounds.
#pragma once

#include <QString>
#include <memory>

#include "dialogs/pattern/inline_table_dialog.h"

class QButtonGroup;

namespace Ui {
class TRouteRedistributForm;
}

class TRouteRedistributForm : public qsx::dialogs::InlineTableDialog {
    Q_OBJECT

public:
    explicit TRouteRedistributForm(QWidget* parent);
    ~TRouteRedistributForm() override;

protected:
    bool validate(Action action) override;
    void leaveOut(Action action, qsx::dialogs::AccessGuard& access) override;
    void dialogButtons() override;

private:
    // The type buttons and the metric's bounds that the two protocols allow.
    void applyTypeRule();
    // The button of the type the hidden type list shows, none when it shows none.
    void showType();

    std::unique_ptr<Ui::TRouteRedistributForm> ui;
    QButtonGroup* types = nullptr;
};
