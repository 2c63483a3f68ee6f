// The menus built from the menu data, and the rules that hide, show, enable and disable entries.
#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QSet>
#include <functional>

#include "catalog/menu_tree.h"
#include "shell/menu_from_data.h"
#include "shell/menu_rules.h"
#include "shell/mnemonics.h"

using namespace qsx::catalog;
using namespace qsx::shell;

namespace {

// An entry holds a menu exactly when the entry right after it is deeper, since children follow
// their parent in the flat list. For depths 0,1,1, entry 0 holds a menu; the last entry never
// does, because i + 1 equals the size.
bool holdsMenu(const std::vector<MenuEntry>& entries, size_t i) {
    return i + 1 < entries.size() && entries[i + 1].depth > entries[i].depth;
}

}  // namespace

// Walks every main-menu entry and checks the action built for it against the data: the object
// name, the caption with its mark removed, visibility from the hidden flag, and a submenu exactly
// where holdsMenu finds children.
TEST(MenuFromData, EveryEntryIsAnActionWithItsNameCaptionAndDesignedVisibility) {
    QMenuBar bar;
    MenuFromData menu(MainMenuEntries(), &bar);
    const auto& entries = MainMenuEntries();
    int commands = 0;
    for (size_t i = 0; i < entries.size(); ++i) {
        const MenuEntry& e = entries[i];
        SCOPED_TRACE(e.name);
        QAction* action = menu.Action(e.name);
        ASSERT_NE(action, nullptr);
        EXPECT_EQ(action->objectName().toStdString(), e.name);
        // The caption as written, trailing blanks kept; only the mnemonic's mark added.
        EXPECT_EQ(WithoutMnemonic(action->text()).toStdString(), e.caption);
        EXPECT_EQ(action->isVisible(), !e.hidden);
        EXPECT_EQ(action->menu() != nullptr, holdsMenu(entries, i));
        // A parent entry counts as a menu whatever its kind says; only leaves of a runnable kind
        // wait for a handler.
        const bool needsCommand = !holdsMenu(entries, i) && e.action != MenuAction::Submenu &&
                                  e.action != MenuAction::NoAction;
        // Nothing is wired yet: every command waits, visibly; menus and no-op entries do not.
        // (A hidden action counts as disabled too.)
        EXPECT_EQ(action->isEnabled(), !needsCommand && !e.hidden);
        // The not-available tooltip marks exactly the waiting commands, and no other entry.
        EXPECT_EQ(action->toolTip() == MenuFromData::NotAvailableText(), needsCommand);
        commands += needsCommand;
    }
    // Keeps the loop from passing on a data set that has lost most of its commands.
    EXPECT_GT(commands, 200);
    // The top level of the bar is the depth-0 entries, in order.
    QStringList top;
    // Only depth-0 entries sit on the bar itself; deeper ones live in the submenus.
    for (QAction* a : bar.actions())
        top << a->objectName();
    EXPECT_EQ(top.first(), "Configuration1");
    EXPECT_EQ(top.last(), "Help1");
    // An unknown name gives nullptr rather than failing.
    EXPECT_EQ(menu.Action("no such entry"), nullptr);
}

