// Where a window shows the lines of its bindings and its own failures: a memo appends each
// line, a status bar shows it as its simple text, a label plays the status bar's first panel,
// and a report place takes the line and whether it tells of a failure (the main window's status
// panel, reached through its state). A binding and the dialog that owns it share one such value.
#pragma once

#include <QPointer>
#include <functional>
#include <string>

class QLabel;
class QObject;
class QPlainTextEdit;
class QStatusBar;

namespace qsx::binding {

class MessageTarget {
public:
    using Place = std::function<void(const std::string& line, bool failure)>;

    MessageTarget() = default;
    MessageTarget(QPlainTextEdit* memo);
    MessageTarget(QStatusBar* statusBar);
    MessageTarget(QLabel* statusPanel);
    MessageTarget(Place place);

    // Whether a line would be seen anywhere (the control still exists).
    explicit operator bool() const;
    void Show(const std::string& line, bool failure) const;

private:
    enum class Kind { None, Memo, StatusBar, StatusPanel, Place };

    Kind kind_ = Kind::None;
    QPointer<QObject> control_;
    Place place_;
};

}  // namespace qsx::binding
