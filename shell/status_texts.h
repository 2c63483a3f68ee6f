// The main window's hidden status texts: the RMON state, the STP version and the 802.1X system
// authentication control. Each has a binding of its own that reads one scalar synchronously and
// puts the value's option text into a hidden label, reporting on the window's report place.
#pragma once

#include <QLabel>
#include <QPointer>
#include <array>
#include <string>

#include "binding/request2controls.h"

class NxSNMPRequest2Edits;
class QWidget;

namespace qsx::shell {

enum class StatusText { RmonState, StpVersion, AuthenticationControl };

class StatusTexts {
public:
    // The labels become hidden children of labelParent; the bindings are made over owner.
    StatusTexts(QWidget* owner, QWidget* labelParent,
                const NxSNMPRequest2Controls::ReportPlace& reports);
    ~StatusTexts();
    StatusTexts(const StatusTexts&) = delete;
    StatusTexts& operator=(const StatusTexts&) = delete;

    // Reads the object again; raises the binding's failure. Returns the option text shown.
    std::string Refresh(StatusText which);
    std::string Text(StatusText which) const;

private:
    struct Slot {
        QPointer<QLabel> label;
        NxSNMPRequest2Edits* binding = nullptr;
        ~Slot();
    };
    std::array<Slot, 3> slots_;
};

}  // namespace qsx::shell
