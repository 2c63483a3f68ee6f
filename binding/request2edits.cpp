#include "binding/request2edits.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <algorithm>

#include "binding/display_format.h"
#include "binding/edit_group.h"
#include "binding/option_list_widgets.h"
#include "binding/qt_text.h"
#include "binding/radio_group.h"
#include "platform/prompts.h"
#include "snmp/catalogues.h"
#include "snmp/errors.h"
#include "snmp/option_list.h"
#include "snmp/raw_value.h"
#include "snmp/syntax.h"

using namespace qsx;

namespace {

[[noreturn]] void outOfList() {
    throw CommonException(12, CatalogueText(Catalogue::Common, 12));
}

bool isBooleanSyntax(uint32_t s) {
    return s == syn_boolean || s == syn_bool8 || s == syn_bool16;
}

// Bit b lies in octet b div 8, under the mask of bit 7 - b mod 8: bit 0 is the most
// significant bit of the first octet, as in BITS values and port lists.
size_t octetOf(int32_t bit) {
    return static_cast<size_t>(bit / 8);
}
unsigned char maskOf(int32_t bit) {
    return static_cast<unsigned char>(0x80u >> (bit % 8));
}

std::vector<int32_t> parseBits(const std::string& list) {
    std::vector<int32_t> bits;
    size_t p = 0;
    while (p <= list.size()) {
        size_t comma = list.find(',', p);
        std::string item =
            list.substr(p, comma == std::string::npos ? std::string::npos : comma - p);
        if (item.empty() || item.size() > 9 ||
            item.find_first_not_of("0123456789") != std::string::npos)
            RaiseLibraryError(errPartialIndexRange);
        bits.push_back(std::stoi(item));
        if (comma == std::string::npos)
            break;
        p = comma + 1;
    }
    return bits;
}

std::vector<QLineEdit*> editsOf(const NxControlBinding& b) {
    std::vector<QLineEdit*> edits;
    for (const auto& c : b.Controls)
        edits.push_back(qobject_cast<QLineEdit*>(c.data()));
    return edits;
}

}  // namespace

NxSNMPRequest2Edits::NxSNMPRequest2Edits(QWidget* owner)
    : NxSNMPRequest2Controls(owner), ConstraintManager(owner, true) {}

NxSNMPRequest2Edits::~NxSNMPRequest2Edits() {
    // The view outlives its binding in many windows: it gets its own handler back.
    if (TableView)
        TableView->SetSelectItemHandler(savedSelectHandler_);
}

NxSNMPVariable& NxSNMPRequest2Edits::Variable(int item) {
    if (item < 0 || item >= Request.varList.Count())
        outOfList();
    return Request.varList.Item(item);
}

void NxSNMPRequest2Edits::Record(NxControlBinding binding) {
    binding.ControlNumber = static_cast<int32_t>(binding.Controls.size());
    Bindings.push_back(std::move(binding));
}

// The option list of a choice control: the one given, or the variable's own when the bind
// covers the whole value.
const NxOptionList* NxSNMPRequest2Edits::ChoiceOptions(int item, int offset, uint32_t syntax,
                                                       const NxOptionList* options) {
    const NxSNMPVariable& v = Variable(item);
    if (!options && offset == 0 && syntax == v.syntax)
        options = v.options;
    if (!options)
        RaiseLibraryError(errNoOptionList);
    return options;
}

void NxSNMPRequest2Edits::BindControl(int item, QWidget* control) {
    Record({item, 0, Variable(item).syntax, nullptr, 0, {}, {control}});
}

void NxSNMPRequest2Edits::BindComboBox(int item, QComboBox* combo) {
    BindComboBox(item, 0, Variable(item).syntax, nullptr, combo);
}

void NxSNMPRequest2Edits::BindComboBox(int item, int offset, uint32_t syntax,
                                       const NxOptionList* options, QComboBox* combo) {
    const NxOptionList* list = ChoiceOptions(item, offset, syntax, options);
    combo->setEditable(false);
    FillItems(*list, *combo);
    // A prefix list leaves the rest of the value to a second control, which one combo box lacks.
    if (list->Kind == okPrefix)
        RaiseLibraryError(errNotEnoughControls);
    Record({item, offset, syntax, options, 0, {}, {combo}});
}

