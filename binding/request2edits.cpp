/*
 * Binds items of the request's variable list, or byte ranges of their values, to dialog controls
 * and to at most one table view, and moves values both ways. Each bind call checks the item, picks
 * a control adapter and records a binding; ShowValues and TakeValues then pass every value through
 * the variable's option list, the raw bytes of its syntax and the binding's own part and list.
 * With a table, the get cycle overrides build columns before reading, add one row per response and
 * replace or keep rows at the end. Selecting a row copies its texts into the variables and on into
 * the controls.
 */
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

using namespace qsx::binding;

namespace {

// Raises the common exception with its catalogue text for an item index outside the variable list.
[[noreturn]] void outOfList() {
    throw qsx::snmp::CommonException(12,
                                     qsx::snmp::CatalogueText(qsx::snmp::Catalogue::Common, 12));
}

// Splits a comma-separated list of decimal bit numbers, so "0,3" gives {0, 3}.
std::vector<int32_t> parseBits(const std::string& list) {
    std::vector<int32_t> bits;
    size_t p = 0;
    while (p <= list.size()) {
        size_t comma = list.find(',', p);
        std::string item =
            list.substr(p, comma == std::string::npos ? std::string::npos : comma - p);
        // An empty item, which covers an empty list and a trailing comma, anything other than
        // digits, or more than nine digits raises the library error. The digit limit keeps
        // std::stoi below its overflow.
        if (item.empty() || item.size() > 9 ||
            item.find_first_not_of("0123456789") != std::string::npos)
            qsx::snmp::RaiseLibraryError(qsx::snmp::errPartialIndexRange);
        bits.push_back(std::stoi(item));
        if (comma == std::string::npos)
            break;
        p = comma + 1;
    }
    return bits;
}

}  // namespace

NxSNMPRequest2Edits::NxSNMPRequest2Edits(QWidget* owner)
    : NxSNMPRequest2Controls(owner), ConstraintManager(owner, true) {}

// The auto-refresh lambda captures this, so it is disconnected before the view can fire it again.
NxSNMPRequest2Edits::~NxSNMPRequest2Edits() {
    // The view outlives its binding in many windows: it gets its own handler back.
    QObject::disconnect(autoRefresh_);
    if (TableView)
        TableView->SetSelectItemHandler(savedSelectHandler_);
}

NxSNMPVariable& NxSNMPRequest2Edits::Variable(int item) {
    // Every bind and show path checks the index here and throws rather than reaching past the
    // list.
    if (item < 0 || item >= Request.varList.Count())
        outOfList();
    return Request.varList.Item(item);
}

void NxSNMPRequest2Edits::Record(NxControlBinding binding) {
    // The control number is the binding's control count, taken before the move.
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
    // Neither a given list nor the variable's own: for example a combo box at offset 2 without a
    // list raises even when the variable has options.
    if (!options)
        qsx::snmp::RaiseLibraryError(qsx::snmp::errNoOptionList);
    return options;
}

void NxSNMPRequest2Edits::BindControl(int item, QWidget* control) {
    const uint32_t syntax = Variable(item).syntax;
    const NxControlAdapter* adapter = AdapterForControl(control);
    // AdapterForControl returns null for a widget kind it does not handle.
    if (!adapter)
        qsx::snmp::RaiseLibraryError(qsx::snmp::errBadControlType);
    // A label shows an agent's text as it is, never as markup.
    if (auto* label = qobject_cast<QLabel*>(control))
        label->setTextFormat(Qt::PlainText);
    Record({item, 0, syntax, nullptr, 0, {}, {control}, adapter});
}

void NxSNMPRequest2Edits::BindWith(int item, const NxControlAdapter& adapter,
                                   const std::vector<QWidget*>& controls, int offset,
                                   uint32_t syntax, const NxOptionList* options) {
    // A zero syntax means the variable's own. Only the adapter's address is kept, so the adapter
    // must outlive the binding.
    NxControlBinding b{item, offset,  syntax ? syntax : Variable(item).syntax, options, 0, {},
                       {},   &adapter};
    for (QWidget* c : controls)
        b.Controls.emplace_back(c);
    Record(std::move(b));
}

