/*
 * Joins every feature's dialog index into one list of entry pointers, built once, and finds
 * dialogs in it by class name. OpenDialog checks the name, creates the dialog, and reports a
 * failed build in a message box. Otherwise it captions the dialog and runs it modally, owning it
 * through a unique_ptr.
 */
#include "dialogs/dialog_factory.h"

#include <QDialog>
#include <memory>

#include "dialogs/aaa/aaa_index.h"
#include "dialogs/acl/acl_index.h"
#include "dialogs/basic/basic_index.h"
#include "dialogs/bridge/bridge_index.h"
#include "dialogs/l3/l3_index.h"
#include "dialogs/multicast/multicast_index.h"
#include "dialogs/ports/ports_index.h"
#include "dialogs/rmon/rmon_index.h"
#include "dialogs/security/security_index.h"
#include "dialogs/stp/stp_index.h"
#include "dialogs/time/time_index.h"
#include "dialogs/vlan/vlan_index.h"
#include "generic/main_window_state.h"
#include "platform/prompts.h"

namespace qsx::dialogs {

namespace {

// The features' indexes, each feature's list once.
std::vector<const DialogEntry*> joined() {
    std::vector<const DialogEntry*> all;
    // This order is the search order: if two features listed the same class name, FindDialog
    // returns the entry of the earlier one.
    const std::vector<DialogEntry>* indexes[] = {
        &vlan::VlanDialogs(),     &l3::L3Dialogs(),
        &acl::AclDialogs(),       &stp::StpDialogs(),
        &timemgmt::TimeDialogs(), &aaa::AaaDialogs(),
        &ports::PortDialogs(),    &multicast::MulticastDialogs(),
        &basic::BasicDialogs(),   &rmon::RmonDialogs(),
        &bridge::BridgeDialogs(), &security::SecurityDialogs(),
    };
    // These pointers point into the vectors that the indexes return by reference. They stay valid
    // only while those vectors live unchanged.
    for (const std::vector<DialogEntry>* index : indexes)
        for (const DialogEntry& entry : *index)
            all.push_back(&entry);
    return all;
}

}  // namespace

const std::vector<const DialogEntry*>& AllDialogs() {
    // Joined on the first call. A function-local static is initialised only once, even when
    // callers arrive at the same time.
    static const std::vector<const DialogEntry*> all = joined();
    return all;
}

const DialogEntry* FindDialog(const std::string& className) {
    // A linear search by exact, case-sensitive name; the first match wins.
    for (const DialogEntry* entry : AllDialogs())
        if (className == entry->className)
            return entry;
    return nullptr;
}

QDialog* CreateDialog(const std::string& className, QWidget* parent) {
    const DialogEntry* entry = FindDialog(className);
    return entry ? entry->create(parent) : nullptr;
}

bool OpenDialog(const std::string& className, const std::string& captionPrefix, QWidget* parent) {
    // An unknown class returns false and shows nothing. From here on the result is true, even if
    // the build fails.
    if (!FindDialog(className))
        return false;
    std::unique_ptr<QDialog> dialog;
    try {
        dialog.reset(CreateDialog(className, parent));
    } catch (const std::exception& e) {
        // A dialog that cannot be built says why; the menu goes on.
        platform::Prompts::current().message(platform::PromptKind::Error,
                                             platform::applicationCaption(), e.what(), parent);
        // Still true, because the class is known and the failure has already been shown.
        return true;
    }
    // Set last: it stays whatever caption the dialog gave itself.
    dialog->setWindowTitle(
        QString::fromStdString(captionPrefix + generic::AppState().deviceAddress));
    // Runs modally; the unique_ptr deletes the dialog once exec returns.
    dialog->exec();
    return true;
}

}  // namespace qsx::dialogs
