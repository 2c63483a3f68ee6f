// The application object of the module. A failure that leaves an event handler uncaught is
// shown in a message box, and the module goes on, as the toolkit's standard exception display
// does. SNMP completions come through its event loop (the engine's pump lives with it).
#pragma once

#include <QApplication>

#include "shell/progress_window.h"
#include "snmp/qt_event_pump.h"

namespace qsx::shell {

class ModuleApplication : public QApplication {
    Q_OBJECT
public:
    ModuleApplication(int& argc, char** argv);

    bool notify(QObject* receiver, QEvent* e) override;

private:
    snmp::QtEventPump pump_;
    ShellProgressWindow progress_;
};

// Shows the text of a failure that reached the top level, over the active window. Inside an
// SNMP completion the box waits until the completion has returned.
void ShowException(const std::string& text);

}  // namespace qsx::shell
