// A small panel of a front that holds LED squares: the window in the chassis the LEDs shine
// through. The side of a combo port that does not show its LED is painted black.
#pragma once

#include <QWidget>

namespace qsx::device {

class LedHostPanel : public QWidget {
public:
    LedHostPanel(const QString& name, const QRect& geometry, QWidget* parent);

    void SetBlack(bool black);
    bool Black() const { return black_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bool black_ = false;
};

}  // namespace qsx::device
