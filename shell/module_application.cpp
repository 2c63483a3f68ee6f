/*
 * Wraps each event delivery in a catch for standard exceptions and turns their text into an error
 * box over the active window. While NxSNMPRequest::InCompletion holds, ShowException re-posts
 * itself on a zero-delay timer and tries again once the loop turns, until the completion has
 * returned.
 */
#include "shell/module_application.h"

#include <QTimer>
#include <QWidget>

#include "platform/prompts.h"
#include "snmp/request.h"

namespace qsx::shell {

ModuleApplication::ModuleApplication(int& argc, char** argv) : QApplication(argc, argv) {
    // The installed desktop entry: the desktop shows its name and icon for the module's windows.
    setDesktopFileName(QStringLiteral("qsx5020"));
}

bool ModuleApplication::notify(QObject* receiver, QEvent* e) {
    try {
        return QApplication::notify(receiver, e);
    } catch (const std::exception& failure) {
        ShowException(failure.what());
    }
    // An event whose handler threw counts as not handled.
    return false;
}

void ShowException(const std::string& text) {
    if (!NxSNMPRequest::InCompletion()) {
        platform::Prompts::current().message(platform::PromptKind::Error,
                                             platform::applicationCaption(), text,
                                             QApplication::activeWindow());
        return;
    }
    QTimer::singleShot(0, qApp, [text] { ShowException(text); });
}

}  // namespace qsx::shell
