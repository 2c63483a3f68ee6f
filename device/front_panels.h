// The stack view of the main window: the stack discovery, then one front panel per present
// unit, placed one below the other in the scroll box, with their port buttons sharing one
// selection and the port popup menu.
#pragma once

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

    void DiscoverUnits() override;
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
