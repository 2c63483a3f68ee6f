// The windows' prompts: a message box of the right kind with the text, and the answer taken.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <functional>

#include "binding/message_box_prompts.h"

namespace {

using qsx::platform::PromptKind;

struct Shown {
    QString caption, text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QWidget* parent = nullptr;
    QMessageBox::StandardButton preset = QMessageBox::NoButton;  // what Enter presses
};

// Runs the prompt while a timer reads the modal box it opens and presses the button.
Shown answer(const std::function<void()>& prompt, QMessageBox::StandardButton button,
             QMessageBox::StandardButtons* offered = nullptr) {
    Shown shown;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box)
            return;
        shown = {box->windowTitle(), box->text(), box->icon(), box->parentWidget(),
                 box->standardButton(box->defaultButton())};
        if (offered)
            *offered = box->standardButtons();
        QAbstractButton* b = box->button(button);
        (b ? b : box->buttons().front())->click();
    });
    poll.start(10);
    prompt();
    return shown;
}

TEST(MessageBoxPromptsTest, ShowsTheTextAndTakesTheAnswer) {
    qsx::binding::MessageBoxPrompts prompts;
    const struct {
        PromptKind kind;
        QMessageBox::Icon icon;
    } kinds[] = {{PromptKind::Information, QMessageBox::Information},
                 {PromptKind::Warning, QMessageBox::Warning},
                 {PromptKind::Error, QMessageBox::Critical}};
    for (const auto& k : kinds) {
        Shown s =
            answer([&] { prompts.message(k.kind, "qsx5020", "Port 3 is down"); }, QMessageBox::Ok);
        EXPECT_EQ(s.caption, "qsx5020");
        EXPECT_EQ(s.text, "Port 3 is down");
        EXPECT_EQ(s.icon, k.icon);
    }
}

// A question offers Yes and No, or OK and Cancel, with the preset answer on Enter.
TEST(MessageBoxPromptsTest, AsksWithTheQuestionsButtons) {
    qsx::binding::MessageBoxPrompts prompts;
    using qsx::platform::DefaultAnswer;
    using qsx::platform::QuestionButtons;
    const struct {
        QuestionButtons buttons;
        QMessageBox::StandardButton yes, no;
    } sets[] = {{QuestionButtons::YesNo, QMessageBox::Yes, QMessageBox::No},
                {QuestionButtons::OkCancel, QMessageBox::Ok, QMessageBox::Cancel}};
    for (const auto& set : sets)
        for (DefaultAnswer preset : {DefaultAnswer::Yes, DefaultAnswer::No})
            for (bool yes : {true, false}) {
                bool answered = !yes;
                QMessageBox::StandardButtons offered;
                Shown s = answer(
                    [&] {
                        answered = prompts.confirm("qsx5020", "Delete the VLAN?", nullptr, preset,
                                                   set.buttons);
                    },
                    yes ? set.yes : set.no, &offered);
                EXPECT_EQ(s.text, "Delete the VLAN?");
                EXPECT_EQ(offered, set.yes | set.no);
                EXPECT_EQ(answered, yes);
                EXPECT_EQ(s.preset, preset == DefaultAnswer::No ? set.no : set.yes);
            }
}

// A box raised for a control belongs to the control's window, so it stays in front of it.
TEST(MessageBoxPromptsTest, BelongsToTheOwnersWindow) {
    qsx::binding::MessageBoxPrompts prompts;
    QWidget dialog;
    QWidget* edit = new QWidget(&dialog);
    dialog.show();
    Shown s = answer([&] { prompts.message(PromptKind::Warning, "qsx5020", "Too long", edit); },
                     QMessageBox::Ok);
    EXPECT_EQ(s.parent, &dialog);
}

}  // namespace
