/*
 * Implements the platform prompts with the static QMessageBox functions and the toolkit beep.
 * Caption and text are converted from the local 8-bit encoding. Each box is parented to the
 * owner's top-level window, or to the active window when the owner is not a widget.
 */
#include "binding/message_box_prompts.h"

#include <QApplication>
#include <QMessageBox>

namespace qsx::binding {

namespace {

// The box belongs to the owner's window: centred on it and kept in front of it.
QWidget* parentOf(const QObject* owner) {
    auto* widget = qobject_cast<const QWidget*>(owner);
    // A null or non-widget owner falls back to the active window, which may itself be null.
    return widget ? const_cast<QWidget*>(widget)->window() : QApplication::activeWindow();
}

}  // namespace

void MessageBoxPrompts::message(platform::PromptKind kind, const std::string& caption,
                                const std::string& text, const QObject* owner) {
    const QString c = QString::fromLocal8Bit(caption), t = QString::fromLocal8Bit(text);
    QWidget* parent = parentOf(owner);
    switch (kind) {
        case platform::PromptKind::Information:
            QMessageBox::information(parent, c, t);
            break;
        case platform::PromptKind::Warning:
            QMessageBox::warning(parent, c, t);
            break;
        case platform::PromptKind::Error:
            QMessageBox::critical(parent, c, t);
            break;
    }
}

bool MessageBoxPrompts::confirm(const std::string& caption, const std::string& text,
                                const QObject* owner, platform::DefaultAnswer preset,
                                platform::QuestionButtons buttons) {
    // OkCancel maps to Ok and Cancel; any other setting maps to Yes and No.
    const bool ok = buttons == platform::QuestionButtons::OkCancel;
    const QMessageBox::StandardButton yes = ok ? QMessageBox::Ok : QMessageBox::Yes;
    const QMessageBox::StandardButton no = ok ? QMessageBox::Cancel : QMessageBox::No;
    // The preset only picks the default button; the result is true only when the affirmative
    // button is the answer.
    return QMessageBox::question(parentOf(owner), QString::fromLocal8Bit(caption),
                                 QString::fromLocal8Bit(text), yes | no,
                                 preset == platform::DefaultAnswer::No ? no : yes) == yes;
}

// Frequency and duration are ignored, because the toolkit beep takes neither.
void MessageBoxPrompts::beep(int, int) {
    QApplication::beep();
}

}  // namespace qsx::binding
