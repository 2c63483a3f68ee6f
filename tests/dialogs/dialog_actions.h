// What a test does with a dialog as its user would: open it and wait for its first reads, find
// its controls by name, click, choose, select a row; and the recorder's forms of the values it
// writes. The progress window a test installs records each wait instead of showing it.
#pragma once

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QString>
#include <memory>
#include <string>
#include <vector>

#include "binding/list_view.h"
#include "dialogs/pattern/progress.h"
#include "tests/dialogs/dialog_fixture.h"

namespace qsxtest::actions {

// The window of a dialog under test, shown, its first reads finished.
template <typename Dialog>
std::unique_ptr<Dialog> opened() {
    auto dialog = std::make_unique<Dialog>(nullptr);
    dialog->finishCreation();
    dialog->show();
    EXPECT_TRUE(waitUntil([&] { return !dialog->anyBusy(); }));
    return dialog;
}

template <typename W>
W* child(QWidget& dialog, const char* name) {
    W* w = dialog.findChild<W*>(name);
    EXPECT_NE(w, nullptr) << name;
    return w;
}

inline void click(QWidget& dialog, const char* button) {
    child<QPushButton>(dialog, button)->click();
}

inline void type(QWidget& dialog, const char* edit, const QString& text) {
    child<QLineEdit>(dialog, edit)->setText(text);
}

// Chooses the entry with the text; "" chooses none.
inline void choose(QWidget& dialog, const char* combo, const QString& text) {
    auto* box = child<QComboBox>(dialog, combo);
    box->setCurrentIndex(box->findText(text));
}

// Selects the first row whose column holds the text (column 0: the caption); false when no row
// does.
inline bool selectRow(QWidget& dialog, const char* view, const QString& text, int column = 0) {
    auto* list = child<qsx::binding::ListView>(dialog, view);
    for (int row = 0; row < list->RowCount(); ++row)
        if (list->Text(row, column) == text) {
            list->SelectRow(row);
            return true;
        }
    return false;
}

// The recorder's form of an octet string: two upper-case hex digits an octet.
inline std::string hexOf(const std::string& text) {
    static const char digits[] = "0123456789ABCDEF";
    std::string hex;
    for (unsigned char c : text) {
        hex += digits[c >> 4];
        hex += digits[c & 15];
    }
    return hex;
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

}  // namespace qsxtest::actions
