// A stack view of the tests' own: it records what the main window asks of it, places plain
// frames as panels the way the panel build does, and can hold a real read of the switch open.
#pragma once

#include <QCoreApplication>
#include <QEventLoop>
#include <QFrame>
#include <QLabel>
#include <QScrollArea>
#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "binding/request2edits.h"
#include "device/stack_view.h"
#include "generic/main_window_state.h"
#include "snmp/syntax.h"

namespace qsxtest {

// What a test sets up and reads back; shared, since the main window owns the view.
struct StackScript {
    int units = 1;
    QSize panel{700, 89};
    std::string stackingText = "enabled";
    // Reads the unit table asynchronously on discovery and keeps it open (a slow switch).
    bool slowRead = false;
    // Waits in the discovery, processing events, until the read has ended or the view stops.
    bool waitInDiscovery = false;
    std::vector<std::string> calls;
    int lateCallbacks = 0;
    int count(const std::string& call) const {
        return static_cast<int>(std::count(calls.begin(), calls.end(), call));
    }
};

inline const NxSNMPVarDesc kFakeUnitTable[] = {
    {"vendorMib.12.11.1.9.4.1.1", "Management ID", syn_integer, acc_notaccess},
    {"vendorMib.12.11.1.9.4.1.9", "Mgmt Module Name", syn_displaystr, acc_readonly},
    {},
};

class FakeStackView : public qsx::device::StackView {
public:
    FakeStackView(const qsx::device::StackHost& host, std::shared_ptr<StackScript> script)
        : host_(host), script_(std::move(script)) {}
    ~FakeStackView() override { NxSNMPRequest2Controls::Close(read_); }

    void DiscoverUnits() override {
        script_->calls.push_back("DiscoverUnits");
        qsx::generic::AppState().stackingText = script_->stackingText;
        if (!script_->slowRead)
            return;
        NxSNMPRequest2Controls::Close(read_);
        read_ = new NxSNMPRequest2Edits(host_.window);
        read_->Request.varList = NxSNMPVarList(kFakeUnitTable, MVT_FMV, 1);
        read_->SetMessageTarget(host_.window->findChild<QLabel*>("StatusPanel0"));
        std::shared_ptr<StackScript> script = script_;
        read_->OnGetDone = {host_.window, [script](NxSNMPRequest2Controls*, const NxSNMPError&) {
                                ++script->lateCallbacks;
                                qsx::generic::Report("unit table read");
                            }};
        read_->Get();
        while (script_->waitInDiscovery && read_ && read_->Busy && !stopped_)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    }
    void ReadStackMode() override {
        script_->calls.push_back("ReadStackMode");
        qsx::generic::AppState().stackingText = script_->stackingText;
    }
    void DiscardPanels() override {
        script_->calls.push_back("DiscardPanels");
        for (QFrame* panel : panels_)
            delete panel;
        panels_.clear();
    }
    void BuildPanels() override {
        script_->calls.push_back("BuildPanels");
        QWidget* contents = host_.scrollBox->widget();
        const QSize p = script_->panel;
        int top = 0;
        for (int unit = 0; unit < script_->units; ++unit) {
            auto* panel = new QFrame(contents);
            panel->setFrameShape(QFrame::Box);
            panel->setGeometry(0, top, p.width(), p.height());
            panel->show();
            // A build that only ever widens the window.
            host_.setClientSize(QSize(
                std::max(host_.clientSize().width(), p.width() + 3),
                p.height() + top + host_.statusBarHeight + static_cast<int>(panels_.size()) + 3));
            panels_.push_back(panel);
            top += p.height() + 1;
        }
    }
    int UnitCount() const override { return script_->units; }
    int PopupPort() const override { return 0; }
    int PopupMedium() const override { return 0; }
    void PressPopupButton() override {}
    void Stop() override {
        script_->calls.push_back("Stop");
        stopped_ = true;
        NxSNMPRequest2Controls::Close(read_);
    }

private:
    qsx::device::StackHost host_;
    std::shared_ptr<StackScript> script_;
    std::vector<QFrame*> panels_;
    NxSNMPRequest2Edits* read_ = nullptr;
    bool stopped_ = false;
};

inline qsx::device::StackViewFactory FakeStack(std::shared_ptr<StackScript> script) {
    return [script](const qsx::device::StackHost& host) {
        return std::make_unique<FakeStackView>(host, script);
    };
}

}  // namespace qsxtest