void NxSNMPRequest2Edits::BindRadioGroup(int item, RadioGroup* group, int) {
    const uint32_t syntax = Variable(item).syntax;
    const NxOptionList* list = ChoiceOptions(item, 0, syntax, nullptr);
    FillItems(*list, *group);
    if (list->Kind == okPrefix)
        RaiseLibraryError(errNotEnoughControls);
    Record({item, 0, syntax, nullptr, 0, {}, {group}});
}

void NxSNMPRequest2Edits::BindFormatted(int item, const std::string& format,
                                        const std::vector<QLineEdit*>& edits) {
    BindFormatted(item, 0, Variable(item).syntax, nullptr, format, edits);
}

void NxSNMPRequest2Edits::BindFormatted(int item, int offset, uint32_t syntax,
                                        const NxOptionList* options, const std::string& format,
                                        const std::vector<QLineEdit*>& edits) {
    Variable(item);
    const size_t count = static_cast<size_t>(FormatControlCount(format));
    if (edits.size() < count)
        RaiseLibraryError(errNotEnoughControls);
    std::vector<QLineEdit*> used(edits.begin(), edits.begin() + static_cast<long>(count));
    ConstraintManager.AttachFormat(format, used);
    NxControlBinding b{item, offset, syntax, options, 0, {}, {}};
    for (QLineEdit* e : used)
        b.Controls.emplace_back(e);
    Record(std::move(b));
}

void NxSNMPRequest2Edits::BindCheckBoxes(int item, const std::string& bitList,
                                         const std::vector<QCheckBox*>& boxes) {
    const uint32_t syntax = Variable(item).syntax;
    std::vector<int32_t> bits = parseBits(bitList);
    if (boxes.size() < bits.size())
        RaiseLibraryError(errNotEnoughControls);
    NxControlBinding b{item, 0, syntax, nullptr, 0, bits, {}};
    for (size_t i = 0; i < bits.size(); ++i)
        b.Controls.emplace_back(boxes[i]);
    Record(std::move(b));
}

void NxSNMPRequest2Edits::BindListView(ListView* view, bool disableUntilSelected) {
    view->SetReportStyle();
    savedSelectHandler_ = view->SelectItemHandler();
    view->SetSelectItemHandler([this](ListView* sender, int row, bool selected) {
        // A failure to show the row is the user's to read, not the event loop's to carry.
        try {
            ListItemSelected(sender, row, selected);
        } catch (const std::exception& e) {
            Prompts::current().message(PromptKind::Error, applicationCaption(), e.what());
        }
    });
    TableView = view;
    DisableUntilSelected = disableUntilSelected;
    BuildColumns();
}

void NxSNMPRequest2Edits::Unbind(int item) {
    auto it = std::remove_if(Bindings.begin(), Bindings.end(), [&](const NxControlBinding& b) {
        if (b.VarPosition != item)
            return false;
        for (const auto& c : b.Controls)
            if (auto* e = qobject_cast<QLineEdit*>(c.data()))
                ConstraintManager.Detach(e);
        return true;
    });
    Bindings.erase(it, Bindings.end());
}

void NxSNMPRequest2Edits::SetConstraintOwner(QWidget* window) {
    ConstraintManager.SetOwner(window);
}

void NxSNMPRequest2Edits::EnableControls(bool enable) {
    for (const auto& b : Bindings)
        for (const auto& c : b.Controls)
            if (c)
                c->setEnabled(enable);
}

void NxSNMPRequest2Edits::ShowValues(int item) {
    for (const auto& b : Bindings)
        if (item == -1 || b.VarPosition == item)
            ShowBinding(b);
}

