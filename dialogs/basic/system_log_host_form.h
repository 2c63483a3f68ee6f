// The system log servers (four at most): where the switch sends its log, with which facility,
// severity and UDP port. Add and Edit go through the log host edit sub-dialog.
#pragma once

#include <QString>
#include <memory>
#include <vector>

#include "dialogs/pattern/table_dialog.h"

namespace Ui {
class TSystemLogHostForm;
}

class TLogHostEditForm;

class TSystemLogHostForm : public qsx::dialogs::TableDialog {
    Q_OBJECT

public:
    explicit TSystemLogHostForm(QWidget* parent);
    ~TSystemLogHostForm() override;

    // A listed server: its index as shown and its address.
    struct Server {
        QString index;
        QString address;
    };
    std::vector<Server> listedServers() const;

protected:
    void onAdd() override;
    void onEdit() override;
    void onDelete() override;

private:
    QString editCaption() const;

    std::unique_ptr<Ui::TSystemLogHostForm> ui;
    TLogHostEditForm* edit = nullptr;
};
