// qsx-mibview: the standard-MIB views of the module's sibling commands. The launcher starts it
// under a module's name (MIB, IFMib, EthernetLike, Rmon, Bridge, Layer3) with the connection
// switches and a view tag.
#include <QApplication>
#include <cstring>
#include <exception>
#include <string>
#include <vector>

#include "binding/message_box_prompts.h"
#include "binding/write_approval.h"
#include "mibview/viewer.h"
#include "platform/long_options.h"
#include "platform/program_start.h"
#include "snmp/change_journal.h"
#include "snmp/library.h"
#include "snmp/qt_event_pump.h"
#include "snmp/startup_parameters.h"

namespace {

constexpr char kUsage[] =
    "Usage: qsx-mibview /TTAG /IADDRESS [/RCOMMUNITY] [/WCOMMUNITY] [/vVERSION] [SNMPv3 switches]\n"
    "       qsx-mibview --help | --version\n"
    "\n"
    "Shows one standard-MIB view of the agent at ADDRESS. The module qsx5020 starts it under\n"
    "the name of a sibling module (MIB, IFMib, EthernetLike, Rmon, Bridge, Layer3) with its\n"
    "own connection switches (qsx5020 --help lists them) and the view's tag, for example\n"
    "/TMIB_Info, /TMIB_IFCounters, /TIFMib_LastChangeTable, /TEthernetLike_dot3StatsTable,\n"
    "/TRmon_Statistics, /TBridge_Port or /TLayer3_OSPF. See qsx-mibview(1).\n";

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    // --help and --version answer before there is a window, so they need no display.
    if (const int status = qsx::platform::PrintOptionAnswer(
            qsx::platform::AnswerLongOptions(args, "qsx-mibview", kUsage, QSX_VERSION));
        status >= 0)
        return status;
    // Communities and pass phrases come from the launcher through an inherited pipe; any given
    // on the command line leave the argument vector, which every user can read.
    for (std::string& secret : qsx::platform::TakeInheritedSecrets())
        if (secret.size() >= 2 && std::strchr("RWAP", secret[1]) && secret[0] == '/')
            args.push_back(std::move(secret));
    qsx::snmp::HideSecretSwitches(argc, argv);
    QApplication app(argc, argv);
    qsx::snmp::QtEventPump pump;
    qsx::binding::MessageBoxPrompts prompts;
    qsx::platform::Prompts::install(&prompts);
    try {
        qsx::snmp::NxSNMPInitialize("");
        // The viewers' writes are journaled as the module's are.
        qsx::snmp::OpenChangeJournal(qsx::snmp::DefaultChangeJournalPath());
        // A write that would cut the viewer's own access asks first, as in the module.
        qsx::binding::InstallWriteApproval(nullptr);
    } catch (const std::exception& e) {
        prompts.message(qsx::platform::PromptKind::Error, qsx::platform::applicationCaption(),
                        e.what());
        return 1;
    }
    const int status = qsx::mibview::RunViewer(args);
    qsx::binding::RemoveWriteApproval();
    qsx::platform::Prompts::install(nullptr);
    return status;
}
