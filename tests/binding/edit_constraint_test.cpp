// Input constraints on line edits, driven as a user would: keys typed into the focused edit,
// the focus moved on with Tab, and what is left, shown and focused afterwards.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QPointer>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>

#include "binding/edit_constraint.h"
#include "platform/prompts.h"
#include "snmp/errors.h"
#include "tests/support/recording_prompts.h"

using namespace qsx::platform;
using namespace qsx::snmp;
using namespace qsx::binding;

namespace {

// A window with three edits in tab order; the first is the one under test.
class Window {
public:
    Window() {
        auto* layout = new QVBoxLayout(&window);
        // QPointer turns null when a test deletes an edit, and focused() checks for that before
        // use.
        for (QPointer<QLineEdit>& e : edits) {
            e = new QLineEdit(&window);
            layout->addWidget(e);
        }
        window.show();
        window.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
        focus(first());
    }

    QLineEdit* first() { return edits[0]; }
    QLineEdit* second() { return edits[1]; }

    void focus(QWidget* w) {
        w->setFocus(Qt::MouseFocusReason);
        settle();
    }
    // The target is fixed when the call starts: QTest::keyClicks sends every key of the string to
    // that widget, even after a key has moved the focus on.
    void type(const QString& keys) {
        QTest::keyClicks(QApplication::focusWidget(), keys);
        settle();
    }
    // Tab makes the constraint check the edit being left; a refused exit keeps the focus there.
    void leave() {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        settle();
    }
    // Runs the posted focus moves.
    static void settle() {
        QApplication::processEvents();
        QApplication::processEvents();
    }
    int focused() const {
        for (int i = 0; i < 3; ++i)
            if (edits[i] && edits[i]->hasFocus())
                return i;
        return -1;
    }
    std::vector<std::string> messages() const {
        std::vector<std::string> texts;
        for (const auto& m : prompts.shown)
            texts.push_back(m.text);
        return texts;
    }