void NxSNMPRequest2Edits::ShowBinding(const NxControlBinding& b) {
    const NxSNMPVariable& v = Variable(b.VarPosition);
    if (v.access & acc_invalid)
        return;
    std::string text = v.options ? v.options->TextToValue(v.value) : v.value;
    std::string raw = TextToRaw(text, v.syntax);
    const NxOptionList* options = b.Options;
    if (b.Offset != 0 || b.Syntax != v.syntax) {
        raw = ExtractPart(raw, b.Offset, b.Syntax);
        text = RawToText(raw, b.Syntax);
    } else if (!options) {
        options = v.options;
    }
    if (options)
        text = options->ValueToText(text);

    QWidget* first = b.Controls.empty() ? nullptr : b.Controls[0].data();
    if (!first)
        return;  // the window let go of its controls
    if (auto* label = qobject_cast<QLabel*>(first)) {
        label->setText(QStringOf(text));
    } else if (qobject_cast<QCheckBox*>(first) && !b.Bits.empty()) {
        for (size_t i = 0; i < b.Bits.size(); ++i) {
            const size_t octet = octetOf(b.Bits[i]);
            if (octet >= raw.size())
                RaiseLibraryError(errPartialIndexRange);
            if (auto* box = qobject_cast<QCheckBox*>(b.Controls[i].data()))
                box->setChecked(static_cast<unsigned char>(raw[octet]) & maskOf(b.Bits[i]));
        }
    } else if (auto* box = qobject_cast<QCheckBox*>(first)) {
        if (options) {
            int i = options->IndexOfText(text);
            if (i < 0)
                i = options->IndexOfValue(text);
            box->setChecked(i > 0);  // the first entry means unchecked, any later one checked
        } else if (isBooleanSyntax(b.Syntax)) {
            box->setChecked(text == "true");
        } else {
            RaiseLibraryError(errBadPartialSyntax);
        }
    } else if (auto* combo = qobject_cast<QComboBox*>(first)) {
        if (options)
            SelectIn(*options, *combo, text);
    } else if (auto* group = qobject_cast<RadioGroup*>(first)) {
        if (options)
            SelectIn(*options, *group, text);
    } else if (auto* edit = qobject_cast<QLineEdit*>(first)) {
        if (b.Controls.size() == 1)
            edit->setText(QStringOf(text));
        else
            ShowInEdits(editsOf(b), b.Syntax, text, raw);
    } else {
        RaiseLibraryError(errBadControlType);
    }
}

void NxSNMPRequest2Edits::TakeValues(int item) {
    NxSNMPVarList& list = Request.varList;
    for (int i = 0; i < list.Count(); ++i) {
        if (item != -1 && i != item)
            continue;
        NxSNMPVariable& v = list.Item(i);
        const bool writes = !(v.access & acc_invalid) &&
                            ((v.access & acc_writeonly) || (list.IsTable() && i < list.keyCount));
        if (!writes)
            continue;
        std::string raw =
            TextToRaw(v.options ? v.options->TextToValue(v.value) : v.value, v.syntax);
        bool applied = false, first = true;
        for (const auto& b : Bindings) {
            if (b.VarPosition != i)
                continue;
            // A display string is rebuilt from its bindings; other values keep unbound octets.
            if (first && v.syntax == syn_displaystr)
                raw.clear();
            first = false;
            const NxOptionList* options =
                b.Options ? b.Options
                          : (b.Offset == 0 && b.Syntax == v.syntax ? v.options : nullptr);
            std::string part;
            if (!TakePart(b, options, part))
                continue;
            const size_t offset = static_cast<size_t>(b.Offset);
            if (raw.size() < offset + part.size())
                raw.resize(offset + part.size(), '\0');
            raw.replace(offset, part.size(), part);
            applied = true;
        }
        if (!applied)
            continue;
        std::string text = RawToText(raw, v.syntax);
        v.value = v.options ? v.options->ValueToText(text) : text;
    }
}