void NxSNMPRequest2Edits::BindComboBox(int item, QComboBox* combo) {
    // Offset 0 with the variable's syntax and no list lets ChoiceOptions fall back on the
    // variable's option list.
    BindComboBox(item, 0, Variable(item).syntax, nullptr, combo);
}

void NxSNMPRequest2Edits::BindComboBox(int item, int offset, uint32_t syntax,
                                       const NxOptionList* options, QComboBox* combo) {
    const NxOptionList* list = ChoiceOptions(item, offset, syntax, options);
    // A prefix list leaves the rest of the value to a second control, which one combo box lacks.
    if (list->Kind == okPrefix)
        qsx::snmp::RaiseLibraryError(qsx::snmp::errNotEnoughControls);
    // Not editable, so the user can pick only from the filled option texts.
    combo->setEditable(false);
    FillItems(*list, *combo);
    // The binding keeps the options as given, possibly null. OptionsOf resolves them later by the
    // same rule ChoiceOptions applied.
    Record({item, offset, syntax, options, 0, {}, {combo}, AdapterForControl(combo)});
}

// The third argument is ignored. The group always covers the whole value with the variable's list.
void NxSNMPRequest2Edits::BindRadioGroup(int item, RadioGroup* group, int) {
    const uint32_t syntax = Variable(item).syntax;
    const NxOptionList* list = ChoiceOptions(item, 0, syntax, nullptr);
    if (list->Kind == okPrefix)
        qsx::snmp::RaiseLibraryError(qsx::snmp::errNotEnoughControls);
    FillItems(*list, *group);
    Record({item, 0, syntax, nullptr, 0, {}, {group}, AdapterForControl(group)});
}

void NxSNMPRequest2Edits::BindFormatted(int item, const std::string& format,
                                        const std::vector<QLineEdit*>& edits) {
    BindFormatted(item, 0, Variable(item).syntax, nullptr, format, edits);
}

void NxSNMPRequest2Edits::BindFormatted(int item, int offset, uint32_t syntax,
                                        const NxOptionList* options, const std::string& format,
                                        const std::vector<QLineEdit*>& edits) {
    // Called only for its range check. The returned variable is not needed.
    Variable(item);
    const size_t count = static_cast<size_t>(FormatControlCount(format));
    if (edits.size() < count)
        qsx::snmp::RaiseLibraryError(qsx::snmp::errNotEnoughControls);
    // Only as many edits as the format has conversions are guarded and bound. Any extra edits are
    // left alone.
    std::vector<QLineEdit*> used(edits.begin(), edits.begin() + static_cast<long>(count));
    ConstraintManager.AttachFormat(format, used);
    NxControlBinding b{item, offset, syntax, options, 0, {}, {}, nullptr};
    // A single edit is shown by its own control adapter. Several edits share the edit-group
    // adapter, which splits the value across them.
    b.Adapter = count == 1 ? AdapterForControl(used[0]) : &EditGroupAdapter();
    for (QLineEdit* e : used)
        b.Controls.emplace_back(e);
    Record(std::move(b));
}

void NxSNMPRequest2Edits::BindCheckBoxes(int item, const std::string& bitList,
                                         const std::vector<QCheckBox*>& boxes) {
    const uint32_t syntax = Variable(item).syntax;
    std::vector<int32_t> bits = parseBits(bitList);
    if (boxes.size() < bits.size())
        qsx::snmp::RaiseLibraryError(qsx::snmp::errNotEnoughControls);
    // The bit list is stored in the binding. Box i stands for bits[i], and any boxes beyond the
    // list stay unbound.
    NxControlBinding b{item, 0, syntax, nullptr, 0, bits, {}, &CheckBoxBitsAdapter()};
    for (size_t i = 0; i < bits.size(); ++i)
        b.Controls.emplace_back(boxes[i]);
    Record(std::move(b));
}

