// The process start of the module, and failures that reach the top level.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>

#include "shell/main_form.h"
#include "shell/module_application.h"
#include "shell/module_start.h"
#include "tests/support/recording_prompts.h"
#include "tests/support/snmpd_agent.h"

using namespace qsx::shell;

namespace {

// Used to prove that a failed start leaves no main window behind.
bool mainWindowExists() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (qobject_cast<TMainForm*>(w))
            return true;
    return false;
}

// An object whose handler fails the way a command's dialog may fail while it is being made.
class FailingHandler : public QObject {
public:
    // Throwing from event() on QEvent::User lets a test make a failure escape a handler while the
    // event is being delivered.
    bool event(QEvent* e) override {
        if (e->type() == QEvent::User)
            throw std::runtime_error("the dialog could not be made");
        return QObject::event(e);
    }
};

}  // namespace

// No arguments end with status 0 and an information prompt. A bad /v or /l value ends with status
// 1 and one error prompt naming it. Each case must show exactly one prompt and no main window.
TEST(ModuleStart, EndsWithoutAWindowWhenStartedWithoutArgumentsOrWithBadOnes) {
    struct Case {
        std::vector<std::string> args;
        int status;
        qsx::platform::PromptKind kind;
        std::string text;
    };
    const Case cases[] = {
        {{}, 0, qsx::platform::PromptKind::Information, "No parameter input"},
        {{"/I127.0.0.1", "/vthree"},
         1,
         qsx::platform::PromptKind::Error,
         "'three' is not a valid integer value"},
        {{"/I127.0.0.1", "/v3", "/l4"},
         1,
         qsx::platform::PromptKind::Error,
         "/l4: '4' is not a security level (1 noAuthNoPriv, 2 authNoPriv, 3 authPriv)"},
    };
    qsxtest::TempDir boots;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        qsxtest::RecordingPrompts prompts;
        ModuleStart start;
        start.args = c.args;
        start.bootDirectory = boots.path();
        EXPECT_EQ(RunModule(start), c.status);
        ASSERT_EQ(prompts.shown.size(), 1u);
        EXPECT_EQ(prompts.shown[0].kind, c.kind);
        EXPECT_EQ(prompts.shown[0].text, c.text);
        EXPECT_FALSE(mainWindowExists());
    }
}

TEST(ModuleStart, ReadsTheCommandLineAndTheScreenshotPath) {
    char program[] = "qsx5020", address[] = "/I127.0.0.1", read[] = "/Rravelo";
    char* argv[] = {program, address, read, nullptr};
    qputenv("QSX_SCREENSHOT", "/tmp/window.png");
    // The environment variable is read during this call and unset right after, so the second call
    // sees none and gives an empty path. The leading argv entry, the program name, is dropped from
    // args.
    const ModuleStart start = ModuleStartFrom(3, argv);
    qunsetenv("QSX_SCREENSHOT");
    EXPECT_EQ(start.args, (std::vector<std::string>{"/I127.0.0.1", "/Rravelo"}));
    EXPECT_EQ(start.screenshot, "/tmp/window.png");
    EXPECT_TRUE(ModuleStartFrom(1, argv).screenshot.empty());
}

TEST(ModuleApplication, ShowsAFailureThatLeavesAHandlerAndGoesOn) {
    qsxtest::RecordingPrompts prompts;
    FailingHandler target;
    // Posting and then sending the posted events delivers the event synchronously. The thrown text
    // must come out as a single error prompt.
    QCoreApplication::postEvent(&target, new QEvent(QEvent::User));
    QCoreApplication::sendPostedEvents(&target, QEvent::User);
    ASSERT_EQ(prompts.shown.size(), 1u);
    EXPECT_EQ(prompts.shown[0].kind, qsx::platform::PromptKind::Error);
    EXPECT_EQ(prompts.shown[0].text, "the dialog could not be made");
    // The loop still runs.
    bool ran = false;
    // A queued call made after the failure still runs, so the event loop keeps dispatching.
    QMetaObject::invokeMethod(
        &target, [&] { ran = true; }, Qt::QueuedConnection);
    QCoreApplication::processEvents();
    EXPECT_TRUE(ran);
}
