// TSNMPEditorPanel: a TSNMPPanel whose content is the rows of its binding's list.
#pragma once

#include <string>

#include "generic/snmp_panel.h"

namespace qsx::generic {

class TEditsPanel;

class TSNMPEditorPanel : public TSNMPPanel {
    Q_OBJECT

public:
    TSNMPEditorPanel(NxSNMPRequest2Edits* binding, QWidget* parent = nullptr);

    TEditsPanel* Editor() const { return editor_; }
    // Every value control gets the width; the rows, the panel and the window follow.
    void SetEditWidth(int width);
    // The row's edit takes the display format ("%i{n0x255l3}"); choice rows refuse.
    void SetVarFormat(int row, const std::string& format);

protected:
    TEditsPanel* editor_;
};

}  // namespace qsx::generic
