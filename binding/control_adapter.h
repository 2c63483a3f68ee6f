// How one kind of control shows a bound value and gives it back. The binding chooses the
// adapter once, when a control is bound; a new kind of control (the port selector, a LED)
// brings one adapter of its own.
#pragma once

#include <QPointer>
#include <QWidget>
#include <cstdint>
#include <string>
#include <vector>

class NxOptionList;
class NxControlAdapter;

// One bind: a variable's value, or the part at Offset of its raw form in Syntax, shown in and
// taken from its controls.
struct NxControlBinding {
    int32_t VarPosition = 0;
    int32_t Offset = 0;
    uint32_t Syntax = 0;
    const NxOptionList* Options = nullptr;  // the bind's own list; none: the variable's
    int32_t ControlNumber = 0;
    std::vector<int32_t> Bits;  // bit positions of a check-box group, one per box
    std::vector<QPointer<QWidget>> Controls;
    const NxControlAdapter* Adapter = nullptr;
};

class NxControlAdapter {
public:
    virtual ~NxControlAdapter() = default;
    // Puts the part into the controls: its display text (the option text where a list
    // applies) and its raw octets.
    virtual void Show(const NxControlBinding& b, const NxOptionList* options,
                      const std::string& text, const std::string& raw) const = 0;
    // The part the controls hold, as raw octets; false when they contribute nothing.
    virtual bool Take(const NxControlBinding& b, const NxOptionList* options,
                      std::string& raw) const = 0;
    // Whether the controls hold no value at all (an empty edit, a choice with no selection).
    virtual bool IsEmpty(const NxControlBinding&) const { return false; }
    // Empties the controls: no text, no choice, no box ticked.
    virtual void Clear(const NxControlBinding& b) const = 0;
};

namespace qsx::binding {

// The adapters of the controls the binding knows; null for another kind of widget.
const NxControlAdapter* AdapterForControl(QWidget* control);
const NxControlAdapter& EditGroupAdapter();
const NxControlAdapter& CheckBoxBitsAdapter();

}  // namespace qsx::binding