    qsxtest::RecordingPrompts prompts;
    QWidget window;
    QPointer<QLineEdit> edits[3];
};

using Messages = std::vector<std::string>;
const std::string kRange = "Please enter a number between ";
const std::string kList = "Please enter a delimited number string with delimiter ";

// A refused key beeps and is dropped, while a key past the length limit is dropped without a beep.
// For example, "%h{l4}" given "0aFzb9" beeps once for z, holds "0aFb", then drops 9 silently. A
// refused exit shows one message, keeps focus on edit 0 and leaves the edit empty, since no text
// was accepted before.
TEST(EditConstraint, TypingAndLeaving) {
    const struct {
        std::string format;
        // preset is set by the program before any key. It is filtered like typing, with one beep
        // per dropped character ("1a2b" leaves "12" and two beeps), while "(NULL)" and "(NOTDONE)"
        // pass every check untouched.
        QString preset, keys;
        bool leave;
        QString textLeft;
        // The number-list message shows its bounds as whole numbers, so n1.9x5.7 reads "between 1
        // and 5", while the range message keeps 0.5.
        Messages shown;
        // With a, filling the length moves focus to edit 1 without Tab. Typing the e character
        // does the same and is never inserted: "%i{e.}" given "19." ends as "19", and "%i{e.l3}"
        // moves on even with empty text.
        int focused;
        int beeps;
    } cases[] = {
        // clang-format off
        // format, preset, keys, leave, text left, messages, focused edit, beeps
        {"%i{n0x65535l5}", "", "12a3", false, "123", {}, 0, 1},
        {"%i{n0x65535l5}", "", "70000", true, "", {kRange + "0 and 65535!"}, 0, 0},
        {"%i{n0x65535l5}", "", "65535", true, "65535", {}, 1, 0},
        {"%i", "", "99999999999", true, "", {kRange + "-2147483648 and 2147483647!"}, 0, 0},
        {"%i{n0.5x5}", "", "-0", true, "", {kRange + "0.5 and 5!"}, 0, 0},
        {"%i", "", "-", true, "", {kRange + "-2147483648 and 2147483647!"}, 0, 0},
        {"%i", "", "1-2", false, "12", {}, 0, 1},
        {"%u", "", "-5", true, "5", {}, 1, 1},
        {"%f{n-1x1}", "", "-0.5.1", true, "-0.51", {}, 1, 1},
        {"%f{n-1x1}", "", "1.5", true, "", {kRange + "-1 and 1!"}, 0, 0},
        {"%s{l4f}", "", "abc", true, "", {"Please enter a string whose length is 4!"}, 0, 0},
        {"%s{l4f}", "", "abcde", true, "abcd", {}, 1, 0},
        {"%h{l4}", "", "0aFzb9", true, "0aFb", {}, 1, 1},
        {"%h{l4f}", "", "abc", true, "", {"Please enter a hex string whose length is 4!"}, 0, 0},
        {"%n,{x10}", "", ",1", false, "1", {}, 0, 1},
        {"%n,{x10}", "", "1,,2", true, "1,2", {}, 1, 1},
        {"%n,{x10}", "", "1,11", true, "", {kList + "','.\nHere,each number is between 0 and 10!"}, 0, 0},
        {"%n;{n1.9x5.7}", "", "1;6", true, "", {kList + "';'.\nHere,each number is between 1 and 5!"}, 0, 0},
        {"%n,", "", "99999999999", true, "", {kList + "','.\nHere,each number is between 0 and 4294967295!"}, 0, 0},
        {"%n,{l3f}", "", "1,2,3", true, "", {kList + "','.\nHere,the count of the number is equal to 3!"}, 0, 0},
        {"%i{l2a}", "", "12", false, "12", {}, 1, 0},
        {"%s{l3a}", "", "ab", false, "ab", {}, 0, 0},
        {"%i{e.}", "", "19.", false, "19", {}, 1, 0},
        {"%i{e.l3}", "", ".", false, "", {}, 1, 0},
        // The program's texts are checked but move no focus.
        {"%i{l2a}", "12", "", false, "12", {}, 0, 0},
        {"%i{e.}", "1.2", "", false, "12", {}, 0, 0},
        {"%u", "1a2b", "", true, "12", {}, 1, 2},
        {"%s{l3n}", "", "", true, "", {"Empty value is not allowed!"}, 0, 0},
        {"%s{l3}", "", "", true, "", {}, 1, 0},
        {"%i{n1x5l1n}", "(NULL)", "", true, "(NULL)", {}, 1, 0},
        {"%i{n1x5}", "(NOTDONE)", "", true, "(NOTDONE)", {}, 1, 0},
        // clang-format on
    };
    // A fresh window and manager per case keeps focus, remembered text and prompts apart. setText
    // comes after Attach so the preset meets the constraint.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.format + " typing " + c.keys.toStdString());
        Window w;
        NxEditConstraint constraints(&w.window, true);
        constraints.Attach(c.format, w.first());
        w.first()->setText(c.preset);
        w.type(c.keys);
        if (c.leave)
            w.leave();
        EXPECT_EQ(w.first()->text(), c.textLeft);
        EXPECT_EQ(w.messages(), c.shown);
        EXPECT_EQ(w.focused(), c.focused);
        EXPECT_EQ(w.prompts.beeps, c.beeps);
        for (const auto& m : w.prompts.shown)
            EXPECT_EQ(m.caption, qsx::platform::applicationCaption());
    }
}

// A paste that does not fit is cut to the room left; a text the program shows stays whole and
// the user can shorten it.
TEST(EditConstraint, PasteIsCutToTheRoomLeft) {
    // The room is the length limit minus what remains once the selection is removed, and the paste
    // is cut to that many leading characters. For example, "abcd" with two characters selected
    // from 1 leaves room for 2, so "xyz" gives "axyd". A list edit cuts the same way and may keep
    // a trailing delimiter, as with "1.2.".
    const struct {
        std::string format;
        QString preset;
        int cursor, selected;  // where the paste goes, and how much of the preset it replaces
        QString pasted, textLeft;
    } cases[] = {
        // clang-format off
        {"%s{l4}", "", 0, 0, "abcdefgh", "abcd"},
        {"%s{l4}", "ab", 1, 0, "xyz", "axyb"},
        {"%s{l4}", "abcd", 4, 0, "x", "abcd"},
        {"%s{l4}", "abcd", 1, 2, "xyz", "axyd"},
        {"%s{l4}", "abcd", 0, 4, "abcdef", "abcd"},
        {"%n.{l4}", "1.2", 3, 0, ".34.5", "1.2."},
        {"%s{l4}", "abcdef", 6, 0, "x", "abcdef"},
        {"%s{l8}", "", 0, 0, "0123456789", "01234567"},
        // clang-format on
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.format + " pasting " + c.pasted.toStdString() + " into " +
                     c.preset.toStdString());
        Window w;
        NxEditConstraint constraints(&w.window, true);
        constraints.Attach(c.format, w.first());
        w.first()->setText(c.preset);
        EXPECT_EQ(w.first()->text(), c.preset);  // the program's text stays whole
        w.first()->setSelection(c.cursor, c.selected);
        if (c.selected == 0)
            w.first()->setCursorPosition(c.cursor);
        QApplication::clipboard()->setText(c.pasted);
        QTest::keyClick(w.first(), Qt::Key_V, Qt::ControlModifier);
        w.settle();
        EXPECT_EQ(w.first()->text(), c.textLeft);
    }

    // A longer text the program showed can be shortened, not lengthened.
    Window w;
    NxEditConstraint constraints(&w.window, true);
    constraints.Attach("%s{l4}", w.first());
    w.first()->setText("abcdef");
    w.first()->end(false);
    // "abcdef" is two over the limit of 4. Backspace brings it to five characters, still over the
    // limit, so the typed x is dropped.
    QTest::keyClick(w.first(), Qt::Key_Backspace);
    EXPECT_EQ(w.first()->text(), "abcde");
    w.type("x");
    EXPECT_EQ(w.first()->text(), "abcde");
}

