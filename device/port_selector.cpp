/*
 * Builds the tabbed grid of numbered port check boxes that port-list dialogs embed. FillFromStack
 * drives it: AddUnitTab appends one hidden tab and its hidden boxes to two flat lists, then
 * ShowUnit reveals the tabs and boxes of the units present. FillFromStack gives every tab
 * kPortSelector.unitBoxes boxes, in unit order, so box (u - 1) × unitBoxes + k belongs to unit u;
 * ShowUnit depends on that order. readOnly_ is shared state: boxes created after SetReadOnly take
 * the setting when they are made.
 */
#include "device/port_selector.h"

#include <QCheckBox>
#include <QFile>
#include <QScrollArea>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>
#include <charconv>

#include "device/models.h"
#include "device/port_selector_geometry.h"
#include "generic/main_window_state.h"

using qsx::device::kPortSelector;
using qsx::generic::Scaled;

namespace {

// The number of unit tabs built in stacking mode. With 64 boxes per tab, the returned bit list
// runs from 0 to 767.
constexpr int kUnits = 12;
// The model text of a unit row with no unit present; such rows reveal no tab.
constexpr char kNoUnit[] = "NOT_EXIST";

// Builds the comma-separated positions 0..count-1. A count of 3 gives "0,1,2", and a count of 0 or
// less gives an empty string.
std::string bitList(int count) {
    std::string bits;
    for (int i = 0; i < count; ++i) {
        if (i)
            bits += ',';
        bits += std::to_string(i);
    }
    return bits;
}

// A read-only box ignores the mouse and drops out of the focus chain. Code can still tick it
// through setChecked, which is how a dialog fills it.
void makeReadOnly(QCheckBox* box, bool readOnly) {
    box->setAttribute(Qt::WA_TransparentForMouseEvents, readOnly);
    box->setFocusPolicy(readOnly ? Qt::NoFocus : Qt::StrongFocus);
}

}  // namespace

TStackingPortUitForm::TStackingPortUitForm(QWidget* owner) : QWidget(owner) {
    setWindowTitle("Form");
    UnitPageControl = new QTabWidget(this);
    UnitPageControl->setObjectName("UnitPageControl");
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(UnitPageControl);
}

TStackingPortUitForm::~TStackingPortUitForm() = default;

QSize TStackingPortUitForm::sizeHint() const {
    return {Scaled(kPortSelector.clientWidth), Scaled(kPortSelector.clientHeight)};
}

// Reuses the host's layout if it has one; otherwise the host gets a vertical layout with no
// margins.
void TStackingPortUitForm::PlaceIn(QWidget* host) {
    QLayout* layout = host->layout();
    if (!layout) {
        layout = new QVBoxLayout(host);
        layout->setContentsMargins(0, 0, 0, 0);
    }
    layout->addWidget(this);
    show();
}

// The firstPortIndex parameter is unused. The marker file overrides columns before the check, so
// it wins even over a bad value. For example, box i = 13 with 12 columns has caption "14": left =
// 1 × 8 × 5 + 20 = 60, top = 1 × 17 + 4 = 21, and width = 2 × 8 + 8 × 3 = 40, all then scaled.
void TStackingPortUitForm::AddUnitTab(const std::string& caption, int, int count, int columns) {
    const auto& g = kPortSelector;
    if (QFile::exists(g.markerFile))
        columns = g.fileColumns;
    if (columns < 1 || count < 0)
        return;
    auto* sheet = new QWidget;
    auto* sheetLayout = new QVBoxLayout(sheet);
    sheetLayout->setContentsMargins(0, 0, 0, 0);
    auto* scrollBox = new QScrollArea(sheet);
    scrollBox->setFrameShape(QFrame::NoFrame);
    sheetLayout->addWidget(scrollBox);

    auto* area = new QWidget;
    QFont font = area->font();
    font.setPixelSize(Scaled(g.fontPixels));
    area->setFont(font);
    int right = 0, bottom = 0;
    for (int i = 0; i < count; ++i) {
        const QString text = QString::number(i + 1);
        auto* box = new QCheckBox(text, area);
        const int left = (i % columns) * g.fontSize * g.columnPitch + g.leftMargin;
        const int width = static_cast<int>(text.size()) * g.fontSize + g.fontSize * g.widthPad;
        const int top = (i / columns) * g.boxHeight + g.topMargin;
        box->setGeometry(Scaled(left), Scaled(top), Scaled(width), Scaled(g.boxHeight));
        box->setVisible(false);
        makeReadOnly(box, readOnly_);
        // Tracks the farthest box edges so the inner area can be sized for the scroll box.
        right = std::max(right, box->geometry().right());
        bottom = std::max(bottom, box->geometry().bottom());
        boxes_.push_back(box);
    }
    // The area is one margin larger than the last box, so the last row and column are not flush
    // with the edge.
    area->resize(right + Scaled(g.leftMargin), bottom + Scaled(g.topMargin));
    scrollBox->setWidget(area);

    // The tab stays hidden until ShowUnit finds its unit present.
    const int index = UnitPageControl->addTab(sheet, QString::fromStdString(caption));
    UnitPageControl->setTabVisible(index, false);
    tabs_.push_back(sheet);
}