// Wiring a kind routes each trigger of its entries to the handler with the entry, and the handler
// records the target. An entry is enabled only while its kind is wired and no rule has disabled
// it.
TEST(MenuFromData, WiredEntriesRunTheirHandlerAndRulesCannotEnableUnwiredOnes) {
    QMenuBar bar;
    MenuFromData menu(MainMenuEntries(), &bar);
    std::vector<std::string> ran;
    menu.Wire(MenuAction::Command, [&](const MenuEntry& e) { ran.push_back(e.target); });

    QAction* about = menu.Action("About1");
    EXPECT_TRUE(about->isEnabled());
    // Once wired, the not-available tooltip is gone: it is either empty or the caption itself.
    EXPECT_TRUE(about->toolTip().isEmpty() || about->toolTip() == WithoutMnemonic(about->text()));
    about->trigger();
    menu.Action("RefreshPanel2")->trigger();
    EXPECT_EQ(ran, (std::vector<std::string>{"About", "RefreshPanel"}));

    // A disabled entry runs nothing; a rule brings it back.
    menu.SetEnabled("About1", false);
    // Triggering a disabled QAction does nothing, so the recorded list stays at two.
    about->trigger();
    EXPECT_EQ(ran.size(), 2u);
    menu.SetEnabled("About1", true);
    EXPECT_TRUE(about->isEnabled());

    // A rule that enables an entry whose kind is not wired leaves it unavailable until it is.
    menu.SetEnabled("Statistics1", true);
    EXPECT_FALSE(menu.Action("Statistics1")->isEnabled());
    menu.SetEnabled("Statistics1", false);
    menu.Wire(MenuAction::Module, [&](const MenuEntry& e) { ran.push_back(e.target); });
    // Wiring the kind does not override the earlier rule that disabled the entry.
    EXPECT_FALSE(menu.Action("Statistics1")->isEnabled());  // the rule still holds it
    menu.SetEnabled("Statistics1", true);
    menu.Action("Statistics1")->trigger();
    EXPECT_EQ(ran.back(), "/TRmon_Statistics");
}

// Built into a QMenu, the entries become its actions directly. The second caption takes C because
// P is already used.
TEST(MenuFromData, PortPopupHoldsItsTwoEntries) {
    QMenu popup;
    MenuFromData menu(PortPopupEntries(), &popup);
    ASSERT_EQ(popup.actions().size(), 2);
    EXPECT_EQ(popup.actions()[0]->objectName(), "PortInformation2");
    EXPECT_EQ(popup.actions()[0]->text(), "&Port Information");
    EXPECT_EQ(popup.actions()[1]->objectName(), "PortConfiguration1");
    EXPECT_EQ(popup.actions()[1]->text(), "Port &Configuration");
}

TEST(Mnemonics, EachCaptionOfAMenuGetsALetterOfItsOwn) {
    // The cases show the rule. Each caption takes its first letter not yet used in the menu, with
    // case ignored. A literal & is doubled. A caption with no free letter or digit stays unmarked,
    // as "A" after "a" and "--" do.
    const struct {
        QStringList captions, marked;
    } cases[] = {
        {{"Port Information", "Port Configuration"}, {"&Port Information", "Port &Configuration"}},
        {{"Save & Exit", "Send", "Help", "Help"}, {"&Save && Exit", "S&end", "&Help", "He&lp"}},
        {{"Port", "port "}, {"&Port", "p&ort "}},  // one letter in either case
        {{"a", "A", "--"}, {"&a", "A", "--"}},     // nothing left: no mark
    };
    // Removing the mark must restore each caption exactly, including the && and the trailing blank
    // of "port ".
    for (const auto& c : cases) {
        SCOPED_TRACE(c.captions.join('|').toStdString());
        EXPECT_EQ(WithMnemonics(c.captions), c.marked);
        for (qsizetype i = 0; i < c.captions.size(); ++i)
            EXPECT_EQ(WithoutMnemonic(c.marked[i]), c.captions[i]);
    }
}

// Every menu of the bar, and the bar itself: no letter twice, and an entry goes without one only
// when the others of its menu hold every letter and digit it has.
TEST(Mnemonics, EveryMenuOfTheModuleHasUniqueOnes) {
    QMenuBar bar;
    MenuFromData menu(MainMenuEntries(), &bar);
    int menus = 0, without = 0;
    // The bar and each submenu are separate scopes. Letters only have to be unique among the
    // direct entries of one menu, and check recurses into each submenu with a fresh set.
    std::function<void(QWidget*, const QString&)> check = [&](QWidget* m, const QString& path) {
        ++menus;
        QSet<QChar> used;
        QStringList unmarked;
        for (QAction* a : m->actions()) {
            if (a->isSeparator())
                continue;
            const QChar letter = MnemonicOf(a->text());
            SCOPED_TRACE((path + " > " + a->text()).toStdString());
            // A null letter means the caption carries no mark.
            if (letter.isNull())
                unmarked << a->text();
            else
                EXPECT_FALSE(used.contains(letter)) << QString(letter).toStdString();
            used.insert(letter);
            if (QMenu* sub = a->menu())
                check(sub, path + " > " + WithoutMnemonic(a->text()));
        }
        // Lower-cased characters are compared against used, so this relies on MnemonicOf giving
        // letters in lower case.
        for (const QString& caption : unmarked) {
            ++without;
            for (QChar c : caption)
                if (c.isLetterOrNumber())
                    EXPECT_TRUE(used.contains(c.toLower()))
                        << (path + " > " + caption).toStdString();
        }
    };
    check(&bar, "bar");
    // Together with the first bound, this requires at least 21 menus, the bar included, and fewer
    // than 5 unmarked entries in the whole tree.
    EXPECT_GT(menus, 20);
    EXPECT_LT(without, 5);
}

