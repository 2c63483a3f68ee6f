// TMsgPanel: the message area at the bottom of a panel, a read-only memo that the binding
// writes its report lines into.
#pragma once

#include <QWidget>

class QPlainTextEdit;

namespace qsx::generic {

class TMsgPanel : public QWidget {
    Q_OBJECT

public:
    explicit TMsgPanel(QWidget* parent = nullptr);

    // The designed height.
    int PanelHeight() const;
    QSize sizeHint() const override;

    QPlainTextEdit* Memo;
};

}  // namespace qsx::generic
