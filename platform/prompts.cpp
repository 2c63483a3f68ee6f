#include "platform/prompts.h"

#include <QApplication>
#include <QFileInfo>
#include <QMessageBox>

namespace qsx {

namespace {

class MessageBoxPrompts : public Prompts {
public:
    void message(PromptKind kind, const std::string& caption, const std::string& text) override {
        const QString c = QString::fromLocal8Bit(caption), t = QString::fromLocal8Bit(text);
        if (!qobject_cast<QApplication*>(QCoreApplication::instance())) {
            qWarning("%s: %s", caption.c_str(), text.c_str());
            return;
        }
        switch (kind) {
            case PromptKind::Information:
                QMessageBox::information(nullptr, c, t);
                break;
            case PromptKind::Warning:
                QMessageBox::warning(nullptr, c, t);
                break;
            case PromptKind::Error:
                QMessageBox::critical(nullptr, c, t);
                break;
        }
    }
    bool confirm(const std::string& caption, const std::string& text) override {
        if (!qobject_cast<QApplication*>(QCoreApplication::instance()))
            return false;
        return QMessageBox::question(nullptr, QString::fromLocal8Bit(caption),
                                     QString::fromLocal8Bit(text)) == QMessageBox::Yes;
    }
    void beep(int, int) override { QApplication::beep(); }
};

MessageBoxPrompts defaultPrompts;
Prompts* installed = nullptr;

}  // namespace

Prompts& Prompts::current() {
    return installed ? *installed : defaultPrompts;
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