// With remember true, the last accepted text 42 comes back when 200 is refused; with false, the
// edit is emptied. Either way, focus stays on the first edit.
TEST(EditConstraint, RefusedExitRestoresTheLastValidText) {
    for (bool remember : {true, false}) {
        SCOPED_TRACE(remember);
        Window w;
        NxEditConstraint constraints(&w.window, remember);
        constraints.Attach("%i{n0x100l3}", w.first());
        w.type("42");
        w.leave();
        w.focus(w.first());
        w.first()->selectAll();
        w.type("200");
        w.leave();
        EXPECT_EQ(w.first()->text(), remember ? "42" : "");
        EXPECT_EQ(w.focused(), 0);
        // A remembered text counts as valid, whatever the flag.
        w.first()->setText("7");
        // The program sets 700, which is checked only when the edit is left. Being over 100, it is
        // refused and 7 returns. The two prompts are the range messages for 200 and 700.
        constraints.RememberText(w.first());
        w.first()->setText("700");
        w.leave();
        EXPECT_EQ(w.first()->text(), "7");
        EXPECT_EQ(w.prompts.shown.size(), 2u);
    }
}

// The first edit refuses its empty exit and takes focus back. The second, briefly focused and left
// again, must not refuse too, so only one message appears. After "ab", Tab reaches the second
// edit; nothing more is shown because it has not been left.
TEST(EditConstraint, TwoRefusingEditsDoNotChaseTheFocus) {
    Window w;
    NxEditConstraint constraints(&w.window, true);
    constraints.AttachFormat("%s{l2n}%s{l2n}", {w.first(), w.second()});
    w.leave();
    EXPECT_EQ(w.messages(), Messages{"Empty value is not allowed!"});
    EXPECT_EQ(w.focused(), 0);
    w.type("ab");
    w.leave();
    EXPECT_EQ(w.focused(), 1);
    EXPECT_EQ(w.prompts.shown.size(), 1u);
}

// The handlers veto by setting the edit's tag property to -1. The change handler runs for every
// key, including a refused one: for "1x2" it sees 1, 1 again for the refused x, then 12. The
// length limit then moves focus on, and the exit handler sees 12.
TEST(EditConstraint, DialogHandlersRunAfterTheChecksAndCanVeto) {
    Window w;
    NxEditConstraint constraints(&w.window, true);
    constraints.Attach("%i{n0x99l2a}", w.first());
    std::vector<QString> seen;
    bool veto = false;
    constraints.SetChangeHandler(w.first(), [&](QLineEdit* e) {
        seen.push_back("change " + e->text());
        e->setProperty("tag", veto ? -1 : 0);
    });
    constraints.SetExitHandler(w.first(), [&](QLineEdit* e) {
        seen.push_back("exit " + e->text());
        e->setProperty("tag", veto ? -1 : 0);
    });

    w.type("1x2");  // auto-advance after the second digit
    EXPECT_EQ(w.focused(), 1);
    EXPECT_EQ(seen, (std::vector<QString>{"change 1", "change 1", "change 12", "exit 12"}));

    seen.clear();
    // A vetoed change blocks auto-advance. A vetoed exit restores the last valid text 12, which
    // reaches the change handler, yet unlike a refused check it lets focus move to the second
    // edit.
    veto = true;
    w.focus(w.first());
    w.first()->clear();
    w.type("34");  // vetoed: no auto-advance
    EXPECT_EQ(w.focused(), 0);
    w.leave();  // vetoed: the last valid text comes back
    EXPECT_EQ(w.first()->text(), "12");
    EXPECT_EQ(w.focused(), 1);
    EXPECT_EQ(seen, (std::vector<QString>{"change 3", "change 34", "exit 34", "change 12"}));

    // A refused exit calls no exit handler.
    seen.clear();
    veto = false;
    // Attaching again replaces the format but keeps the handlers, as "change 9" shows. Since 9 is
    // over 5, the exit is refused and no exit handler runs.
    constraints.Attach("%i{n0x5l2}", w.first());
    w.focus(w.first());
    w.first()->setText("9");
    w.leave();
    EXPECT_EQ(seen, (std::vector<QString>{"change 9"}));
    EXPECT_EQ(w.focused(), 0);

    // Detach removes the constraint and returns the handlers. Afterwards any text is accepted, no
    // handler runs, and SetExitHandler on the detached edit returns false.
    const EditHandlers handlers = constraints.Detach(w.first());
    ASSERT_TRUE(handlers.change && handlers.exit);
    seen.clear();
    w.type("a");
    w.leave();
    EXPECT_EQ(w.first()->text(), "a");
    EXPECT_TRUE(seen.empty());
    EXPECT_FALSE(constraints.SetExitHandler(w.first(), handlers.exit));
}

