// The menu as JSON: every entry once, in order, with what a script needs to find and check it.
#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include "catalog/menu_tree.h"
#include "dialogs/dialog_factory.h"
#include "shell/command_list.h"

using namespace qsx::catalog;
using namespace qsx::shell;

namespace {

// Returns the first entry with that name, or an empty object when there is none, so a missing name
// makes the checks that follow fail instead of crashing.
QJsonObject entryNamed(const QJsonArray& menu, const QString& name) {
    for (const auto& v : menu)
        if (v.toObject()["name"].toString() == name)
            return v.toObject();
    return {};
}

// The JSON must parse, list one menu object per main menu entry and one popup object per port
// popup entry, and give each entry its path joined with " > ", its action and, for generic
// entries, the full definition down to each variable's syntax, access, numeric OID and options.
TEST(CommandList, EveryEntryWithItsDefinition) {
    QJsonParseError error;
    const QJsonDocument doc =
        QJsonDocument::fromJson(QByteArray::fromStdString(CommandListJson()), &error);
    ASSERT_EQ(error.error, QJsonParseError::NoError) << error.errorString().toStdString();
    const QJsonArray menu = doc.object()["menu"].toArray();
    EXPECT_EQ(menu.size(), static_cast<qsizetype>(MainMenuEntries().size()));
    EXPECT_EQ(doc.object()["portPopup"].toArray().size(),
              static_cast<qsizetype>(PortPopupEntries().size()));

    const QJsonObject power = entryNamed(menu, "PowerTable1");
    EXPECT_EQ(power["path"].toString(), "Basic Configuration > Equipment Management > Power Table");
    EXPECT_EQ(power["action"].toString(), "generic");
    const QJsonObject def = power["definition"].toObject();
    EXPECT_EQ(def["mode"].toString(), "table");
    EXPECT_EQ(def["captionPrefix"].toString(), "Power Table: ");
    const QJsonObject page = def["pages"].toArray()[0].toObject();
    EXPECT_EQ(page["itemType"].toString(), "MVT_FMV");
    EXPECT_EQ(page["keyCount"].toInt(), 1);
    const QJsonObject status = page["variables"].toArray()[2].toObject();
    EXPECT_EQ(status["label"].toString(), "Power Status");
    EXPECT_EQ(status["syntax"].toString(), "integer");
    EXPECT_EQ(status["access"].toString(), "r");
    EXPECT_TRUE(status["numericOid"].toString().startsWith("1.3.6.1.4.1."));
    EXPECT_EQ(status["options"].toArray()[3].toObject()["text"].toString(), "working");

    // Captions are kept exactly, including the trailing space.
    EXPECT_EQ(entryNamed(menu, "N8021d1")["caption"].toString(), "802.1d ");
    EXPECT_FALSE(entryNamed(menu, "RefreshPanel1")["visible"].toBool());
    EXPECT_EQ(entryNamed(menu, "IfTable1")["target"].toString(), "/TMIB_IFTable");
    EXPECT_EQ(entryNamed(menu, "IfTable1")["module"].toString(), "MIB");

    // Whether each target is built: a dedicated dialog by its feature's index.
    EXPECT_TRUE(power["available"].toBool());
    EXPECT_TRUE(entryNamed(menu, "StaticForm1")["available"].toBool());
    // An entry has "available" exactly when it has a target; for a dialog entry the flag must
    // match whether FindDialog finds a dialog for that target.
    for (const auto& v : menu) {
        const QJsonObject o = v.toObject();
        EXPECT_EQ(o.contains("available"), o.contains("target"))
            << o["name"].toString().toStdString();
        if (o["action"].toString() == "dialog")
            EXPECT_EQ(o["available"].toBool(),
                      qsx::dialogs::FindDialog(o["target"].toString().toStdString()) != nullptr);
    }
}

}  // namespace
