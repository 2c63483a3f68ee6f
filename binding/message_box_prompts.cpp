#include "binding/message_box_prompts.h"

#include <QApplication>
#include <QMessageBox>

namespace qsx {

void MessageBoxPrompts::message(PromptKind kind, const std::string& caption,
                                const std::string& text) {
    const QString c = QString::fromLocal8Bit(caption), t = QString::fromLocal8Bit(text);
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

bool MessageBoxPrompts::confirm(const std::string& caption, const std::string& text) {
    return QMessageBox::question(nullptr, QString::fromLocal8Bit(caption),
                                 QString::fromLocal8Bit(text)) == QMessageBox::Yes;
}

void MessageBoxPrompts::beep(int, int) {
    QApplication::beep();
}

}  // namespace qsx
