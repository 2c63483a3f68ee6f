// Opening a generic dialog from its definition: the menu commands, the sibling viewer and the
// port popup all come through here.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "generic/config_form.h"
#include "generic/definition.h"

class NxSNMPRequest2Edits;
class QWidget;

namespace qsx::generic {

struct GenericDialogOptions {
    // In place of the definition's caption prefix followed by the device address.
    std::string caption;
    // Appended to every variable's OID ("3.1"): the lists read that row of their table.
    std::string instance;
    // Makes the binding of each page over the dialog, for a window that shows values of its
    // own beside the read ones (a binding derived from NxSNMPRequest2Edits); none: a plain one.
    std::function<std::unique_ptr<NxSNMPRequest2Edits>(QWidget* dialog, size_t page)>
        bindingFactory;
};

// The dialog of the definition, built and adjusted, not yet shown: one binding per variable
// list, each created over the dialog with the session settings as they are now.
std::unique_ptr<TConfigForm> CreateGenericDialog(const GenericDefinition& definition,
                                                 QWidget* parent,
                                                 const GenericDialogOptions& options = {});

// Builds the dialog, shows it modally and destroys it; the dialog's result.
int ShowGenericDialog(const GenericDefinition& definition, QWidget* parent,
                      const GenericDialogOptions& options = {});

}  // namespace qsx::generic
