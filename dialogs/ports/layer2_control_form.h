// The layer-2 device switches: every field has an include box, and "Set Checked" writes the
// ticked ones. The web and telnet TCP ports are lists of their own, offered only while their
// server is enabled.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "dialogs/pattern/scalar_dialog.h"

class QCheckBox;
class QComboBox;
class QLineEdit;

namespace Ui {
class TLayer2ControlForm;
}

class TLayer2ControlForm : public qsx::dialogs::ScalarDialog {
    Q_OBJECT

public:
    explicit TLayer2ControlForm(QWidget* parent);
    ~TLayer2ControlForm() override;

protected:
    void onRefresh() override;
    void onSet() override;
    void dialogButtons() override;

private:
    // A server (web or telnet): its state, its TCP port list and the port's edit and box.
    struct Server {
        QComboBox* state;
        NxSNMPRequest2Edits* binding;
        QLineEdit* port;
        QCheckBox* box;
        bool enabled() const;
    };

    bool busy() const;
    // The port of a disabled server is neither shown nor written.
    void applyRule(Server& server);
    void applyRules();
    void readServers();
    bool checkFields();
    void tickAll(bool ticked);
    // The last step of Set Checked for one server, then next: its port written when ticked,
    // else read again after the pause the switch needs to restart the server.
    void finishServer(Server& server, const std::function<void()>& next);

    std::unique_ptr<Ui::TLayer2ControlForm> ui;
    // The main list's fields in item order: the include box and the control.
    struct Field {
        QCheckBox* box;
        QWidget* control;
    };
    std::vector<Field> fields_;
    Server web_{};
    Server telnet_{};
    bool pausing_ = false;
};
