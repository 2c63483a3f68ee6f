/*
 * Learns the device's stack mode and unit list through three SNMP request bindings over hidden
 * controls, and copies the results into the main window's state. Create makes any missing binding.
 * Discover, ReadUnits and ReadStackMode each read, then end in Publish, which rebuilds
 * AppState().units and stackingText from the hidden controls. ReadToEnd waits in a nested event
 * loop, so the object can be stopped or destroyed during a read: stopped_ and wait_ let Stop end a
 * wait, and weak copies of life_ detect destruction.
 */
#include "device/stack_discovery.h"

#include <QEventLoop>
#include <QLabel>

#include "binding/list_view.h"
#include "binding/qt_text.h"
#include "binding/request2edits.h"
#include "catalog/stack_tables.h"
#include "generic/main_window_state.h"

namespace qsx::device {

namespace {

void report(const std::string& line) {
    generic::Report(line);
}

// The bindings report into status bar panel 0.
void reportToMainWindow(NxSNMPRequest2Controls& binding) {
    binding.SetMessageTarget(generic::MainWindowReports());
}

// Sets up a list-view binding for a table with `keys` index parts. If setup throws, the half-built
// binding is closed before the exception goes on, so the caller gets either a complete binding or
// an exception.
NxSNMPRequest2Edits* tableBinding(QWidget* window, const NxSNMPVarDesc* table, int keys,
                                  binding::ListView* view) {
    auto* b = new NxSNMPRequest2Edits(window);
    try {
        b->Request.varList = NxSNMPVarList(table, MVT_FMV, keys);
        reportToMainWindow(*b);
        b->BindListView(view, false);
    } catch (...) {
        NxSNMPRequest2Controls::Close(b);
        throw;
    }
    return b;
}

}  // namespace

// The controls are held by QPointer, so they read as null once the window deletes them.
StackDiscovery::StackDiscovery(QWidget* window) : window_(window) {
    unitList_ = new binding::ListView(window);
    unitList_->setObjectName(QStringLiteral("UnitListView"));
    portInfoList_ = new binding::ListView(window);
    portInfoList_->setObjectName(QStringLiteral("PortInfoListView"));
    stackMode_ = new QLabel(window);
    stackMode_->setObjectName(QStringLiteral("ST_StackMode"));
    for (QWidget* hidden :
         {static_cast<QWidget*>(unitList_.data()), static_cast<QWidget*>(portInfoList_.data()),
          static_cast<QWidget*>(stackMode_.data())})
        hidden->hide();
}

StackDiscovery::~StackDiscovery() {
    Stop();
}

// stopped_ is set before the loop is quit. A ReadToEnd resuming from exec then sees it and returns
// false.
void StackDiscovery::Stop() {
    stopped_ = true;
    if (wait_)
        wait_->quit();
    NxSNMPRequest2Controls::Close(units_);
    NxSNMPRequest2Controls::Close(portInfo_);
    NxSNMPRequest2Controls::Close(mode_);
}

// A binding is created only while its pointer is null, so later calls retry only the ones that
// failed.
void StackDiscovery::Create() {
    if (!units_) {
        try {
            units_ = tableBinding(window_, catalog::UnitTable, 1, unitList_);
        } catch (const std::exception&) {
            report("Initial  Unit Information Failed");
        }
    }
    // The port information is keyed by port index and medium.
    if (!portInfo_) {
        try {
            portInfo_ = tableBinding(window_, catalog::PortInfoTable, 2, portInfoList_);
        } catch (const std::exception&) {
            report("Initial Port Information Failed");
        }
    }
    if (!mode_) {
        try {
            // The mode binding is synchronous: Discover calls Get and checks Answered right away,
            // without a wait.
            mode_ = new NxSNMPRequest2Edits(window_);
            mode_->Asynchronous = NxCycleMode::Synchronous;
            mode_->Request.varList = NxSNMPVarList(catalog::EquipmentMode, SVT_SV, 0);
            reportToMainWindow(*mode_);
            mode_->BindControl(0, stackMode_);
        } catch (const std::exception&) {
            NxSNMPRequest2Controls::Close(mode_);
            report("Initial Stack Information Failed");
        }
    }
}

// A null binding counts as read, because its creation failure was already reported. If Get
// completes before returning, Busy is false and no loop runs; otherwise the closure records the
// result and quits the loop.
bool StackDiscovery::ReadToEnd(NxSNMPRequest2Edits* binding) {
    if (!binding)
        return true;  // its creation failed and was reported
    // A wait runs the event loop, which a completion must never do.
    if (NxSNMPRequest::InCompletion() || stopped_)
        return false;
    QEventLoop loop;
    bool failed = false;
    binding->OnGetDone =
        NxBindingClosure(&loop, [&](NxSNMPRequest2Controls*, const NxSNMPError& result) {
            failed = result.code != 0;
            loop.quit();
        });
    const std::weak_ptr<int> life = life_;
    binding->Get();
    if (binding->Busy) {
        wait_ = &loop;
        loop.exec();
        // If the object was destroyed during exec, its members are gone, so it returns before
        // touching wait_.
        if (life.expired())
            return false;
        wait_ = nullptr;
        if (stopped_)
            return false;
    }
    // The closure captures the local loop and flag by reference, so it must not outlive this call.
    binding->OnGetDone = {};
    return !failed;
}

// An agent whose view lacks the object answers without an error, but with no value: that is
// not an answer to build the stack from.
bool StackDiscovery::Answered(NxSNMPRequest2Edits* binding) {
    // A negative index means every object came back with a value.
    const int missing = binding->Request.MissingItem();
    if (missing < 0)
        return true;
    binding->Report(std::string(NxSNMPRequest::MissingText(binding->Request.MissingType())) + " (" +
                    binding->Request.varList.Item(missing).instance + ")");
    return false;
}

// read starts false if any binding is missing. ReadToEnd stands left of && so it runs even when
// read is already false. An enabled stack with no unit rows also counts as a failure. Publish runs
// either way, so the state reflects whatever the controls hold.
bool StackDiscovery::Discover() {
    stopped_ = false;
    Create();
    const std::weak_ptr<int> life = life_;
    bool read = units_ && portInfo_ && mode_;
    try {
        // A read that failed has reported itself; the next ones are read all the same, so the
        // equipment mode is known even when the unit table is not. Only an exception stops.
        read = ReadToEnd(units_) && read;
        if (life.expired())
            return false;
        read = ReadToEnd(portInfo_) && read;
        if (life.expired())
            return false;
        read = read && !stopped_;
        if (mode_ && !stopped_) {
            mode_->Get();
            read = Answered(mode_) && read;
        }
        // A stack whose unit table holds no unit was not read either.
        if (read && stackMode_ && stackMode_->text() == QLatin1String("enabled") && unitList_ &&
            unitList_->RowCount() == 0)
            read = false;
        if (!read)
            report("Get Unit Information Failed");
    } catch (const std::exception&) {
        // An exception thrown after a wait may find the object already destroyed.
        if (life.expired())
            return false;
        read = false;
        report("Get Unit Information Failed");
    }
    Publish();
    return read;
}

// Create fills in every missing binding, not only the unit table.
void StackDiscovery::ReadUnits() {
    if (!units_)
        Create();
    const std::weak_ptr<int> life = life_;
    try {
        const bool read = ReadToEnd(units_);
        if (life.expired())
            return;
        if (!read)
            report("Get Unit Information Failed");
    } catch (const std::exception&) {
        if (life.expired())
            return;
        report("Get Unit Information Failed");
    }
    Publish();
}

void StackDiscovery::ReadStackMode() {
    if (!mode_)
        Create();
    if (!mode_)
        return;
    try {
        mode_->Get();
    } catch (const std::exception&) {
        report("Get Unit Information Failed");
    }
    Publish();
}

// Whatever the hidden controls hold, read now or before.
void StackDiscovery::Publish() {
    // A gone label leaves stackingText empty, and a gone list leaves units empty. A non-numeric
    // unit cell becomes unit 0 through toInt.
    generic::MainWindowState& state = generic::AppState();
    state.stackingText = stackMode_ ? binding::BytesOf(stackMode_->text()) : std::string();
    state.units.clear();
    if (!unitList_)
        return;
    for (int row = 0; row < unitList_->RowCount(); ++row)
        state.units.push_back({unitList_->Text(row, 0).toInt(),
                               binding::BytesOf(unitList_->Text(row, catalog::kUnitModelColumn))});
}

}  // namespace qsx::device
