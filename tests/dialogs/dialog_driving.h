// Driving a dedicated dialog as a user would in the tests: open it, find its controls by the
// names its form gives them, click, choose a row, and act in the modal sub-dialog a click opens.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QPushButton>
#include <QTimer>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "binding/list_view.h"
#include "device/port_selector.h"
#include "dialogs/pattern/progress.h"
#include "tests/dialogs/dialog_fixture.h"

namespace qsxtest {

// The dialog, shown, its first reads finished.
template <typename Dialog>
std::unique_ptr<Dialog> opened() {
    auto dialog = std::make_unique<Dialog>(nullptr);
    dialog->show();
    EXPECT_TRUE(waitUntil([&] { return !dialog->anyBusy(); }));
    return dialog;
}

template <typename W>
W* child(QWidget& window, const char* name) {
    W* w = window.findChild<W*>(name);
    EXPECT_NE(w, nullptr) << name;
    return w;
}

inline void click(QWidget& window, const char* button) {
    // The window's own button, not one of a sub-dialog's.
    for (QPushButton* b : window.findChildren<QPushButton*>(button))
        if (b->window() == &window) {
            b->click();
            return;
        }
    ADD_FAILURE() << "no button " << button;
}

// The first row whose column holds the text (column 0: the caption); -1 for none.
inline int rowOf(qsx::binding::ListView* view, const QString& text, int column = 0) {
    for (int row = 0; row < view->RowCount(); ++row)
        if (view->Text(row, column) == text)
            return row;
    return -1;
}

inline void choose(QWidget& window, const char* combo, const QString& text) {
    auto* box = child<QComboBox>(window, combo);
    box->setCurrentIndex(box->findText(text));
}

// Runs the action on the next modal window of the class once it shows, and closes the window
// afterwards if the action left it open (a refused input keeps it).
template <typename Window>
void onNextModal(std::function<void(Window&)> action, int tries = 500) {
    QTimer::singleShot(10, [action = std::move(action), tries] {
        auto* window = qobject_cast<Window*>(QApplication::activeModalWidget());
        if (!window) {
            if (tries > 0)
                onNextModal<Window>(action, tries - 1);
            return;
        }
        action(*window);
        if (window->isVisible())
            window->reject();
    });
}

// The check boxes of the port selector placed in the named host.
inline const std::vector<QCheckBox*>& portBoxes(QWidget& window, const char* host) {
    return child<QWidget>(window, host)->findChild<TStackingPortUitForm*>()->PortCheckBoxes();
}

// Records the progress windows a dialog runs instead of showing them.
class RecordingProgress : public qsx::dialogs::ProgressWindow {
public:
    RecordingProgress() { install(this); }
    ~RecordingProgress() override { install(nullptr); }
    void run(QWidget*, const std::string& caption, const std::string& prompt, int ticks) override {
        runs.push_back(caption + "|" + prompt + "|" + std::to_string(ticks));
    }
    std::vector<std::string> runs;
};

// A port list of 96 octets in the recorder's hex, with the given port indices.
inline std::string portList(const std::vector<int>& ports) {
    std::string hex;
    for (int octet = 0; octet < 96; ++octet) {
        int bits = 0;
        for (int p : ports)
            if ((p - 1) / 8 == octet)
                bits |= 0x80 >> ((p - 1) % 8);
        static const char digits[] = "0123456789ABCDEF";
        hex += digits[bits >> 4];
        hex += digits[bits & 15];
    }
    return hex;
}

}  // namespace qsxtest
