/*
 * Builds a TConfigForm from a GenericDefinition. CreateGenericDialog first checks the page count
 * against the definition's mode. For each page it then makes a binding with makeBinding, places it
 * as a page, as a list view or as the single editor, and applies the page's adjustments through
 * adjust. After the pages it sets the caption, resolves the definition's width and height against
 * the form's current size, and centres the form on the main window. ShowGenericDialog runs the
 * built form modally and destroys it when exec returns.
 */
#include "generic/generic_dialog.h"

#include <stdexcept>

#include "binding/request2edits.h"
#include "generic/edits_panel.h"
#include "generic/list_view_panel.h"
#include "generic/main_window_state.h"
#include "generic/snmp_editor_panel.h"
#include "generic/snmp_list_view_panel.h"

namespace qsx::generic {

namespace {

// Set replaces the current size, Add grows it and Keep leaves it, with the pixels scaled first
// when the size asks for it. For example, Add of 40 with scaling at 1.25 on a current 300 gives
// 300 + 50 = 350.
int resolve(const GenericSize& size, int current) {
    const int pixels = size.scaled ? Scaled(size.pixels) : size.pixels;
    switch (size.kind) {
        case GenericSize::Set:
            return pixels;
        case GenericSize::Add:
            return current + pixels;
        case GenericSize::Keep:
            break;
    }
    return current;
}

// Optional definition texts may be null; they become an empty string so that they can be
// concatenated and passed on.
std::string text(const char* s) {
    return s ? std::string(s) : std::string();
}

// pageNumber must index definition.pages. The options' factory makes the binding when it is set,
// otherwise a plain NxSNMPRequest2Edits over the form. The list is built from the page's
// variables, item type and key count, and the instance is appended only when one is given.
std::unique_ptr<NxSNMPRequest2Edits> makeBinding(const GenericDefinition& definition,
                                                 size_t pageNumber, TConfigForm* form,
                                                 const GenericDialogOptions& options) {
    const GenericPage& page = definition.pages[pageNumber];
    auto binding = options.bindingFactory ? options.bindingFactory(form, pageNumber)
                                          : std::make_unique<NxSNMPRequest2Edits>(form);
    binding->Request.varList = NxSNMPVarList(page.variables, page.itemType, page.keyCount);
    if (!options.instance.empty())
        binding->Request.varList.AppendInstance(options.instance);
    // The request's own copy of the settings: the session stays as it is for everyone else.
    if (definition.version2cWhileOpen && binding->Request.security.version == version1)
        binding->Request.security.version = version2c;
    return binding;
}

// The command's adjustments of one panel: formats, widths, and rows hidden, kept read-only or
// holding secrets.
void adjust(TSNMPEditorPanel* panel, const GenericPage& page) {
    TEditsPanel* editor = panel->Editor();
    for (const GenericRowFormat& f : page.formats)
        panel->SetVarFormat(f.row, text(f.format));
    if (page.editWidth.kind != GenericSize::Keep)
        panel->SetEditWidth(resolve(page.editWidth, editor->EditWidth()));
    for (int row : page.readOnlyRows)
        editor->KeepRowReadOnly(row);
    for (int row : page.hiddenRows)
        editor->HideRow(row);
    // qobject_cast gives null for a panel without a table, so secret rows are then masked in the
    // editor only.
    auto* table = qobject_cast<TSNMPListViewPanel*>(panel);
    for (int row : page.secretRows) {
        editor->SetSecretRow(row);
        if (table)
            table->ListPanel()->SetSecretItem(row);
    }
    for (int row : page.besideRows)
        editor->SetRowBeside(row);
    // Hidden rows and rows placed beside others change the editor's rows, so the editor is laid
    // out again only after one of them was set.
    if (!page.hiddenRows.empty() || !page.besideRows.empty())
        editor->Layout(2);
    // The buttons are arranged after the row changes so that the arrangement sees the read-only
    // and hidden rows.
    if (!page.readOnlyRows.empty() || !page.hiddenRows.empty())
        panel->ArrangeButtons();
}

}  // namespace

std::unique_ptr<TConfigForm> CreateGenericDialog(const GenericDefinition& definition,
                                                 QWidget* parent,
                                                 const GenericDialogOptions& options) {
    // Throws for an empty page list, or for more than one page outside Pages mode: a Table
    // definition with two pages fails here before any widget exists.
    if (definition.pages.empty() ||
        (definition.mode != GenericMode::Pages && definition.pages.size() != 1))
        throw std::invalid_argument("the generic dialog " + text(definition.name) +
                                    " needs one variable list, or one per page");
    auto form = std::make_unique<TConfigForm>(parent);
    for (size_t pageNumber = 0; pageNumber < definition.pages.size(); ++pageNumber) {
        const GenericPage& page = definition.pages[pageNumber];
        auto binding = makeBinding(definition, pageNumber, form.get(), options);
        const bool table = page.mode == GenericMode::Table;
        TSNMPEditorPanel* panel = nullptr;
        if (definition.mode == GenericMode::Pages) {
            // The form becomes a paged form once, on the first page, while its type is still
            // ftNone; later pages are added to it.
            if (form->FormType() == TConfigForm::ftNone)
                form->MakePages();
            // Only table pages take the Add and Delete status rows and texts. The binding's
            // ownership moves into the form in every branch.
            panel = table
                        ? form->AddListViewPage(text(page.caption), std::move(binding),
                                                page.addStatus.row, text(page.addStatus.text),
                                                page.deleteStatus.row, text(page.deleteStatus.text))
                        : form->AddEditorPage(text(page.caption), std::move(binding));
        } else if (definition.mode == GenericMode::Table) {
            panel =
                form->SetListView(std::move(binding), page.addStatus.row, text(page.addStatus.text),
                                  page.deleteStatus.row, text(page.deleteStatus.text));
        } else {
            panel = form->SetEditor(std::move(binding));
        }
        // Each branch returns the panel it created, which adjust needs as non-null.
        adjust(panel, page);
    }
    // A caption given in the options replaces the prefix followed by the device address.
    form->setWindowTitle(QString::fromStdString(
        options.caption.empty() ? text(definition.captionPrefix) + AppState().deviceAddress
                                : options.caption));
    // Resized after every page is in, so Keep holds the size the pages produced and Add grows that
    // size.
    form->resize(resolve(definition.width, form->width()),
                 resolve(definition.height, form->height()));
    // Centred after the resize so that the final size is the one centred.
    form->CentreOnMainWindow();
    return form;
}

int ShowGenericDialog(const GenericDefinition& definition, QWidget* parent,
                      const GenericDialogOptions& options) {
    std::unique_ptr<TConfigForm> form = CreateGenericDialog(definition, parent, options);
    return form->exec();
}

}  // namespace qsx::generic
