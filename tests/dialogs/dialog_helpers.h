// What the dialog tests do to a window as a user would (find a control, click, choose, tick a
// port) and the values they judge the recorded SETs by.
#pragma once

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QString>
#include <memory>
#include <string>
#include <vector>

#include "binding/list_view.h"
#include "device/port_selector.h"
#include "tests/dialogs/dialog_fixture.h"

namespace qsxtest {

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

inline std::vector<std::string> oidsOf(const RecordedSet& set) {
    std::vector<std::string> oids;
    for (const auto& vb : set)
        oids.push_back(vb.oid);
    return oids;
}

// The window of a dialog under test, shown, its first reads finished.
template <typename Dialog>
std::unique_ptr<Dialog> opened() {
    auto dialog = std::make_unique<Dialog>(nullptr);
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

// The check boxes of the port selector placed in the named host.
inline const std::vector<QCheckBox*>& portBoxes(QWidget& dialog, const char* host) {
    return child<QWidget>(dialog, host)->findChild<TStackingPortUitForm*>()->PortCheckBoxes();
}

inline void click(QWidget& dialog, const char* button) {
    child<QPushButton>(dialog, button)->click();
}

// The first row whose column holds the text (column 0: the caption).
inline int rowOf(qsx::binding::ListView* view, const QString& text, int column = 0) {
    for (int row = 0; row < view->RowCount(); ++row)
        if (view->Text(row, column) == text)
            return row;
    return -1;
}

// Chooses the entry with the text; "" chooses none.
inline void choose(QWidget& dialog, const char* combo, const char* text) {
    auto* box = child<QComboBox>(dialog, combo);
    box->setCurrentIndex(box->findText(text));
}

}  // namespace qsxtest
