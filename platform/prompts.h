// Message boxes, confirmations and the beep. Every prompt of the module goes through the
// installed Prompts object, so tests can read what the user would see and answer it. The
// program's windows install message boxes (MessageBoxPrompts, binding/); without them messages
// go to standard error and questions are answered No.
#pragma once

#include <string>

class QObject;

namespace qsx::platform {

enum class PromptKind { Information, Warning, Error };
// The answer a question gives when the user only presses Enter: Yes (or OK), No (or Cancel).
enum class DefaultAnswer { Yes, No };
// The buttons a question offers.
enum class QuestionButtons { YesNo, OkCancel };

class Prompts {
public:
    virtual ~Prompts() = default;
    // owner: the window the prompt belongs to (centred on it, kept in front of it), or none.
    virtual void message(PromptKind kind, const std::string& caption, const std::string& text,
                         const QObject* owner = nullptr) = 0;
    // A question; true for Yes (or OK). A question whose Yes destroys something defaults to No
    // (or Cancel).
    virtual bool confirm(const std::string& caption, const std::string& text,
                         const QObject* owner = nullptr, DefaultAnswer preset = DefaultAnswer::Yes,
                         QuestionButtons buttons = QuestionButtons::YesNo) = 0;
    virtual void beep(int frequency, int milliseconds) = 0;

    // The installed prompts.
    static Prompts& current();
    // Installs a replacement (not owned); nullptr restores the default.
    static void install(Prompts* prompts);
};

// The caption of message boxes without a window of their own: the executable's file name.
std::string applicationCaption();

}  // namespace qsx::platform