// A format that fails to parse throws -2. A conversion count that differs from the edit count, or
// a null edit, throws -522. After either throw no edit has a constraint, so "a1" stays as typed.
TEST(EditConstraint, FormatsGuardEachEditOrNone) {
    Window w;
    QLineEdit* third = w.edits[2];
    NxEditConstraint constraints(&w.window, true);
    const std::vector<QLineEdit*> edits = {w.first(), w.second(), third};
    auto code = [&](const std::string& format, const std::vector<QLineEdit*>& to) {
        try {
            constraints.AttachFormat(format, to);
        } catch (const NxSNMPException& e) {
            return e.code();
        }
        return 0;
    };
    EXPECT_EQ(code("%i{l3}.%i{l3}", edits), -2);
    EXPECT_EQ(code("%i%i%i%i", edits), -522);
    EXPECT_EQ(code("%i%i", {w.first(), nullptr}), -522);
    w.type("a1");
    EXPECT_EQ(w.first()->text(), "a1");  // nothing was attached

    // w80 sets the third edit's width to 80. Each edit then checks its own conversion: 300 is over
    // 255 on the first, b is refused on the second, and z is past l2 on the third.
    EXPECT_EQ(code("%u{n0x255l3}%u{n0x255l3}%s{w80l2}", edits), 0);
    EXPECT_EQ(third->width(), 80);
    w.first()->clear();
    w.type("300");
    w.leave();
    EXPECT_EQ(w.messages(), Messages{"Please enter a number between 0 and 255!"});
    w.focus(w.second());
    w.type("b25");
    w.leave();
    EXPECT_EQ(w.second()->text(), "25");
    EXPECT_EQ(w.focused(), 2);
    w.type("xyz");
    EXPECT_EQ(third->text(), "xy");
}

// The first edit is detached inside its own change handler, which stops the auto-advance of "ab",
// and the manager is deleted inside its own exit handler. No message follows either deletion: once
// the manager is gone, the second edit's empty exit is not refused, and Tab passes the deleted
// edit to reach the first.
TEST(EditConstraint, OutlivesItsEditsAndMayGoFirst) {
    Window w;
    auto* constraints = new NxEditConstraint(&w.window, true);
    constraints->AttachFormat("%s{l2a}%s{l2n}%s{l2n}", {w.first(), w.second(), w.edits[2]});
    constraints->SetChangeHandler(w.first(), [&](QLineEdit* e) { constraints->Detach(e); });
    constraints->SetExitHandler(w.second(), [&](QLineEdit*) { delete constraints; });
    w.type("ab");  // detached by its change handler: no auto-advance
    EXPECT_EQ(w.focused(), 0);
    // A focused edit that would refuse to be left is deleted.
    w.focus(w.edits[2]);
    delete w.edits[2];
    w.focus(w.second());
    w.type("xy");
    w.leave();  // the exit handler deletes the manager
    w.focus(w.second());
    w.second()->clear();
    w.leave();
    EXPECT_TRUE(w.prompts.shown.empty());
    EXPECT_EQ(w.focused(), 0);
}

}  // namespace
