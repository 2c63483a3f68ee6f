/*
 * Adapters that move one bound part between Qt controls and raw octets: each kind of control has
 * one shared adapter object, which AdapterForControl picks by the widget's class, while the
 * edit-group and bit-box adapters, which span several controls, come from their own functions.
 * Every text-holding adapter inherits TextAdapter::Take, which reads the control's text, maps it
 * through the option list to a value, checks an IP address and converts it with TextToRaw; each
 * subclass only supplies TakeText, Show and Clear. Check boxes either stand for the first two
 * options or a boolean, or, as a group, for one bit each of the raw octets.
 */
#include "binding/control_adapter.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include "binding/edit_group.h"
#include "binding/option_list_widgets.h"
#include "binding/qt_text.h"
#include "binding/radio_group.h"
#include "snmp/catalogues.h"
#include "snmp/errors.h"
#include "snmp/option_list.h"
#include "snmp/raw_value.h"
#include "snmp/status_table.h"
#include "snmp/syntax.h"
#include "snmp/value_text.h"

namespace qsx::binding {

namespace {

// Raises entry 12 of the common catalogue, with code 12, when a choice control's state has no
// option to stand for it.
[[noreturn]] void outOfList() {
    throw snmp::CommonException(12, snmp::CatalogueText(snmp::Catalogue::Common, 12));
}

// The syntaxes a check box can show and take without an option list.
bool isBooleanSyntax(uint32_t s) {
    return s == syn_boolean || s == syn_bool8 || s == syn_bool16;
}

// Bit b lies in octet b div 8, under the mask of bit 7 - b mod 8: bit 0 is the most
// significant bit of the first octet, as in BITS values and port lists.
size_t octetOf(int32_t bit) {
    // For example bit 10 lies in octet 1 under mask 0x80 >> 2, that is 0x20.
    return static_cast<size_t>(bit / 8);
}
unsigned char maskOf(int32_t bit) {
    return static_cast<unsigned char>(0x80u >> (bit % 8));
}

template <typename W>
W* first(const NxControlBinding& b) {
    // Null when there are no controls, when the first one has been destroyed (its QPointer is
    // null), or when it is another class of widget.
    return b.Controls.empty() ? nullptr : qobject_cast<W*>(b.Controls[0].data());
}

// Controls that hold a text: what they show goes through the option list back to a value.
class TextAdapter : public NxControlAdapter {
public:
    // The option list is applied before the address check, so an option text standing for an
    // address is checked as its value; an empty text and "(NULL)" skip the check. The parsed
    // octets are thrown away: TextToRaw makes the raw form.
    bool Take(const NxControlBinding& b, const NxOptionList* options,
              std::string& raw) const override {
        std::string text;
        if (!TakeText(b, text))
            return false;
        if (options)
            text = options->TextToValue(text);
        // A whole address typed as one text is refused rather than cut to octets.
        if (b.Syntax == syn_ipaddress && !text.empty() && text != "(NULL)") {
            std::string octets;
            if (!snmp::ParseIpAddress(text, octets)) {
                // The invalid-address status is mapped to the message and code the exception
                // carries.
                const snmp::MappedStatus m = snmp::MapStatus(snmp::statusInvalidAddress);
                throw NxSNMPException(m.message, m.code);
            }
        }
        raw = snmp::TextToRaw(text, b.Syntax);
        return true;
    }

protected:
    // False when the control is gone, so that Take contributes nothing for it.
    virtual bool TakeText(const NxControlBinding& b, std::string& text) const = 0;
};

class LabelAdapter : public TextAdapter {
public:
    void Show(const NxControlBinding& b, const NxOptionList*, const std::string& text,
              const std::string&) const override {
        if (auto* label = first<QLabel>(b))
            label->setText(QStringOf(text));
    }
    void Clear(const NxControlBinding& b) const override {
        if (auto* label = first<QLabel>(b))
            label->clear();
    }

protected:
    bool TakeText(const NxControlBinding& b, std::string& text) const override {
        auto* label = first<QLabel>(b);
        if (!label)
            return false;
        text = BytesOf(label->text());
        return true;
    }
};

class EditAdapter : public TextAdapter {
public:
    void Show(const NxControlBinding& b, const NxOptionList*, const std::string& text,
              const std::string&) const override {
        if (auto* edit = first<QLineEdit>(b))
            edit->setText(QStringOf(text));
    }
    void Clear(const NxControlBinding& b) const override {
        if (auto* edit = first<QLineEdit>(b))
            edit->clear();
    }
    // A destroyed edit counts as not empty.
    bool IsEmpty(const NxControlBinding& b) const override {
        auto* edit = first<QLineEdit>(b);
        return edit && edit->text().isEmpty();
    }

protected:
    bool TakeText(const NxControlBinding& b, std::string& text) const override {
        auto* edit = first<QLineEdit>(b);
        if (!edit)
            return false;
        text = BytesOf(edit->text());
        return true;
    }
};

std::vector<QLineEdit*> editsOf(const NxControlBinding& b) {
    // One entry per control, null for a destroyed one or a widget that is not an edit, so that
    // each position still matches its field of the syntax.
    std::vector<QLineEdit*> edits;
    for (const auto& c : b.Controls)
        edits.push_back(qobject_cast<QLineEdit*>(c.data()));
    return edits;
}

// One value over several edits, a field of the syntax in each.
class EditGroup : public TextAdapter {
public:
    void Show(const NxControlBinding& b, const NxOptionList*, const std::string& text,
              const std::string& raw) const override {
        // All or nothing: if any edit is gone, none of them is filled. ShowInEdits gets both forms
        // of the value.
        const auto edits = editsOf(b);
        for (QLineEdit* e : edits)
            if (!e)
                return;  // the window let go of its edits
        ShowInEdits(edits, b.Syntax, text, raw);
    }
    void Clear(const NxControlBinding& b) const override {
        for (QLineEdit* e : editsOf(b))
            if (e)
                e->clear();
    }
    // True only when every edit still present is empty; a binding without controls counts as empty
    // too.
    bool IsEmpty(const NxControlBinding& b) const override {
        for (QLineEdit* e : editsOf(b))
            if (e && !e->text().isEmpty())
                return false;
        return true;
    }

protected:
    bool TakeText(const NxControlBinding& b, std::string& text) const override {
        // One missing edit means no value at all rather than one built from the remaining fields.
        const auto edits = editsOf(b);
        for (QLineEdit* e : edits)
            if (!e)
                return false;
        text = TextFromEdits(edits, b.Syntax);
        return true;
    }
};

// One check box: the first option means unchecked, any later one checked; without a list a
// boolean syntax.
class CheckBoxAdapter : public NxControlAdapter {
public:
    void Clear(const NxControlBinding& b) const override {
        if (auto* box = first<QCheckBox>(b))
            box->setChecked(false);
    }
    void Show(const NxControlBinding& b, const NxOptionList* options, const std::string& text,
              const std::string&) const override {
        auto* box = first<QCheckBox>(b);
        if (!box)
            return;
        if (options) {
            // The text is looked up first as an option's text, then as an option's value; index 0
            // and a miss (-1) both leave the box unchecked.
            int i = options->IndexOfText(text);
            if (i < 0)
                i = options->IndexOfValue(text);
            box->setChecked(i > 0);
        } else if (isBooleanSyntax(b.Syntax)) {
            box->setChecked(text == "true");
        } else {
            // Neither a list nor a boolean syntax: the part cannot be shown in a check box.
            snmp::RaiseLibraryError(snmp::errBadPartialSyntax);
        }
    }
    bool Take(const NxControlBinding& b, const NxOptionList* options,
              std::string& raw) const override {
        auto* box = first<QCheckBox>(b);
        if (!box)
            return false;
        std::string t;
        if (options) {
            // Checked picks option 1, unchecked option 0; a list with one entry refuses a checked
            // box, since entry 1 is not there.
            const int entry = box->isChecked() ? 1 : 0;
            if (entry >= options->Count())
                outOfList();
            // The option's text is turned back into its value before it is converted to octets.
            t = options->TextToValue(options->Item(entry).text);
        } else if (isBooleanSyntax(b.Syntax)) {
            t = box->isChecked() ? "true" : "false";
        } else {
            snmp::RaiseLibraryError(snmp::errBadPartialSyntax);
        }
        raw = snmp::TextToRaw(t, b.Syntax);
        return true;
    }
};

// One check box per bit position of the value.
class CheckBoxBits : public NxControlAdapter {
public:
    void Clear(const NxControlBinding& b) const override {
        for (const auto& control : b.Controls)
            if (auto* box = qobject_cast<QCheckBox*>(control.data()))
                box->setChecked(false);
    }
    void Show(const NxControlBinding& b, const NxOptionList*, const std::string&,
              const std::string& raw) const override {
        // Box i shows bit Bits[i]; a bit beyond the raw octets raises, e.g. bit 17 needs at least
        // three octets.
        for (size_t i = 0; i < b.Bits.size(); ++i) {
            const size_t octet = octetOf(b.Bits[i]);
            if (octet >= raw.size())
                snmp::RaiseLibraryError(snmp::errPartialIndexRange);
            if (auto* box = qobject_cast<QCheckBox*>(b.Controls[i].data()))
                box->setChecked(static_cast<unsigned char>(raw[octet]) & maskOf(b.Bits[i]));
        }
    }
    bool Take(const NxControlBinding& b, const NxOptionList*, std::string& raw) const override {
        // The raw form is built afresh: it grows with zero octets up to the octet of the highest
        // bit, and every bit not in Bits stays 0. For example Bits {0, 9}, both checked, give the
        // octets 0x80 0x40. A destroyed box clears its bit.
        raw.clear();
        for (size_t i = 0; i < b.Bits.size(); ++i) {
            const size_t octet = octetOf(b.Bits[i]);
            if (raw.size() <= octet)
                raw.resize(octet + 1, '\0');
            auto* box = qobject_cast<QCheckBox*>(b.Controls[i].data());
            unsigned char o = static_cast<unsigned char>(raw[octet]);
            o = box && box->isChecked() ? (o | maskOf(b.Bits[i])) : (o & ~maskOf(b.Bits[i]));
            raw[octet] = static_cast<char>(o);
        }
        return true;
    }
};

class ComboBoxAdapter : public TextAdapter {
public:
    void Show(const NxControlBinding& b, const NxOptionList* options, const std::string& text,
              const std::string&) const override {
        auto* combo = first<QComboBox>(b);
        // Without an option list nothing is selected, because SelectIn finds the entry through the
        // list.
        if (combo && options)
            SelectIn(*options, *combo, text);
    }
    void Clear(const NxControlBinding& b) const override {
        if (auto* combo = first<QComboBox>(b))
            combo->setCurrentIndex(-1);
    }
    bool IsEmpty(const NxControlBinding& b) const override {
        auto* combo = first<QComboBox>(b);
        return combo && combo->currentIndex() < 0;
    }

protected:
    bool TakeText(const NxControlBinding& b, std::string& text) const override {
        auto* combo = first<QComboBox>(b);
        if (!combo)
            return false;
        // No choice is no value: nothing is made up for it.
        if (combo->currentIndex() < 0)
            outOfList();
        // The entry's shown text; Take maps it through the option list back to a value.
        text = BytesOf(combo->currentText());
        return true;
    }
};

class RadioGroupAdapter : public TextAdapter {
public:
    void Show(const NxControlBinding& b, const NxOptionList* options, const std::string& text,
              const std::string&) const override {
        auto* group = first<RadioGroup>(b);
        if (group && options)
            SelectIn(*options, *group, text);
    }
    void Clear(const NxControlBinding& b) const override {
        if (auto* group = first<RadioGroup>(b))
            group->SetItemIndex(-1);
    }
    bool IsEmpty(const NxControlBinding& b) const override {
        auto* group = first<RadioGroup>(b);
        return group && group->ItemIndex() < 0;
    }

protected:
    bool TakeText(const NxControlBinding& b, std::string& text) const override {
        auto* group = first<RadioGroup>(b);
        if (!group)
            return false;
        text = BytesOf(group->ItemText(group->ItemIndex()));  // none chosen: out of the list
        return true;
    }
};

// One instance of each adapter, shared by every binding: they hold no state, so a binding keeps
// only a pointer to one of these.
const LabelAdapter kLabel;
const EditAdapter kEdit;
const EditGroup kEditGroup;
const CheckBoxAdapter kCheckBox;
const CheckBoxBits kCheckBoxBits;
const ComboBoxAdapter kComboBox;
const RadioGroupAdapter kRadioGroup;

}  // namespace

// A null control or a widget of another class gives null; edit groups and bit groups are never
// chosen here.
const NxControlAdapter* AdapterForControl(QWidget* control) {
    if (qobject_cast<QLabel*>(control))
        return &kLabel;
    if (qobject_cast<QLineEdit*>(control))
        return &kEdit;
    if (qobject_cast<QCheckBox*>(control))
        return &kCheckBox;
    if (qobject_cast<QComboBox*>(control))
        return &kComboBox;
    if (qobject_cast<RadioGroup*>(control))
        return &kRadioGroup;
    return nullptr;
}

const NxControlAdapter& EditGroupAdapter() {
    return kEditGroup;
}

const NxControlAdapter& CheckBoxBitsAdapter() {
    return kCheckBoxBits;
}

}  // namespace qsx::binding
