// qsx-mibview: the standard-MIB views of the module's sibling commands. The launcher starts it
// under a module's name (MIB, IFMib, EthernetLike, Rmon, Bridge, Layer3) with the connection
// switches and a view tag.
#include <QApplication>
#include <exception>

#include "binding/message_box_prompts.h"
#include "mibview/viewer.h"
#include "snmp/library.h"
#include "snmp/qt_event_pump.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    qsx::QtEventPump pump;
    qsx::MessageBoxPrompts prompts;
    qsx::Prompts::install(&prompts);
    try {
        qsx::NxSNMPInitialize("");
    } catch (const std::exception& e) {
        prompts.message(qsx::PromptKind::Error, qsx::applicationCaption(), e.what());
        return 1;
    }
    const int status = qsx::RunViewer(std::vector<std::string>(argv + 1, argv + argc));
    qsx::Prompts::install(nullptr);
    return status;
}
