#include "generic/msg_panel.h"

#include <QPlainTextEdit>
#include <QVBoxLayout>

#include "generic/main_window_state.h"

namespace qsx::generic {

TMsgPanel::TMsgPanel(QWidget* parent) : QWidget(parent), Memo(new QPlainTextEdit(this)) {
    setObjectName("MsgPanel");
    Memo->setObjectName("Memo");
    Memo->setReadOnly(true);
    // Reports are read and copied with the mouse; Tab stays with the controls.
    Memo->setFocusPolicy(Qt::ClickFocus);
    // The designed height holds two lines; a memo would ask for more by itself.
    Memo->setMinimumHeight(0);
    setMinimumHeight(Scaled(30));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(Memo);
}

int TMsgPanel::PanelHeight() const {
    return Scaled(50);
}

QSize TMsgPanel::sizeHint() const {
    return {Memo->sizeHint().width(), PanelHeight()};
}

}  // namespace qsx::generic
