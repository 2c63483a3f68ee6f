#include "platform/prompts.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace qsx {

namespace {

// Until the windows install their message boxes, a prompt is a line on standard error and a
// question is answered No: nobody is there to answer it.
class ConsolePrompts : public Prompts {
public:
    void message(PromptKind, const std::string& caption, const std::string& text) override {
        qWarning("%s: %s", caption.c_str(), text.c_str());
    }
    bool confirm(const std::string&, const std::string&) override { return false; }
    void beep(int, int) override {}
};

ConsolePrompts consolePrompts;
Prompts* installed = nullptr;

}  // namespace

Prompts& Prompts::current() {
    return installed ? *installed : consolePrompts;
}

void Prompts::install(Prompts* prompts) {
    installed = prompts;
}

std::string applicationCaption() {
    QString path = QCoreApplication::instance() ? QCoreApplication::applicationFilePath()
                                                : QStringLiteral("qsx5020");
    return QFileInfo(path).fileName().toLocal8Bit().toStdString();
}

}  // namespace qsx