bool NxSNMPRequest2Edits::TakePart(const NxControlBinding& b, const NxOptionList* options,
                                   std::string& part) {
    QWidget* first = b.Controls.empty() ? nullptr : b.Controls[0].data();
    std::string t;
    if (auto* label = qobject_cast<QLabel*>(first)) {
        t = BytesOf(label->text());
    } else if (qobject_cast<QCheckBox*>(first) && !b.Bits.empty()) {
        part.clear();
        for (size_t i = 0; i < b.Bits.size(); ++i) {
            const size_t octet = octetOf(b.Bits[i]);
            if (part.size() <= octet)
                part.resize(octet + 1, '\0');
            auto* box = qobject_cast<QCheckBox*>(b.Controls[i].data());
            unsigned char o = static_cast<unsigned char>(part[octet]);
            o = box && box->isChecked() ? (o | maskOf(b.Bits[i])) : (o & ~maskOf(b.Bits[i]));
            part[octet] = static_cast<char>(o);
        }
        return true;
    } else if (auto* box = qobject_cast<QCheckBox*>(first)) {
        if (options) {
            const int entry = box->isChecked() ? 1 : 0;
            if (entry >= options->Count())
                outOfList();
            t = options->TextToValue(options->Item(entry).text);
        } else if (isBooleanSyntax(b.Syntax)) {
            t = box->isChecked() ? "true" : "false";
        } else {
            RaiseLibraryError(errBadPartialSyntax);
        }
        part = TextToRaw(t, b.Syntax);
        return true;
    } else if (auto* combo = qobject_cast<QComboBox*>(first)) {
        t = BytesOf(combo->currentIndex() < 0 ? QString() : combo->currentText());
    } else if (auto* group = qobject_cast<RadioGroup*>(first)) {
        t = BytesOf(group->ItemText(group->ItemIndex()));
    } else if (auto* edit = qobject_cast<QLineEdit*>(first)) {
        t = b.Controls.size() == 1 ? BytesOf(edit->text()) : TextFromEdits(editsOf(b), b.Syntax);
    } else {
        return false;
    }
    if (options)
        t = options->TextToValue(t);
    part = TextToRaw(t, b.Syntax);
    return true;
}

void NxSNMPRequest2Edits::BuildColumns() {
    if (!TableView)
        return;
    const NxSNMPVarList& list = Request.varList;
    if (TableView->ColumnCount() >= list.HiddenColumnCount() + list.VisibleColumnCount())
        return;
    TableView->ClearColumns();
    for (int i = 0; i < list.Count(); ++i)
        if (list.IsHiddenColumn(i))
            TableView->AddColumn(QStringOf(list.Item(i).label), 0);
    for (int i = 0; i < list.Count(); ++i)
        if (list.IsVisibleColumn(i))
            TableView->AddColumn(QStringOf(list.Item(i).label), -1);
}

void NxSNMPRequest2Edits::AddRow() {
    if (!TableView)
        return;
    const NxSNMPVarList& list = Request.varList;
    QStringList texts;
    for (int i = 0; i < list.Count(); ++i)
        if (list.IsHiddenColumn(i))
            texts << QStringOf(list.Item(i).value);
    for (int i = 0; i < list.Count(); ++i)
        if (list.IsVisibleColumn(i))
            texts << QStringOf(list.Item(i).value);
    TableView->AddRow(texts);
}

void NxSNMPRequest2Edits::RowToVariables() {
    if (!TableView)
        return;
    const int row = TableView->SelectedRow();
    if (row < 0)
        return;
    NxSNMPVarList& list = Request.varList;
    // Variable k takes column k: dialogs mark items invalid between reading a table and
    // writing a row, and the row's texts must still reach the same items.
    for (int i = 0; i < list.Count(); ++i)
        if (list.IsHiddenColumn(i) || list.IsVisibleColumn(i))
            list.Item(i).value = BytesOf(TableView->Text(row, i));
}

void NxSNMPRequest2Edits::PrepareGet() {
    if (!TableView)
        return;
    BuildColumns();
    TableView->ClearRows();
}

void NxSNMPRequest2Edits::ShowResponse() {
    if (TableView) {
        AddRow();
        QCoreApplication::processEvents();  // a long walk keeps the window responsive
    } else {
        ShowValues(-1);
    }
}

void NxSNMPRequest2Edits::FinishGet() {
    if (TableView && DisableUntilSelected && Request.varList.itemType == MVT_FMV)
        EnableControls(false);
}

void NxSNMPRequest2Edits::CollectForSet() {
    NxSNMPVarList& list = Request.varList;
    for (int i = 0; i < list.Count(); ++i)
        list.Item(i).value.clear();
    RowToVariables();
    TakeValues(-1);
}

void NxSNMPRequest2Edits::ListItemSelected(ListView* sender, int row, bool selected) {
    if (savedSelectHandler_)
        savedSelectHandler_(sender, row, selected);
    if (!selected)
        return;
    if (DisableUntilSelected)
        EnableControls(true);
    RowToVariables();
    ShowValues(-1);
}