// In the case table, with the help path opened the extras stay hidden for every version, and
// without it they show. VACM1 is enabled only for version3. Each case builds a fresh bar, so no
// rule carries over from the case before.
TEST(MenuRules, CreationRulesFollowTheHelpPathKeyAndTheVersion) {
    struct Case {
        bool helpPathOpened;
        NxVersion version;
        bool extrasVisible, snmpV3Enabled;
    };
    for (const Case& c : {Case{true, version1, false, false}, Case{true, version2c, false, false},
                          Case{true, version3, false, true}, Case{false, version3, true, true}}) {
        SCOPED_TRACE(testing::Message() << c.helpPathOpened << " v" << int(c.version));
        QMenuBar bar;
        MenuFromData menu(MainMenuEntries(), &bar);
        ApplyCreationRules(menu, c.helpPathOpened, c.version);
        for (const char* name : {"POE1", "Multipleimagemanagement1", "MultipleConfigManagement1"})
            EXPECT_EQ(menu.Action(name)->isVisible(), c.extrasVisible) << name;
        EXPECT_EQ(menu.Action("VACM1")->isEnabled(), c.snmpV3Enabled);
    }
}

// Module and Generic are wired with handlers that do nothing, so only the rules decide whether
// these entries are enabled.
TEST(MenuRules, StateTextsSwitchTheirEntriesAndOtherTextsLeaveThem) {
    QMenuBar bar;
    MenuFromData menu(MainMenuEntries(), &bar);
    menu.Wire(MenuAction::Module, [](const MenuEntry&) {});
    menu.Wire(MenuAction::Generic, [](const MenuEntry&) {});
    auto enabled = [&](const char* name) { return menu.Action(name)->isEnabled(); };
    auto visible = [&](const char* name) { return menu.Action(name)->isVisible(); };

    ApplyRmonRule(menu, "disabled");
    EXPECT_FALSE(enabled("Statistics1") || enabled("History1") || enabled("AlarmEvent1"));
    // A text that is neither enabled nor disabled leaves the entries as the last rule set them,
    // here still disabled.
    ApplyRmonRule(menu, "other");
    EXPECT_FALSE(enabled("Statistics1"));
    ApplyRmonRule(menu, "enabled");
    EXPECT_TRUE(enabled("Statistics1") && enabled("History1") && enabled("AlarmEvent1"));

    ApplyAuthenticationRule(menu, "disabled");
    EXPECT_FALSE(enabled("Auth1"));
    // An empty text also leaves Auth1 as it was.
    ApplyAuthenticationRule(menu, "");
    EXPECT_FALSE(enabled("Auth1"));
    ApplyAuthenticationRule(menu, "enabled");
    EXPECT_TRUE(enabled("Auth1"));

    EXPECT_FALSE(visible("Unitinformation1"));  // hidden as designed
    ApplyUnitInformationRule(menu, "enabled");
    EXPECT_TRUE(visible("Unitinformation1"));
    // Likewise "3" changes nothing, and the entry stays shown.
    ApplyUnitInformationRule(menu, "3");
    EXPECT_TRUE(visible("Unitinformation1"));
    ApplyUnitInformationRule(menu, "disabled");
    EXPECT_FALSE(visible("Unitinformation1"));
}
