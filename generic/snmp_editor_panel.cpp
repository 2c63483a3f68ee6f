/*
 * Puts a TEditsPanel over its binding in as the panel's content and arranges the control buttons
 * for it; width and format changes pass straight to that editor.
 */
#include "generic/snmp_editor_panel.h"

#include "generic/edits_panel.h"

namespace qsx::generic {

TSNMPEditorPanel::TSNMPEditorPanel(NxSNMPRequest2Edits* binding, QWidget* parent)
    : TSNMPPanel(binding, parent), editor_(new TEditsPanel(binding)) {
    setObjectName("SNMPEditorPanel");
    SetContent(editor_);
    editor_->ArrangeCtrlBtn(CtrlBtn());
}

void TSNMPEditorPanel::SetEditWidth(int width) {
    editor_->SetEditWidth(width, 2);
}

void TSNMPEditorPanel::SetVarFormat(int row, const std::string& format) {
    editor_->SetVarFormat(row, format);
}

}  // namespace qsx::generic
