// Driving a dedicated dialog as a user would in the tests: open it, find its controls by the
// names its form gives them, type, click, choose, select a row, tick a port, act in the modal
// sub-dialog a click opens; and the recorder's forms of the values a dialog writes. The
// progress window a test installs records each wait instead of showing it.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QString>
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
    dialog->finishCreation();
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

inline void type(QWidget& window, const char* edit, const QString& text) {
    child<QLineEdit>(window, edit)->setText(text);
}

// Chooses the entry with the text; "" chooses none.
inline void choose(QWidget& window, const char* combo, const QString& text) {
    auto* box = child<QComboBox>(window, combo);
    box->setCurrentIndex(box->findText(text));
    EXPECT_EQ(box->currentText(), text) << combo;
}

// The first row whose column holds the text (column 0: the caption); -1 for none.
inline int rowOf(qsx::binding::ListView* view, const QString& text, int column = 0) {
    for (int row = 0; row < view->RowCount(); ++row)
        if (view->Text(row, column) == text)
            return row;
    return -1;
}

// Selects the first row of the named list whose column holds the text; false when none does.
inline bool selectRow(QWidget& window, const char* view, const QString& text, int column = 0) {
    auto* list = child<qsx::binding::ListView>(window, view);
    const int row = rowOf(list, text, column);
    if (row >= 0)
        list->SelectRow(row);
    return row >= 0;
}

// The check boxes of the port selector placed in the named host.
inline const std::vector<QCheckBox*>& portBoxes(QWidget& window, const char* host) {
    return child<QWidget>(window, host)->findChild<TStackingPortUitForm*>()->PortCheckBoxes();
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

// Records each wait a dialog would show ("caption|prompt|ticks") and returns at once.
class RecordingProgress : public qsx::dialogs::ProgressWindow {
public:
    RecordingProgress() { install(this); }
    ~RecordingProgress() override { install(nullptr); }
    void run(QWidget*, const std::string& caption, const std::string& prompt, int ticks) override {
        runs.push_back(caption + "|" + prompt + "|" + std::to_string(ticks));
    }
    std::vector<std::string> runs;
};

// The recorder's form of an octet string: two upper-case hex digits an octet.
inline std::string hexOf(const std::string& octets) {
    static const char digits[] = "0123456789ABCDEF";
    std::string hex;
    for (unsigned char c : octets) {
        hex += digits[c >> 4];
        hex += digits[c & 15];
    }
    return hex;
}

// A 96-octet port list in the recorder's hex with the given port indices.
inline std::string portList(const std::vector<int>& ports) {
    std::string octets(96, '\0');
    for (int p : ports)
        octets[static_cast<size_t>(p - 1) / 8] |= static_cast<char>(0x80 >> ((p - 1) % 8));
    return hexOf(octets);
}

// A string index as it stands in an instance: its length, then its characters.
inline std::string indexOf(const std::string& text) {
    std::string arcs = std::to_string(text.size());
    for (unsigned char c : text)
        arcs += "." + std::to_string(c);
    return arcs;
}

inline std::vector<std::string> oidsOf(const RecordedSet& set) {
    std::vector<std::string> oids;
    for (const auto& vb : set)
        oids.push_back(vb.oid);
    return oids;
}

}  // namespace qsxtest
