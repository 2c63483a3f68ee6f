#include "shell/module_application.h"

#include <QTimer>
#include <QWidget>

#include "platform/prompts.h"
#include "snmp/request.h"

namespace qsx {

ModuleApplication::ModuleApplication(int& argc, char** argv) : QApplication(argc, argv) {}

bool ModuleApplication::notify(QObject* receiver, QEvent* e) {
    try {
        return QApplication::notify(receiver, e);
    } catch (const std::exception& failure) {
        ShowException(failure.what());
    }
    return false;
}

void ShowException(const std::string& text) {
    if (!NxSNMPRequest::InCompletion()) {
        Prompts::current().message(PromptKind::Error, applicationCaption(), text,
                                   QApplication::activeWindow());
        return;
    }
    QTimer::singleShot(0, qApp, [text] { ShowException(text); });
}

}  // namespace qsx
