/*
 * Turns the main menu and the port popup menu into indented JSON. CommandListJson passes each
 * entry list to entries, which rebuilds each entry's menu path from its depth. Entries that have a
 * target also get a flag saying whether that target is present in this build. Generic-dialog
 * entries also carry their definition, converted by definition and page, while small helpers turn
 * enums, sizes, row lists, access bits and option lists into JSON values.
 */
#include "shell/command_list.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include "catalog/generic_definitions.h"
#include "catalog/menu_tree.h"
#include "dialogs/dialog_factory.h"
#include "shell/launcher.h"
#include "snmp/option_list.h"
#include "snmp/syntax.h"
#include "snmp/vendor_oid.h"

namespace qsx::shell {

namespace {

// A null pointer becomes an empty string; the text is read as Latin-1.
QString text(const char* s) {
    return s ? QString::fromLatin1(s) : QString();
}

const char* actionName(catalog::MenuAction a) {
    switch (a) {
        case catalog::MenuAction::Submenu:
            return "submenu";
        case catalog::MenuAction::Module:
            return "module";
        case catalog::MenuAction::Generic:
            return "generic";
        case catalog::MenuAction::Dialog:
            return "dialog";
        case catalog::MenuAction::Command:
            return "command";
        case catalog::MenuAction::NoAction:
            return "none";
    }
    // This is reached only for a value outside the listed enumerators, which then shows as an
    // empty string.
    return "";
}

const char* modeName(generic::GenericMode m) {
    switch (m) {
        case generic::GenericMode::Editor:
            return "editor";
        case generic::GenericMode::Table:
            return "table";
        case generic::GenericMode::Pages:
            return "pages";
    }
    return "";
}

const char* itemTypeName(uint8_t t) {
    switch (t) {
        case SVT_SV:
            return "SVT_SV";
        case MVT_SV:
            return "MVT_SV";
        case MVT_FMV:
            return "MVT_FMV";
        case MVT_UMV:
            return "MVT_UMV";
    }
    // Any other item type byte is written as "unknown" rather than left empty.
    return "unknown";
}

QJsonValue size(const generic::GenericSize& s) {
    // Keep means no size is set and gives a JSON null; the callers skip Keep before calling.
    if (s.kind == generic::GenericSize::Keep)
        return QJsonValue();
    return QJsonObject{
        {"set", s.kind == generic::GenericSize::Set}, {"pixels", s.pixels}, {"scaled", s.scaled}};
}

QJsonArray rows(const std::vector<int>& list) {
    QJsonArray a;
    for (int r : list)
        a.append(r);
    return a;
}

QJsonObject access(uint32_t bits) {
    // The tests run in order: all the read-write bits give "rw", then write-only, read-only and
    // not-accessible; a value with none of these gives an empty word.
    const char* word = (bits & acc_readwrite) == acc_readwrite ? "rw"
                       : bits & acc_writeonly                  ? "w"
                       : bits & acc_readonly                   ? "r"
                       : bits & acc_notaccess                  ? "na"
                                                               : "";
    return QJsonObject{{"access", word},
                       {"implied", (bits & acc_implied) != 0},
                       {"hidden", (bits & acc_hidden) != 0}};
}

QJsonArray options(const NxOptionList& list) {
    QJsonArray a;
    for (int i = 0; i < list.Count(); ++i) {
        const auto& e = list.Item(i);
        a.append(QJsonObject{
            {"value", list.Kind == okNumeric ? QJsonValue(e.number)
                                             : QJsonValue(QString::fromLatin1(e.value.c_str()))},
            {"text", QString::fromLatin1(e.text.c_str())}});
    }
    return a;
}

QJsonObject page(const generic::GenericPage& p) {
    QJsonArray variables;
    // The variable array ends at the first entry with a null OID; a null array gives no variables.
    for (const NxSNMPVarDesc* v = p.variables; v && v->oid; ++v) {
        QJsonObject o = access(v->access);
        o["oid"] = text(v->oid);
        // Alongside the OID as written, the JSON gives its numeric form from ExpandVendorOid.
        o["numericOid"] = QString::fromLatin1(snmp::ExpandVendorOid(v->oid).c_str());
        o["label"] = text(v->label);
        o["syntax"] = text(SyntaxName(v->syntax));
        if (v->options)
            o["options"] = options(*v->options);
        variables.append(o);
    }
    QJsonArray formats;
    for (const auto& f : p.formats)
        formats.append(QJsonObject{{"row", f.row}, {"format", text(f.format)}});
    QJsonObject o{{"mode", modeName(p.mode)},
                  {"itemType", itemTypeName(p.itemType)},
                  {"keyCount", p.keyCount},
                  {"variables", variables}};
    // The optional keys below are written only when the page sets them, so an unset caption,
    // status, format list, width or row list is absent rather than empty.
    if (p.caption)
        o["caption"] = text(p.caption);
    if (p.addStatus.text)
        o["addStatus"] = QJsonObject{{"row", p.addStatus.row}, {"text", text(p.addStatus.text)}};
    if (p.deleteStatus.text)
        o["deleteStatus"] =
            QJsonObject{{"row", p.deleteStatus.row}, {"text", text(p.deleteStatus.text)}};
    if (!formats.isEmpty())
        o["formats"] = formats;
    if (p.editWidth.kind != generic::GenericSize::Keep)
        o["valueWidth"] = size(p.editWidth);
    if (!p.hiddenRows.empty())
        o["hiddenRows"] = rows(p.hiddenRows);
    if (!p.readOnlyRows.empty())
        o["readOnlyRows"] = rows(p.readOnlyRows);
    if (!p.secretRows.empty())
        o["secretRows"] = rows(p.secretRows);
    return o;
}

QJsonObject definition(const generic::GenericDefinition& d) {
    QJsonArray pages;
    for (const auto& p : d.pages)
        pages.append(page(p));
    QJsonObject o{
        {"mode", modeName(d.mode)}, {"captionPrefix", text(d.captionPrefix)}, {"pages", pages}};
    if (d.width.kind != generic::GenericSize::Keep)
        o["width"] = size(d.width);
    if (d.height.kind != generic::GenericSize::Keep)
        o["height"] = size(d.height);
    if (d.version2cWhileOpen)
        o["version2cWhileOpen"] = true;
    return o;
}

// Whether the entry's target is built: its dialog or definition exists, its sibling program
// was found beside this one.
bool available(const catalog::MenuEntry& e) {
    switch (e.action) {
        case catalog::MenuAction::Generic:
            return catalog::FindGenericDefinition(e.target) != nullptr;
        case catalog::MenuAction::Dialog:
            return dialogs::FindDialog(e.target) != nullptr;
        case catalog::MenuAction::Module:
            // A module counts as present when a path containing '/' comes back, since
            // FindSiblingProgram returns a bare name unchanged when no program is found; a module
            // name that itself contains '/' therefore always counts as present.
            return FindSiblingProgram(catalog::ModuleOfTag(e.target)).find('/') !=
                   std::string::npos;
        case catalog::MenuAction::Command:
            // Commands need nothing built, so they always count as present.
            return true;
        case catalog::MenuAction::Submenu:
        case catalog::MenuAction::NoAction:
            break;
    }
    return false;
}

QJsonArray entries(const std::vector<catalog::MenuEntry>& menu) {
    QJsonArray out;
    // The path works as a stack indexed by depth. For A at depth 0, then B and C at depth 1, C
    // resizes the path to ["A"] and pushes its caption, giving "A > C".
    std::vector<QString> path;
    for (const catalog::MenuEntry& e : menu) {
        path.resize(static_cast<size_t>(e.depth));
        path.push_back(text(e.caption).trimmed());
        QStringList parts(path.begin(), path.end());
        QJsonObject o{{"path", parts.join(" > ")},
                      {"name", text(e.name)},
                      {"caption", text(e.caption)},
                      {"visible", !e.hidden},
                      {"action", actionName(e.action)}};
        // The target and the available flag are written only for entries that have a target.
        if (e.target) {
            o["target"] = text(e.target);
            o["available"] = available(e);
        }
        if (e.action == catalog::MenuAction::Module && e.target) {
            // Where the launcher finds the sibling by its module name from this program's
            // folder; the bare name when it is left to the search path.
            const std::string module = catalog::ModuleOfTag(e.target);
            o["module"] = QString::fromStdString(module);
            // The program is either a found path or the bare module name.
            o["program"] = QString::fromStdString(FindSiblingProgram(module));
        }
        if (e.captionPrefix)
            o["captionPrefix"] = text(e.captionPrefix);
        // The definition is written only when it is found; otherwise the entry carries just its
        // target and available is false.
        if (e.action == catalog::MenuAction::Generic && e.target)
            if (const generic::GenericDefinition* d = catalog::FindGenericDefinition(e.target))
                o["definition"] = definition(*d);
        out.append(o);
    }
    return out;
}

}  // namespace

std::string CommandListJson() {
    QJsonObject root{{"menu", entries(catalog::MainMenuEntries())},
                     {"portPopup", entries(catalog::PortPopupEntries())}};
    // The document is written indented and returned as UTF-8.
    return QJsonDocument(root).toJson(QJsonDocument::Indented).toStdString();
}

}  // namespace qsx::shell
