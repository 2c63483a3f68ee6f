// The stack as the main window shows it: unit discovery and one front panel per present unit,
// placed in the main window's scroll box. The main window drives it through this interface;
// the front panels implement it.
#pragma once

#include <QSize>
#include <functional>
#include <memory>
#include <string>

class QMenu;
class QScrollArea;
class QWidget;

namespace qsx::device {

// What the stack view needs of the main window.
struct StackHost {
    QWidget* window = nullptr;         // the owner of the hidden controls and the bindings
    QScrollArea* scrollBox = nullptr;  // the panels' parent
    int statusBarHeight = 20;          // part of the client height arithmetic
    QMenu* portMenu = nullptr;         // the popup attached to every port button
    // The client area's size, which follows the panels: the window decides how it is given
    // (within the screen, the panels scrolling when they do not fit). Without these the window
    // itself is given the size.
    std::function<QSize()> clientSize;
    std::function<void(QSize size)> setClientSize;
};

class StackView {
public:
    virtual ~StackView() = default;
    // Creates (once) and reads the start-up bindings in order: unit table, port information,
    // equipment mode. Failures go to the report place with their fixed texts.
    virtual void DiscoverUnits() = 0;
    // Reads the equipment mode again (a dialog may have changed it); a failure is reported.
    virtual void ReadStackMode() = 0;
    // Closes every panel of the last build and forgets its port buttons.
    virtual void DiscardPanels() = 0;
    // Builds, places and starts one panel per present unit.
    virtual void BuildPanels() = 0;
    // Panels built by the last build (0 for a stand-alone device).
    virtual int UnitCount() const = 0;
    // The port whose button last opened the popup: port index and medium.
    virtual int PopupPort() const = 0;
    virtual int PopupMedium() const = 0;
    // "Port Information" and "Port Configuration" first let every port button up and press
    // the one the popup was opened on.
    virtual void PressPopupButton() = 0;
    // Stops every poll and reading; the main window is closing.
    virtual void Stop() = 0;
};

using StackViewFactory = std::function<std::unique_ptr<StackView>(const StackHost& host)>;

}  // namespace qsx::device
