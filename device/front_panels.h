// The stack view of the main window: the stack discovery, then one front panel per present
// unit, placed one below the other in the scroll box, with their port buttons sharing one
// selection and the port popup menu. By keyboard, Tab reaches one port of each panel (the one
// last focused there), the arrow keys move to the neighbouring port on that side, across
// panels too, and the Menu key or Shift+F10 opens the popup under the focused port.
#pragma once

#include <QPoint>
#include <QPointer>
#include <memory>
#include <vector>

#include "device/stack_discovery.h"
#include "device/stack_view.h"

namespace qsx::device {

class FrontPanel;
class PortButton;

class FrontPanels : public StackView {
public:
    explicit FrontPanels(const StackHost& host);
    ~FrontPanels() override;

    bool DiscoverUnits() override;
    void ReadStackMode() override;
    void DiscardPanels() override;
    void BuildPanels() override;
    int UnitCount() const override { return unitCount_; }
    int PopupPort() const override;
    int PopupMedium() const override;
    void PressPopupButton() override;
    void Stop() override;

    // The panels of the last build, in build order.
    std::vector<FrontPanel*> Panels() const;
    // Every port button of every panel, in build order.
    std::vector<PortButton*> PortButtons() const;

private:
    void BuildPanel(int modelIndex, int unit);
    void Place(FrontPanel* panel);
    void AttachPopup(PortButton* button);
    void Press(PortButton* button);
    void OpenPopup(PortButton* button, const QPoint& at, bool byKeyboard);
    // The port whose centre lies nearest on the side of the arrow key; none at the edge.
    PortButton* Neighbour(const PortButton* from, int key) const;
    // The button becomes its panel's Tab stop.
    void MakeTabStop(PortButton* button);
    QWidget* Container();
    QSize ClientSize() const;
    void SetClientSize(QSize size);

    StackHost host_;
    StackDiscovery discovery_;
    std::vector<QPointer<FrontPanel>> panels_;
    std::vector<QPointer<PortButton>> buttons_;
    QPointer<FrontPanel> lastPlaced_;
    QPointer<PortButton> popupButton_;
    int unitCount_ = 0;
};

// The stack view the main window is given.
std::unique_ptr<StackView> MakeFrontPanels(const StackHost& host);

}  // namespace qsx::device
