// Which mode the device is in and which units it has: the three start-up bindings of the main
// window (unit table, port information, equipment mode), created once over hidden controls and
// read again at every start-up sequence. What they read goes to the main window's state.
#pragma once

#include <QPointer>
#include <memory>

#include "binding/list_view.h"

class NxSNMPRequest2Edits;
class QEventLoop;
class QLabel;
class QWidget;

namespace qsx::device {

class StackDiscovery {
public:
    // The hidden controls become children of the window; the bindings are created over it.
    explicit StackDiscovery(QWidget* window);
    ~StackDiscovery();
    StackDiscovery(const StackDiscovery&) = delete;
    StackDiscovery& operator=(const StackDiscovery&) = delete;

    // Creates the bindings that do not exist yet, then reads the unit table, the port
    // information and the equipment mode in this order, each to its end while window events
    // are processed. Failures go to the report place with their fixed texts; what was read
    // lands in AppState().units and AppState().stackingText. False when any of them failed.
    bool Discover();
    // Reads the unit table again (for dialogs that find the unit list empty).
    void ReadUnits();
    // Reads the equipment mode alone again.
    void ReadStackMode();
    // Ends a wait in progress and lets the bindings go: the main window is closing.
    void Stop();

    binding::ListView* UnitListView() const { return unitList_; }
    binding::ListView* PortInfoListView() const { return portInfoList_; }

private:
    void Create();
    // Runs the binding's get cycle to its end; false when it failed. Window events are
    // processed while it waits.
    bool ReadToEnd(NxSNMPRequest2Edits* binding);
    // False, reported as the binding's failure, when the answer lacked one of its objects.
    static bool Answered(NxSNMPRequest2Edits* binding);
    void Publish();

    QPointer<QWidget> window_;
    QPointer<binding::ListView> unitList_;
    QPointer<binding::ListView> portInfoList_;
    QPointer<QLabel> stackMode_;  // ST_StackMode
    NxSNMPRequest2Edits* units_ = nullptr;
    NxSNMPRequest2Edits* portInfo_ = nullptr;
    NxSNMPRequest2Edits* mode_ = nullptr;
    QEventLoop* wait_ = nullptr;
    bool stopped_ = false;
    std::shared_ptr<int> life_ = std::make_shared<int>(0);  // expires with the object
};

}  // namespace qsx::device
