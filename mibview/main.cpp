// qsx-mibview: the standard-MIB views of the module's sibling commands. The launcher starts it
// under a module's name (MIB, IFMib, EthernetLike, Rmon, Bridge, Layer3) with the connection
// switches and a view tag.
#include <QApplication>
#include <cstring>
#include <exception>
#include <string>
#include <vector>

#include "binding/message_box_prompts.h"
#include "mibview/viewer.h"
#include "snmp/library.h"
#include "snmp/qt_event_pump.h"

namespace {

// The launcher passes SNMPv3 pass phrases as switches; once copied, they leave the process's
// argument list, which other users of the host can read.
void hidePassPhrases(int argc, char** argv) {
    for (int i = 1; i < argc; ++i)
        if (std::strncmp(argv[i], "/A", 2) == 0 || std::strncmp(argv[i], "/P", 2) == 0)
            std::memset(argv[i] + 2, 'x', std::strlen(argv[i] + 2));
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    hidePassPhrases(argc, argv);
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
    const int status = qsx::RunViewer(args);
    qsx::Prompts::install(nullptr);
    return status;
}
