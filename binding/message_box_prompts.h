// The prompts of the program's windows: message boxes, Yes/No and OK/Cancel questions and the beep
// of the GUI toolkit. The program installs them at start (Prompts::install).
#pragma once

#include "platform/prompts.h"

namespace qsx::binding {

class MessageBoxPrompts : public platform::Prompts {
public:
    void message(platform::PromptKind kind, const std::string& caption, const std::string& text,
                 const QObject* owner = nullptr) override;
    bool confirm(const std::string& caption, const std::string& text,
                 const QObject* owner = nullptr,
                 platform::DefaultAnswer preset = platform::DefaultAnswer::Yes,
                 platform::QuestionButtons buttons = platform::QuestionButtons::YesNo) override;
    void beep(int frequency, int milliseconds) override;
};

}  // namespace qsx::binding
