// The bridge-wide spanning tree parameters of STP, RSTP and MSTP. MSTP takes no hello time: its
// write goes through a hidden list that has no hello time column. A new version keeps the
// switch busy while the spanning tree runs, and the main window shows the version the switch
// holds once it is written.
#pragma once

#include <memory>

#include "dialogs/pattern/scalar_dialog.h"

class QLabel;
class QLineEdit;

namespace Ui {
class TSTP_Info;
}

class TSTP_Info : public qsx::dialogs::ScalarDialog {
    Q_OBJECT

public:
    explicit TSTP_Info(QWidget* parent);
    ~TSTP_Info() override;

protected:
    void onRefresh() override;
    void onSet() override;

private:
    void readAll();
    // The hello time applies to every version but MSTP.
    void showHelloTime(bool applies, const QString& text);
    bool validate(bool mstp);
    bool refuseHere(const char* message, QLineEdit* edit);
    bool writeMstp();

    std::unique_ptr<Ui::TSTP_Info> ui;
    QLabel* panel = nullptr;
    NxSNMPRequest2Edits* mstpGroup = nullptr;
    NxSNMPRequest2Edits* state = nullptr;
};
