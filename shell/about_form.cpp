/*
 * Builds the fixed-size About dialog from its generated form and shows the release version. A
 * filter on the OK button swaps in the build version when Shift+Alt+F3 is pressed while the button
 * has focus.
 */
#include "shell/about_form.h"

#include <QKeyEvent>

#include "generic/main_window_state.h"
#include "shell/module_icon.h"
#include "ui_about_form.h"

namespace qsx::shell {

TAboutForm::TAboutForm(QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                         Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      ui_(std::make_unique<Ui::TAboutForm>()) {
    ui_->setupUi(this);
    setWindowTitle(QStringLiteral("About QSX-5020 Module"));
    ui_->AboutLabel->setText(QStringLiteral("Karvel QSX-5020 Management Module"));
    ui_->VersionLabel->setText(QString::fromLatin1(ReleaseVersion()));
    // Whatever units the stack holds, the module shows the QSX-5020 picture.
    ui_->ProgramIcon->setPixmap(ModuleIcon(generic::Scaled(32)));
    ui_->ProgramIcon->setMinimumSize(generic::Scaled(32), generic::Scaled(32));
    connect(ui_->BT_Ok, &QPushButton::clicked, this, &QDialog::accept);
    ui_->BT_Ok->installEventFilter(this);
    // The dialog is fixed at the larger of its size hint and this scaled minimum.
    setMinimumSize(generic::Scaled(323), generic::Scaled(105));
    setFixedSize(sizeHint().expandedTo(minimumSize()));
}

TAboutForm::~TAboutForm() = default;

const char* TAboutForm::ReleaseVersion() {
    return "Release Version 1.00(Build 2006/09/28)";
}

const char* TAboutForm::BuildVersion() {
    return "Release Version 1.00Z13(Build 2006/09/28)";
}

bool TAboutForm::eventFilter(QObject* watched, QEvent* e) {
    if (watched == ui_->BT_Ok && e->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(e);
        // Only Shift and Alt are masked out, so an extra Ctrl still triggers the swap.
        const auto held = key->modifiers() & (Qt::ShiftModifier | Qt::AltModifier);
        if (key->key() == Qt::Key_F3 && held == (Qt::ShiftModifier | Qt::AltModifier)) {
            ui_->VersionLabel->setText(QString::fromLatin1(BuildVersion()));
            // The key is consumed, so the button never sees it.
            return true;
        }
    }
    // Every other event goes on to the dialog's normal handling.
    return QDialog::eventFilter(watched, e);
}

}  // namespace qsx::shell
