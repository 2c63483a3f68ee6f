// TSNMPPanel: a binding with its button column on the right, a content area (an editor or a
// table view) and a message area under it, separated by splitters. The buttons act on the
// content through the binding.
#pragma once

#include <QWidget>
#include <set>

class NxSNMPRequest2Edits;
class QSplitter;

namespace qsx::binding {
class AutoRefresh;
}

namespace qsx::generic {

class TContentPanel;
class TCtrlBtnPanel;
class TMsgPanel;

class TSNMPPanel : public QWidget {
    Q_OBJECT

public:
    // A panel over the binding; its reports go to the message panel given (moved into this
    // panel) or to one of its own.
    TSNMPPanel(NxSNMPRequest2Edits* binding, QWidget* parent = nullptr,
               TMsgPanel* messages = nullptr);

    NxSNMPRequest2Edits* Binding() const { return binding_; }
    TCtrlBtnPanel* CtrlBtn() const { return ctrlBtn_; }
    TMsgPanel* MsgPanel() const { return msgPanel_; }
    TContentPanel* Content() const { return content_; }
    QWidget* ContentArea() const { return contentArea_; }

    // Shows the content in the content area (the previous one is hidden) and sizes the panel.
    void SetContent(TContentPanel* content);
    // Takes the message panel back into this panel after another panel borrowed it.
    void TakeMsgPanel(TMsgPanel* messages);

    // Content size + button column + splitter + 3 wide; content + message panel + splitter
    // high, at least as high as the button column.
    QSize PanelSize() const;
    QSize sizeHint() const override { return PanelSize(); }

    // The buttons' actions.
    virtual void RefreshClick();
    // The automatic refresh's read: the rows and values stay until the new ones are read,
    // and stay, marked stale, when the read fails.
    void RefreshKeepingRows();
    void SetClick();
    void CheckAllClick();
    void ClearChecksClick();
    void CloseClick();
    virtual void AddClick() {}
    virtual void EditClick() {}
    virtual void DeleteClick() {}

    // The content decides the buttons again (after the rows changed), then enables them.
    void ArrangeButtons();
    // Enables the buttons as the content's state says.
    void UpdateButtons();
    // Tab goes through the content's controls, then down the button column.
    void OrderTabs();
    // The automatic refresh of the button column (a group that only shows values).
    binding::AutoRefresh* AutoRefresh() const { return autoRefresh_; }

signals:
    // PanelSize changed: the window holding the panel may grow.
    void Resized();

protected:
    // The message of a failed cycle, on the binding's report (the message panel).
    void ReportFailure(const std::exception& e);

    NxSNMPRequest2Edits* binding_;

private:
    void sizeSplitters();

    TCtrlBtnPanel* ctrlBtn_;
    QSplitter* columns_;  // the content and messages | the button column
    QSplitter* rows_;     // the content area / the message panel
    QWidget* contentArea_;
    TMsgPanel* msgPanel_;
    TContentPanel* content_ = nullptr;
    std::set<const TContentPanel*> connected_;
    binding::AutoRefresh* autoRefresh_;
};

}  // namespace qsx::generic