void NxSNMPRequest2Edits::BindListView(ListView* view, bool disableUntilSelected) {
    view->SetReportStyle();
    // Bound again: the view's own handler is the one saved the first time; another view gets
    // its handler back.
    if (TableView != view) {
        if (TableView)
            TableView->SetSelectItemHandler(savedSelectHandler_);
        savedSelectHandler_ = view->SelectItemHandler();
    }
    // The binding's handler replaces the view's own. ListItemSelected calls the saved one first,
    // so the view's behaviour is kept.
    view->SetSelectItemHandler([this](ListView* sender, int row, bool selected) {
        // A failure to show the row is the user's to read, not the event loop's to carry.
        try {
            ListItemSelected(sender, row, selected);
        } catch (const std::exception& e) {
            qsx::platform::Prompts::current().message(qsx::platform::PromptKind::Error,
                                                      qsx::platform::applicationCaption(), e.what(),
                                                      Owner);
        }
    });
    TableView = view;
    DisableUntilSelected = disableUntilSelected;
    BuildColumns();
    // A table that only shows values may follow them on its own.
    const NxSNMPVarList& list = Request.varList;
    bool writes = false;
    // True once any valid item is writable. Key items of a table do not count here.
    for (int i = 0; i < list.Count(); ++i)
        writes = writes ||
                 ((list.Item(i).access & acc_writeonly) && !(list.Item(i).access & acc_invalid));
    // For example, a list with one write-only item offers auto-refresh only when AutoRefreshAlways
    // is set.
    view->SetAutoRefreshOffered(AutoRefreshAlways || !writes);
    // Drops the connection of an earlier bind, so a rebind never runs two refreshes per tick.
    QObject::disconnect(autoRefresh_);
    // The view is the connection's context, so the connection ends with the view.
    autoRefresh_ = QObject::connect(view, &ListView::AutoRefreshDue, view, [this] {
        try {
            ReadKeepingRows();
        } catch (const std::exception& e) {
            // Reported instead of thrown, because nothing above the signal would catch it.
            Report(e.what());
        }
    });
}

void NxSNMPRequest2Edits::Unbind(int item) {
    // Removes every binding of the item. Its line edits are also released from the constraint
    // manager, which holds them by pointer.
    auto it = std::remove_if(Bindings.begin(), Bindings.end(), [&](const NxControlBinding& b) {
        if (b.VarPosition != item)
            return false;
        for (const auto& c : b.Controls)
            if (auto* e = qobject_cast<QLineEdit*>(c.data()))
                ConstraintManager.Unguard(e);
        return true;
    });
    Bindings.erase(it, Bindings.end());
}

void NxSNMPRequest2Edits::SetConstraintOwner(QWidget* window) {
    ConstraintManager.SetOwner(window);
}

