// The shapes the views take: a group of scalars, one table, or tables and groups under tabs.
// A view's name is the name of the menu item that starts it.
#pragma once

#include "generic/definition.h"

namespace qsx {

inline GenericPage ScalarPage(const NxSNMPVarDesc* variables, const char* caption = nullptr) {
    return {.caption = caption,
            .mode = GenericMode::Editor,
            .variables = variables,
            .itemType = SVT_SV};
}

inline GenericPage TablePage(const NxSNMPVarDesc* variables, int keys,
                             const char* caption = nullptr, GenericStatus add = {},
                             GenericStatus del = {}) {
    return {.caption = caption,
            .mode = GenericMode::Table,
            .variables = variables,
            .itemType = MVT_FMV,
            .keyCount = keys,
            .addStatus = add,
            .deleteStatus = del};
}

inline GenericDefinition ScalarView(const char* name, const char* prefix,
                                    const NxSNMPVarDesc* variables) {
    return {.name = name,
            .captionPrefix = prefix,
            .mode = GenericMode::Editor,
            .pages = {ScalarPage(variables)}};
}

inline GenericDefinition TableView(const char* name, const char* prefix,
                                   const NxSNMPVarDesc* variables, int keys, GenericStatus add = {},
                                   GenericStatus del = {}) {
    return {.name = name,
            .captionPrefix = prefix,
            .mode = GenericMode::Table,
            .pages = {TablePage(variables, keys, nullptr, add, del)}};
}

inline GenericDefinition PagesView(const char* name, const char* prefix,
                                   std::vector<GenericPage> pages) {
    return {.name = name,
            .captionPrefix = prefix,
            .mode = GenericMode::Pages,
            .pages = std::move(pages)};
}

}  // namespace qsx
