/*
 * Supplies the fallback Prompts that only logs to standard error, and the switch that lets a
 * window system or a test replace it. current returns the installed object, or the fallback when
 * none is installed.
 */
#include "platform/prompts.h"

#include <unistd.h>

#include <cstdio>

namespace qsx::platform {

namespace {

// Without a window system: the text goes to the standard error, questions are answered No.
class LogPrompts : public Prompts {
public:
    void message(PromptKind, const std::string& caption, const std::string& text,
                 const QObject*) override {
        std::fprintf(stderr, "%s: %s\n", caption.c_str(), text.c_str());
    }
    bool confirm(const std::string& caption, const std::string& text, const QObject*, DefaultAnswer,
                 QuestionButtons) override {
        std::fprintf(stderr, "%s: %s (answered No)\n", caption.c_str(), text.c_str());
        // Every question is answered No, whatever its preset.
        return false;
    }
    void beep(int, int) override {}
};

LogPrompts defaultPrompts;
// Not owned, so an installed object must outlive its use through current.
Prompts* installed = nullptr;

}  // namespace

Prompts& Prompts::current() {
    return installed ? *installed : defaultPrompts;
}

void Prompts::install(Prompts* prompts) {
    installed = prompts;
}

std::string applicationCaption() {
    char path[4096];
    const ssize_t n = readlink("/proc/self/exe", path, sizeof path - 1);
    // readlink does not end the path with NUL, so only n bytes are used; a failure gives a fixed
    // name.
    if (n <= 0)
        return "qsx5020";
    const std::string file(path, static_cast<size_t>(n));
    // With no '/', npos + 1 wraps to 0 and the whole path is returned.
    return file.substr(file.find_last_of('/') + 1);
}

}  // namespace qsx::platform
