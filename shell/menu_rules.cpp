/*
 * Applies the menu rules by entry name through MenuFromData. Its SetEnabled cannot enable an
 * unwired entry, and its setters ignore names not in the data. Each state rule maps a switch text
 * through onOff and acts only on an exact "enabled" or "disabled".
 */
#include "shell/menu_rules.h"

#include <optional>

#include "shell/menu_from_data.h"

namespace qsx::shell {

namespace {

// These are only hidden here; nothing in these rules shows them again.
constexpr const char* kHiddenWithHelpPath[] = {"POE1", "Multipleimagemanagement1",
                                               "MultipleConfigManagement1"};
constexpr const char* kRmonViews[] = {"Statistics1", "History1", "AlarmEvent1"};

// True for "enabled", false for "disabled", nothing for any other text.
std::optional<bool> onOff(const std::string& text) {
    if (text == "enabled")
        return true;
    if (text == "disabled")
        return false;
    return std::nullopt;
}

}  // namespace

void ApplyCreationRules(MenuFromData& menu, bool helpPathOpened, NxVersion version) {
    if (helpPathOpened) {
        for (const char* name : kHiddenWithHelpPath)
            menu.SetVisible(name, false);
    }
    // Disabled at any version other than version3. At version3 it is enabled only if its command
    // is wired.
    menu.SetEnabled("VACM1", version == version3);
}

void ApplyRmonRule(MenuFromData& menu, const std::string& rmonState) {
    if (auto on = onOff(rmonState)) {
        for (const char* name : kRmonViews)
            menu.SetEnabled(name, *on);
    }
}

void ApplyAuthenticationRule(MenuFromData& menu, const std::string& authenticationControl) {
    if (auto on = onOff(authenticationControl))
        menu.SetEnabled("Auth1", *on);
}

void ApplyUnitInformationRule(MenuFromData& menu, const std::string& equipmentMode) {
    if (auto on = onOff(equipmentMode))
        menu.SetVisible("Unitinformation1", *on);
}

}  // namespace qsx::shell
