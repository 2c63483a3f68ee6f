// What a TSNMPPanel shows beside its button column: the rows of an editor or a table view. Each
// kind decides which buttons of the column it needs and when they are enabled.
#pragma once

#include <QList>
#include <QSize>
#include <QWidget>

namespace qsx::generic {

class TCtrlBtnPanel;

class TContentPanel : public QWidget {
    Q_OBJECT

public:
    using QWidget::QWidget;

    // Shows the buttons this content needs, hides the others and lays the column out again.
    virtual void ArrangeCtrlBtn(TCtrlBtnPanel* buttons) = 0;
    // Enables and disables the visible buttons, and fills the count, from the content's state.
    virtual void UpdateButtons(TCtrlBtnPanel* buttons) = 0;
    // The size the content asks for, in pixels; the panel is sized from it.
    virtual QSize PanelSize() const = 0;
    QSize sizeHint() const override { return PanelSize(); }
    // The controls Tab visits, in order; the button column follows them.
    virtual QList<QWidget*> FocusChain() const = 0;

signals:
    // PanelSize changed.
    void Resized();
    // Something the buttons depend on changed (a check box, the selected row, the rows).
    void StateChanged();
};

}  // namespace qsx::generic
