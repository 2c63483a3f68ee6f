// The shapes the views take: a group of scalars, one table, or tables and groups under tabs.
// A view's name is the name of the menu item that starts it.
#pragma once

#include "generic/definition.h"

namespace qsx::mibview {

// A page that edits single scalar variables in Editor mode with SVT_SV items. keyCount keeps its
// default, and the caption stays null unless one is given.
inline generic::GenericPage ScalarPage(const NxSNMPVarDesc* variables,
                                       const char* caption = nullptr) {
    return {.caption = caption,
            .mode = generic::GenericMode::Editor,
            .variables = variables,
            .itemType = SVT_SV};
}

// A table page whose first keys columns form the row index (1 for most RMON tables, 2 for history
// buckets and the log). add and del default to empty GenericStatus values.
inline generic::GenericPage TablePage(const NxSNMPVarDesc* variables, int keys,
                                      const char* caption = nullptr,
                                      generic::GenericStatus add = {},
                                      generic::GenericStatus del = {}) {
    return {.caption = caption,
            .mode = generic::GenericMode::Table,
            .variables = variables,
            .itemType = MVT_FMV,
            .keyCount = keys,
            .addStatus = add,
            .deleteStatus = del};
}

// A view made of one scalar page with no caption of its own.
inline generic::GenericDefinition ScalarView(const char* name, const char* prefix,
                                             const NxSNMPVarDesc* variables) {
    return {.name = name,
            .captionPrefix = prefix,
            .mode = generic::GenericMode::Editor,
            .pages = {ScalarPage(variables)}};
}

// A single-table view; its page caption stays null and the add/delete statuses pass straight
// through to TablePage.
inline generic::GenericDefinition TableView(const char* name, const char* prefix,
                                            const NxSNMPVarDesc* variables, int keys,
                                            generic::GenericStatus add = {},
                                            generic::GenericStatus del = {}) {
    return {.name = name,
            .captionPrefix = prefix,
            .mode = generic::GenericMode::Table,
            .pages = {TablePage(variables, keys, nullptr, add, del)}};
}

// Tabbed view: takes the pages by value and moves them into the definition, keeping their order as
// tab order.
inline generic::GenericDefinition PagesView(const char* name, const char* prefix,
                                            std::vector<generic::GenericPage> pages) {
    return {.name = name,
            .captionPrefix = prefix,
            .mode = generic::GenericMode::Pages,
            .pages = std::move(pages)};
}

}  // namespace qsx::mibview