// The unit text must be a whole decimal number from 1 to the tab count. "3" passes; "3a", "0" and
// "13" (with twelve tabs) are ignored. Each call appends the model to the caption again.
void TStackingPortUitForm::ShowUnit(const std::string& unitText, const std::string& model, int,
                                    int portCount) {
    int unit = 0;
    const char* end = unitText.data() + unitText.size();
    auto [p, ec] = std::from_chars(unitText.data(), end, unit);
    if (ec != std::errc() || p != end || unit < 1 || unit > static_cast<int>(tabs_.size()))
        return;
    QWidget* tab = tabs_[static_cast<size_t>(unit - 1)];
    const int index = UnitPageControl->indexOf(tab);
    if (index < 0)
        return;
    UnitPageControl->setTabText(
        index, UnitPageControl->tabText(index) + " " + QString::fromStdString(model));
    // Stand-alone, the one sheet shows without its tab button.
    UnitPageControl->setTabBarAutoHide(!qsx::generic::AppState().stacking());
    UnitPageControl->setTabVisible(index, true);
    // The boxes for unit 3 with 64 per tab start at position 128. At most unitBoxes boxes are
    // revealed, and a short list is skipped by the size check.
    const int per = kPortSelector.unitBoxes;
    const size_t first = static_cast<size_t>((unit - 1) * per);
    for (int k = 0; k < std::min(portCount, per); ++k)
        if (first + static_cast<size_t>(k) < boxes_.size())
            boxes_[first + static_cast<size_t>(k)]->setVisible(true);
}

void TStackingPortUitForm::ClearAll() {
    for (QCheckBox* box : boxes_)
        box->setChecked(false);
}

void TStackingPortUitForm::SetReadOnly(bool readOnly) {
    readOnly_ = readOnly;
    for (QCheckBox* box : boxes_)
        makeReadOnly(box, readOnly);
}

// Only the pointers are dropped. The boxes and sheets stay children of their widgets and go when
// those do.
void TStackingPortUitForm::Release() {
    boxes_.clear();
    tabs_.clear();
}

// Stand-alone, one tab for the first model is shown. Stacking, all twelve tabs are built, and only
// the listed units are revealed. The unit list is read again only when it is empty and a reader is
// set. A thrown message goes to report, if one is given; otherwise it is dropped. The returned
// list covers every box, hidden ones included.
std::string TStackingPortUitForm::FillFromStack(
    const std::function<void(const std::string&)>& report) {
    auto& state = qsx::generic::AppState();
    const int per = kPortSelector.unitBoxes;
    if (!state.stacking()) {
        AddUnitTab("Unit1", 1, per, kPortSelector.columns);
        ShowUnit("1", qsx::device::kModelNames[0], 1,
                 qsx::device::PortsOfModel(qsx::device::kModelNames[0]));
        return bitList(per);
    }
    for (int n = 1; n <= kUnits; ++n)
        AddUnitTab("Unit" + std::to_string(n), (n - 1) * per + 1, per, kPortSelector.columns);
    if (state.units.empty() && state.rereadUnits) {
        try {
            state.rereadUnits();
        } catch (const std::exception& e) {
            if (report)
                report(e.what());
        }
    }
    for (const auto& row : state.units)
        if (row.model != kNoUnit)
            ShowUnit(std::to_string(row.unit), row.model, (row.unit - 1) * per + 1,
                     qsx::device::PortsOfModel(row.model));
    return bitList(kUnits * per);
}
