// A port button of a front panel: the port's jack, pressed down while the port is selected.
// It stands for one side of a port: the port index and the medium (its port key, "45.2").
// It takes the focus from the keyboard as well: the arrow keys ask for the neighbouring port,
// and the Menu key or Shift+F10 for the port popup.
#pragma once

#include <QAbstractButton>
#include <string>

#include "device/panel_model.h"

namespace qsx::device {

class PortButton : public QAbstractButton {
    Q_OBJECT

public:
    PortButton(const PortButtonPlace& place, int portIndex, QWidget* parent);

    int PortIndex() const { return portIndex_; }
    int Medium() const { return place_.medium; }
    // The key its hint carries: the port index, a dot and the medium.
    std::string PortKey() const;
    const PortButtonPlace& Place() const { return place_; }

signals:
    // An arrow key (Qt::Key_Left, ...) asks for the port on that side.
    void arrowPressed(int key);
    // The Menu key or Shift+F10 asks for the popup.
    void popupKeyPressed();
    void focused();

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    // A click presses the button; the stack view lets the others up.
    void nextCheckState() override { setChecked(true); }

private:
    PortButtonPlace place_;
    int portIndex_;
};

}  // namespace qsx::device