void NxSNMPRequest2Edits::EnableControls(bool enable) {
    // Null controls are skipped.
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

// Same rule as ChoiceOptions, but a binding with no list here gets null instead of an error.
const NxOptionList* NxSNMPRequest2Edits::OptionsOf(const NxControlBinding& b) const {
    if (b.Options)
        return b.Options;
    const NxSNMPVariable& v = Request.varList.Item(b.VarPosition);
    return b.Offset == 0 && b.Syntax == v.syntax ? v.options : nullptr;
}

void NxSNMPRequest2Edits::ShowBinding(const NxControlBinding& b) {
    const NxSNMPVariable& v = Variable(b.VarPosition);
    // An item marked invalid leaves its controls as they were.
    if (v.access & acc_invalid)
        return;
    // The variable's list first maps a display text to its value; the syntax then gives the bytes.
    std::string text = v.options ? v.options->TextToValue(v.value) : v.value;
    std::string raw = qsx::snmp::TextToRaw(text, v.syntax);
    // A part of the value is cut from the raw bytes at its offset and read back as text in the
    // binding's syntax.
    if (b.Offset != 0 || b.Syntax != v.syntax) {
        raw = qsx::snmp::ExtractPart(raw, b.Offset, b.Syntax);
        text = qsx::snmp::RawToText(raw, b.Syntax);
    }
    const NxOptionList* options = OptionsOf(b);
    if (options)
        text = options->ValueToText(text);
    b.Adapter->Show(b, options, text, raw);
}

// Returns false for an unbound item. It returns true only when the item has bindings and every one
// of them reports empty.
bool NxSNMPRequest2Edits::IsEmpty(int item) const {
    bool bound = false;
    for (const auto& b : Bindings)
        if (b.VarPosition == item) {
            bound = true;
            if (!b.Adapter->IsEmpty(b))
                return false;
        }
    return bound;
}

int NxSNMPRequest2Edits::ItemOfControl(const QWidget* control) const {
    if (!control)
        return -1;
    // When a control appears in several bindings, the first binding's item is returned.
    for (const NxControlBinding& b : Bindings)
        for (const auto& c : b.Controls)
            if (c.data() == control)
                return b.VarPosition;
    return -1;
}

void NxSNMPRequest2Edits::ClearControls(const std::vector<int>& items) {
    for (const NxControlBinding& b : Bindings)
        if (items.empty() || std::find(items.begin(), items.end(), b.VarPosition) != items.end())
            b.Adapter->Clear(b);
}

void NxSNMPRequest2Edits::TakeValues(int item) {
    NxSNMPVarList& list = Request.varList;
    for (int i = 0; i < list.Count(); ++i) {
        if (item != -1 && i != item)
            continue;
        NxSNMPVariable& v = list.Item(i);
        // Only valid items that are write-only or are key items of a table take values. Other
        // items keep their current values.
        const bool writes = !(v.access & acc_invalid) &&
                            ((v.access & acc_writeonly) || (list.IsTable() && i < list.keyCount));
        if (!writes)
            continue;
        // Starts from the variable's current bytes, so octets outside every binding keep their
        // contents.
        std::string raw =
            qsx::snmp::TextToRaw(v.options ? v.options->TextToValue(v.value) : v.value, v.syntax);
        bool applied = false, first = true;
        for (const auto& b : Bindings) {
            if (b.VarPosition != i)
                continue;
            // A display string is rebuilt from its bindings; other values keep unbound octets.
            if (first && v.syntax == syn_displaystr)
                raw.clear();
            first = false;
            std::string part;
            // An adapter that has nothing to give returns false, and that binding changes nothing.
            if (!b.Adapter->Take(b, OptionsOf(b), part))
                continue;
            const size_t offset = static_cast<size_t>(b.Offset);
            // Pads with zero bytes: for example, 2 bytes of raw with a 2-byte part at offset 4
            // grow to 6 bytes, with zeros at 2 and 3.
            if (raw.size() < offset + part.size())
                raw.resize(offset + part.size(), '\0');
            raw.replace(offset, part.size(), part);
            applied = true;
        }
        // No binding gave a part, so the value is left unchanged, even for a display string whose
        // bytes were cleared.
        if (!applied)
            continue;
        std::string text = qsx::snmp::RawToText(raw, v.syntax);
        // Converted back to text, then through the variable's option list into the form the list
        // stores.
        v.value = v.options ? v.options->ValueToText(text) : text;
    }
}

namespace {

// How a column shows and orders the values of the item.
ColumnKind kindOf(const NxSNMPVariable& v) {
    // The conventions are checked before the option list and syntax, so they win over both.
    if (v.reserved1 == kPortListConvention)
        return ColumnKind::PortList;
    if (v.reserved1 == kBridgeIdConvention)
        return ColumnKind::BridgeId;
    if (v.options)
        return ColumnKind::Text;  // option texts, and numbers the list does not name
    switch (v.syntax) {
        case syn_integer:
        case syn_counter:
        case syn_guage:
        case syn_counter64:
        case syn_uinteger:
        case syn_double:
        case syn_int8:
        case syn_uint8:
        case syn_int16:
        case syn_uint16:
            return ColumnKind::Number;
        case syn_ipaddress:
        case syn_objectid:
            return ColumnKind::Address;
        case syn_timeticks:
            return ColumnKind::TimeTicks;
        case syn_bitstr:
        case syn_octetstr:
        case syn_opaque:
        case syn_macaddress:
        case syn_ipv6address:
            return ColumnKind::Hex;
        default:
            return ColumnKind::Text;
    }
}

}  // namespace

// Hidden columns (zero wide) come first, then the shown ones; each item keeps the column it
// gets here for the rows to come, whatever access changes the dialog makes meanwhile.
void NxSNMPRequest2Edits::BuildColumns() {
    if (!TableView)
        return;
    const NxSNMPVarList& list = Request.varList;
    // Columns are rebuilt only when the view has fewer than the list needs. Otherwise the existing
    // columns are kept and only remapped.
    const bool build =
        TableView->ColumnCount() < list.HiddenColumnCount() + list.VisibleColumnCount();
    // Stops early when the columns are there and the mapping already covers every item.
    if (!build && columnOfItem_.size() == static_cast<size_t>(list.Count()))
        return;
    if (build)
        TableView->ClearColumns();
    // For example, item 0 hidden, items 1 and 2 shown and item 3 neither give columns 0, 1, 2 and
    // -1.
    columnOfItem_.assign(static_cast<size_t>(list.Count()), -1);
    int column = 0;
    for (bool hidden : {true, false})
        for (int i = 0; i < list.Count(); ++i)
            if (hidden ? list.IsHiddenColumn(i) : list.IsVisibleColumn(i)) {
                if (build) {
                    TableView->AddColumn(QStringOf(list.Item(i).label), hidden ? 0 : -1);
                    TableView->SetColumnKind(column, kindOf(list.Item(i)));
                }
                columnOfItem_[static_cast<size_t>(i)] = column++;
            }
    // A refresh finds the selected row again by its keys.
    std::vector<int> keys;
    // Only key items that received a column become key columns.
    for (int i = 0; list.IsTable() && i < list.keyCount && i < list.Count(); ++i)
        if (columnOfItem_[static_cast<size_t>(i)] >= 0)
            keys.push_back(columnOfItem_[static_cast<size_t>(i)]);
    TableView->SetKeyColumns(keys);
}

int NxSNMPRequest2Edits::ColumnOf(int item) const {
    return item >= 0 && static_cast<size_t>(item) < columnOfItem_.size()
               ? columnOfItem_[static_cast<size_t>(item)]
               : -1;
}

std::string NxSNMPRequest2Edits::RowName(int row) const {
    // Returns an empty name without a view or for a negative row.
    if (!TableView || row < 0)
        return {};
    const NxSNMPVarList& list = Request.varList;
    QStringList parts;
    // With keys "Port" and "VLAN", the name reads "Port: 3, VLAN: 10".
    const int keys = list.IsTable() ? std::min(list.keyCount, list.Count()) : 0;
    for (int i = 0; i < keys; ++i) {
        const int column = ColumnOf(i);
        if (column >= 0)
            parts << QStringOf(list.Item(i).label).trimmed() + ": " +
                         TableView->ShownText(row, column);
    }
    // A table without keys is named by its first shown column.
    for (int c = 0; parts.isEmpty() && c < TableView->ColumnCount(); ++c)
        if (TableView->IsColumnShown(c))
            parts << TableView->Caption(c).trimmed() + ": " + TableView->ShownText(row, c);
    return BytesOf(parts.join(", "));
}

void NxSNMPRequest2Edits::AddRow() {
    if (!TableView)
        return;
    // The get that reads the rows has built the columns; a row only checks they are there.
    if (columnOfItem_.size() != static_cast<size_t>(Request.varList.Count()))
        BuildColumns();
    const NxSNMPVarList& list = Request.varList;
    QStringList texts;
    texts.reserve(list.Count());
    for (int i = 0; i < list.Count(); ++i) {
        const int column = columnOfItem_[static_cast<size_t>(i)];
        if (column < 0)
            continue;
        // Pads the row so each mapped column has a slot. Columns without an item stay empty.
        while (texts.size() <= column)
            texts << QString();
        texts[column] = QStringOf(list.Item(i).value);
    }
    TableView->AddRow(texts);
}

void NxSNMPRequest2Edits::RowToVariables() {
    if (!TableView)
        return;
    const int row = TableView->SelectedRow();
    if (row < 0)
        return;
    NxSNMPVarList& list = Request.varList;
    // Each item takes the column it was given when the columns were built: dialogs mark items
    // invalid between reading a table and writing a row, and the row's texts must still reach
    // the same items.
    for (int i = 0; i < list.Count(); ++i) {
        const size_t k = static_cast<size_t>(i);
        // Items without a column keep their values. Nothing changes when no row is selected.
        if (k < columnOfItem_.size() && columnOfItem_[k] >= 0)
            list.Item(i).value = BytesOf(TableView->Text(row, columnOfItem_[k]));
    }
}

void NxSNMPRequest2Edits::ReadKeepingRows() {
    // A get already in progress is not overlapped.
    if (Busy)
        return;
    // Read by PrepareGet inside Get to start a replace rather than clear the rows.
    keepRows_ = true;
    try {
        Get();
    } catch (...) {
        keepRows_ = false;
        if (TableView)
            TableView->AbandonReplace();
        throw;
    }
    keepRows_ = false;
}

void NxSNMPRequest2Edits::PrepareGet() {
    if (!TableView)
        return;
    // Columns exist before the first response adds its row.
    BuildColumns();
    if (keepRows_)
        TableView->BeginReplace();
    else
        TableView->ClearRows();
}

void NxSNMPRequest2Edits::ShowResponse() {
    // A walk keeps the window responsive by itself: the event loop runs between its rows.
    if (TableView) {
        // Called once per response, so a table walk adds one row each time.
        AddRow();
    } else {
        ShowValues(-1);
    }
}

void NxSNMPRequest2Edits::FinishGet() {
    // A walk stopped before its end keeps the rows it would have replaced.
    if (TableView && Request.alive)
        TableView->CommitReplace();
    else if (TableView)
        TableView->AbandonReplace(false);
    // Shown in both cases, after the commit or abandon decides which rows remain.
    if (TableView)
        TableView->ShowAddedRows();
    // After the get, the controls stay disabled until the user selects a row.
    if (TableView && DisableUntilSelected && Request.varList.itemType == MVT_FMV &&
        TableView->SelectedRow() < 0)
        EnableControls(false);
}

void NxSNMPRequest2Edits::ReportGetError(const NxSNMPError& result) {
    // Abandoned before the base class reports the error, so a failed get does not leave a pending
    // replace.
    if (TableView)
        TableView->AbandonReplace();
    NxSNMPRequest2Controls::ReportGetError(result);
}

void NxSNMPRequest2Edits::CollectForSet() {
    NxSNMPVarList& list = Request.varList;
    // Cleared first, so items with neither a column nor a taking binding go out empty.
    for (int i = 0; i < list.Count(); ++i)
        list.Item(i).value.clear();
    // Row texts go in first; TakeValues then overwrites writable items from the controls, so the
    // controls win.
    RowToVariables();
    TakeValues(-1);
}

void NxSNMPRequest2Edits::ListItemSelected(ListView* sender, int row, bool selected) {
    if (savedSelectHandler_)
        savedSelectHandler_(sender, row, selected);
    // A deselection runs only the saved handler.
    if (!selected)
        return;
    if (DisableUntilSelected)
        EnableControls(true);
    RowToVariables();
    ShowValues(-1);
}
