// Generic dialog definitions over the objects of generic_dialog.img, and what the tests need
// to open them against the simulated switch and wait for them.
#pragma once

#include <QApplication>
#include <QCoreApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QTimer>
#include <functional>
#include <memory>
#include <string>

#include "binding/request2edits.h"
#include "generic/config_form.h"
#include "generic/definition.h"
#include "generic/generic_dialog.h"
#include "generic/main_window_state.h"
#include "snmp/option_list.h"
#include "snmp/vendor_oid.h"
#include "tests/support/session_settings.h"
#include "tests/support/snmpd_agent.h"
#include "tests/support/switchsim.h"

namespace qsxtest {

using qsx::generic::GenericDefinition;
using qsx::generic::GenericMode;
using qsx::generic::GenericPage;
using qsx::generic::SizeSetScaled;

// Each option table ends with an empty entry, and kState offers only the values 2 and 3, so a
// State variable shows either "disabled" or "enabled".
inline const NxOptionDesc kStateTable[] = {{2, "disabled"}, {3, "enabled"}, {}};
inline const NxOptionList kState(kStateTable);
inline const NxOptionDesc kRowStatusTable[] = {{1, "active"},
                                               {2, "notInService"},
                                               {3, "notReady"},
                                               {4, "createAndGo"},
                                               {5, "createAndWait"},
                                               {6, "destroy"},
                                               {}};
inline const NxOptionList kRowStatus(kRowStatusTable);

// Each variable gives its OID under vendorMib, a caption, a syntax, an access and, for some, an
// option list, and each array ends with an empty entry; kReadOnlyGroup has no writable variable,
// and kOneWritable has one writable variable out of two.
inline const NxSNMPVarDesc kReadOnlyGroup[] = {
    {"vendorMib.99.1.1", "System Name", syn_displaystr, acc_readonly},
    {"vendorMib.99.1.2", "Port Count", syn_integer, acc_readonly},
    {},
};
inline const NxSNMPVarDesc kOneWritable[] = {
    {"vendorMib.99.2.1", "Trap State", syn_integer, acc_readwrite, &kState},
    {"vendorMib.99.2.2", "Note", syn_displaystr, acc_readonly},
    {},
};
inline const NxSNMPVarDesc kThreeWritable[] = {
    {"vendorMib.99.3.1", "Name", syn_displaystr, acc_readwrite},
    {"vendorMib.99.3.2", "Number", syn_integer, acc_readwrite},
    {"vendorMib.99.3.3", "State", syn_integer, acc_readwrite, &kState},
    {},
};
inline const NxSNMPVarDesc kAddressAndInterval[] = {
    {"vendorMib.99.5.1", "Server Address", syn_ipaddress, acc_readwrite},
    {"vendorMib.99.5.2", "Poll Interval", syn_integer, acc_readwrite},
    {},
};
// The Index column is not accessible, and the other four are read-write, with the last one taking
// its values from kRowStatus.
inline const NxSNMPVarDesc kKeyedTable[] = {
    {"vendorMib.99.4.1.1", "Index", syn_integer, acc_notaccess},
    {"vendorMib.99.4.1.2", "Name", syn_displaystr, acc_readwrite},
    {"vendorMib.99.4.1.3", "Priority", syn_integer, acc_readwrite},
    {"vendorMib.99.4.1.4", "Key", syn_displaystr, acc_readwrite},
    {"vendorMib.99.4.1.5", "Row Status", syn_integer, acc_readwrite, &kRowStatus},
    {},
};

// The caption defaults to null, and only Table pages get an item type, a key count and add and
// delete statuses; Editor pages keep whatever GenericPage sets by default.
inline GenericPage PageOf(GenericMode mode, const NxSNMPVarDesc* variables,
                          const char* caption = nullptr) {
    GenericPage page;
    page.caption = caption;
    page.mode = mode;
    page.variables = variables;
    if (mode == GenericMode::Table) {
        page.itemType = MVT_FMV;
        page.keyCount = 1;
        page.addStatus = {4, "createAndGo"};
        page.deleteStatus = {4, "destroy"};
    }
    return page;
}

inline GenericDefinition EditorOf(const NxSNMPVarDesc* variables) {
    GenericDefinition d;
    d.name = "TestEditor";
    d.captionPrefix = "Test Editor: ";
    d.mode = GenericMode::Editor;
    d.pages = {PageOf(GenericMode::Editor, variables)};
    return d;
}

// The keyed table, with Add and Delete and its key column secret.
inline GenericDefinition KeyedTable() {
    GenericDefinition d;
    d.name = "TestTable";
    d.captionPrefix = "Test Table: ";
    d.mode = GenericMode::Table;
    d.pages = {PageOf(GenericMode::Table, kKeyedTable)};
    // Counting from zero, 3 picks kKeyedTable's fourth entry, Key, which is the column the comment
    // above calls secret.
    d.pages[0].secretRows = {3};
    d.height = SizeSetScaled(450);
    return d;
}

// The definition's mode is Pages, but each page keeps its own mode, so "Rows" is built by PageOf
// with the table settings and the other two pages are built as editors.
inline GenericDefinition ThreePages() {
    GenericDefinition d;
    d.name = "TestPages";
    d.captionPrefix = "Test Pages: ";
    d.mode = GenericMode::Pages;
    d.pages = {PageOf(GenericMode::Editor, kReadOnlyGroup, "Globals"),
               PageOf(GenericMode::Editor, kThreeWritable, "Settings"),
               PageOf(GenericMode::Table, kKeyedTable, "Rows")};
    return d;
}

// The full OID of an instance of the test image.
inline std::string Oid(const std::string& vendorOid) {
    return qsx::snmp::ExpandVendorOid(vendorOid);
}

// Runs the event loop until the condition holds (at most 20 seconds).
inline bool WaitFor(const std::function<bool()>& done) {
    QElapsedTimer t;
    t.start();
    // WaitForMoreEvents sleeps until an event arrives, for at most 20 ms, instead of spinning, and
    // done() is asked once more after the 20 seconds, so a condition that is met on the last pass
    // still counts as success.
    while (!done() && t.elapsed() < 20000)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 20);
    return done();
}

