/*
 * Supplies the GUI side of write approval to snmp::SetWriteApproval. Before each write, approve
 * first lists what the write would cut off and asks about it, with No preset, and it stops at a
 * No. Only then, and only when confirmEach exists and returns true for this write, does it show
 * WriteConfirmDialog, and the write goes on only if the dialog is accepted. RemoveWriteApproval
 * clears both the callback and the flag it was installed with.
 */
#include "binding/write_approval.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "binding/list_view.h"
#include "binding/qt_text.h"
#include "platform/prompts.h"
#include "snmp/write_road.h"

namespace qsx::binding {

namespace {

constexpr char kCaption[] = "Confirm Write";

// The window the question belongs to: the dialog that writes.
QWidget* writingWindow() {
    // Prefers the active modal dialog, so the question stacks over the dialog that is writing.
    // Failing that it takes the active window, which may be null.
    if (QWidget* modal = QApplication::activeModalWidget())
        return modal;
    return QApplication::activeWindow();
}

bool approve(const snmp::ChangeRecord& write, const std::vector<std::string>& lockOuts,
             const std::function<bool()>& confirmEach) {
    QWidget* owner = writingWindow();
    // An empty lock-out list skips the first question entirely.
    if (!lockOuts.empty()) {
        std::string text;
        for (const std::string& consequence : lockOuts)
            text += consequence + "\n";
        text += "\nSend this write anyway?";
        if (!platform::Prompts::current().confirm(kCaption, text, owner,
                                                  platform::DefaultAnswer::No))
            return false;
    }
    // confirmEach is called again for every write, so a change to the setting takes effect at the
    // next write. An empty or false confirmEach approves the write without showing a dialog.
    if (!confirmEach || !confirmEach())
        return true;
    WriteConfirmDialog dialog(write, owner);
    return dialog.exec() == QDialog::Accepted;
}

}  // namespace

WriteConfirmDialog::WriteConfirmDialog(const snmp::ChangeRecord& write, QWidget* owner)
    : QDialog(owner) {
    setObjectName(QStringLiteral("WriteConfirmDialog"));
    setWindowTitle(QString::fromLatin1(kCaption));
    QString to = QStringOf(write.agent);
    // A port of 0 leaves only the agent in the text.
    if (write.port)
        to += QLatin1Char(':') + QString::number(write.port);
    lblWrite = new QLabel(this);
    lblWrite->setObjectName(QStringLiteral("lblWrite"));
    lblWrite->setWordWrap(true);
    lblWrite->setText(write.window.empty() ? QStringLiteral("Send this write to %1?").arg(to)
                                           : QStringLiteral("Send this write from \"%1\" to %2?")
                                                 .arg(QStringOf(write.window), to));

    lvWrite = new ListView(this);
    lvWrite->setObjectName(QStringLiteral("lvWrite"));
    lvWrite->SetReportStyle();
    for (const char* caption : {"Label", "Keys", "Before", "To send"})
        lvWrite->AddColumn(QString::fromLatin1(caption), -1);
    for (const snmp::WrittenValue& v : write.values)
        lvWrite->AddRow({QStringOf(v.label.empty() ? v.oid : v.label), QStringOf(v.keys),
                         QStringOf(v.before.Text()), QStringOf(v.sent.Text())});
    lvWrite->ShowAddedRows();

    auto* buttons = new QDialogButtonBox(this);
    btnSend = buttons->addButton(QStringLiteral("&Send"), QDialogButtonBox::AcceptRole);
    btnSend->setObjectName(QStringLiteral("btnSend"));
    btnCancel = buttons->addButton(QDialogButtonBox::Cancel);
    btnCancel->setObjectName(QStringLiteral("btnCancel"));
    // Send is the default button, so Enter sends the write. Tab moves from the list to Send and
    // then to Cancel.
    btnSend->setDefault(true);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lblWrite);
    layout->addWidget(lvWrite, 1);
    layout->addWidget(buttons);
    setTabOrder(lvWrite, btnSend);
    setTabOrder(btnSend, btnCancel);
    btnSend->setFocus();
    // Wide enough for the columns the values gave, as far as the screen lets it.
    int width = 0;
    for (int c = 0; c < lvWrite->ColumnCount(); ++c)
        width += lvWrite->columnWidth(c);
    // The 40 pixels allow for the frame and margins around the column widths. The dialog is never
    // made narrower than its size hint, and its height always comes from the hint.
    resize(std::max(width + 40, sizeHint().width()), sizeHint().height());
}

void InstallWriteApproval(std::function<bool()> confirmEach) {
    // The lambda holds its own copy of confirmEach, and the same function is also handed over as
    // the second argument.
    snmp::SetWriteApproval(
        [confirmEach](const snmp::ChangeRecord& write, const std::vector<std::string>& lockOuts) {
            return approve(write, lockOuts, confirmEach);
        },
        confirmEach);
}

void RemoveWriteApproval() {
    // Clearing both arguments undoes InstallWriteApproval.
    snmp::SetWriteApproval(nullptr, nullptr);
}

}  // namespace qsx::binding
