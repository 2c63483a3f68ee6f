/*
 * Each constructor records the kind of sink it was given, and a null control or an empty function
 * gives None. Controls are held through a QPointer, so a destroyed widget makes the target false
 * instead of leaving it dangling. Show dispatches on the kind and casts the stored QObject back to
 * it.
 */
#include "binding/message_target.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QStatusBar>

#include "binding/qt_text.h"

namespace qsx::binding {

MessageTarget::MessageTarget(QPlainTextEdit* memo)
    : kind_(memo ? Kind::Memo : Kind::None), control_(memo) {}

MessageTarget::MessageTarget(QStatusBar* statusBar)
    : kind_(statusBar ? Kind::StatusBar : Kind::None), control_(statusBar) {}

MessageTarget::MessageTarget(QLabel* statusPanel)
    : kind_(statusPanel ? Kind::StatusPanel : Kind::None), control_(statusPanel) {
    // A report line is text, never markup.
    if (statusPanel)
        statusPanel->setTextFormat(Qt::PlainText);
}

// An empty function yields None, like a null control.
MessageTarget::MessageTarget(Place place)
    : kind_(place ? Kind::Place : Kind::None), place_(std::move(place)) {}

MessageTarget::operator bool() const {
    switch (kind_) {
        case Kind::None:
            return false;
        case Kind::Place:
            return static_cast<bool>(place_);
        default:
            // The QPointer becomes null once the control is destroyed.
            return !control_.isNull();
    }
}

void MessageTarget::Show(const std::string& line, bool failure) const {
    // A destroyed control or an empty place drops the line silently.
    if (!*this)
        return;
    switch (kind_) {
        case Kind::Memo:
            // The failure flag matters only to a report place; controls show the line alike either
            // way.
            static_cast<QPlainTextEdit*>(control_.data())->appendPlainText(QStringOf(line));
            break;
        case Kind::StatusBar:
            static_cast<QStatusBar*>(control_.data())->showMessage(QStringOf(line));
            break;
        case Kind::StatusPanel:
            static_cast<QLabel*>(control_.data())->setText(QStringOf(line));
            break;
        case Kind::Place:
            place_(line, failure);
            break;
        case Kind::None:
            break;
    }
}

}  // namespace qsx::binding
