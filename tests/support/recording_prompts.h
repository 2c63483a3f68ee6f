// Prompts that record what the user would be shown and answer confirmations as told.
#pragma once

#include <string>
#include <vector>

#include "platform/prompts.h"

namespace qsxtest {

// Becomes the global prompt handler for its lifetime. Destruction installs null rather than the
// handler that was installed before.
class RecordingPrompts : public qsx::platform::Prompts {
public:
    struct Shown {
        qsx::platform::PromptKind kind;
        std::string caption, text;
        const QObject* owner;
        // Of a question: the answer Enter gives, and the buttons.
        qsx::platform::DefaultAnswer preset = qsx::platform::DefaultAnswer::Yes;
        qsx::platform::QuestionButtons buttons = qsx::platform::QuestionButtons::YesNo;
    };
    RecordingPrompts() { qsx::platform::Prompts::install(this); }
    ~RecordingPrompts() override { qsx::platform::Prompts::install(nullptr); }

    void message(qsx::platform::PromptKind kind, const std::string& caption,
                 const std::string& text, const QObject* owner = nullptr) override {
        // A message keeps the default preset and buttons, so only the kind, texts and owner carry
        // information.
        shown.push_back({kind, caption, text, owner});
    }
    bool confirm(
        const std::string& caption, const std::string& text, const QObject* owner = nullptr,
        qsx::platform::DefaultAnswer preset = qsx::platform::DefaultAnswer::Yes,
        qsx::platform::QuestionButtons buttons = qsx::platform::QuestionButtons::YesNo) override {
        // A confirmation is recorded with the Information kind, keeping its preset and buttons so
        // tests can check them.
        shown.push_back(
            {qsx::platform::PromptKind::Information, caption, text, owner, preset, buttons});
        // Returns the answer field, which is true unless a test sets it before the code under test
        // asks.
        return answer;
    }
    // Counts every beep and ignores both arguments.
    void beep(int, int) override { ++beeps; }

    std::vector<Shown> shown;
    bool answer = true;
    int beeps = 0;
};

}  // namespace qsxtest