// The shown page has been read and its binding is idle.
inline bool WaitRead(qsx::generic::TConfigForm& form) {
    // This stays false both before the form has any current binding and while that binding is
    // busy.
    return WaitFor([&] { return form.CurrentBinding() && !form.CurrentBinding()->Busy; });
}

// Runs the action on the modal window with the object name once it is open.
inline void OnModal(const QString& name, std::function<void(QDialog*)> action, int tries = 500) {
    // The window is looked for 10 ms after each call, and each miss schedules another look with
    // one try fewer, so with 500 tries the search gives up without notice after about 5 seconds.
    QTimer::singleShot(10, [name, action = std::move(action), tries] {
        auto* window = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        // A modal window with another object name does not stop the search; it only uses up one
        // try.
        if (window && window->objectName() == name)
            action(window);
        else if (tries > 0)
            OnModal(name, action, tries - 1);
    });
}

// The simulated switch serving the test image, every SET recorded, and the session on it.
class GenericDialogFixture {
public:
    bool Start(const Args& options = {}) {
        // The recording of SETs to the file is always requested first, and the caller's options
        // follow it.
        Args all = {"--record-sets", sets};
        all.insert(all.end(), options.begin(), options.end());
        if (!sim.start(QSX_GENERIC_TEST_IMAGE, all))
            return false;
        // The loopback agent and the device address are set only once the simulator is running,
        // since the agent needs the simulator's port.
        UseLoopbackAgent(sim.port());
        qsx::generic::AppState().deviceAddress = "127.0.0.1";
        return true;
    }
    std::unique_ptr<qsx::generic::TConfigForm> Open(const GenericDefinition& definition) {
        auto form = qsx::generic::CreateGenericDialog(definition, nullptr);
        form->show();
        return form;
    }
    // The value net-snmp's snmpget reads, or "" when the agent has no such instance.
    std::string Get(const std::string& vendorOid) const {
        CommandResult r = sim.run("snmpget", kV2cRead, {"-Oqv", Oid(vendorOid)});
        std::string value = r.out;
        // Trailing line breaks are removed first and then one pair of surrounding quotes, so the
        // output "\"abc\"\n" becomes abc.
        while (!value.empty() && (value.back() == '\n' || value.back() == '\r'))
            value.pop_back();
        if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
            value = value.substr(1, value.size() - 2);
        // A nonzero exit code or an answer containing "No Such" both yield "".
        return r.exitCode == 0 && value.find("No Such") == std::string::npos ? value : "";
    }
    std::vector<RecordedSet> Sets() const { return recordedSets(sets); }

    TempDir dir;
    // This depends on dir being declared before sets, so that dir is constructed before its file
    // name is taken.
    std::string sets = dir.file("sets");
    SwitchSim sim;
};

}  // namespace qsxtest
