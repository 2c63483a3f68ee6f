/*
 * Edits route redistribution rows below the list, with each column bound to a combo or to the
 * metric edit. The chosen protocol pair drives applyTypeRule, which enables only the types that
 * pair allows and shows the metric range. Ten radio buttons mirror the hidden type combo in both
 * directions, and validate checks the key and the metric bound before the base validation runs.
 */
#include "dialogs/l3/route_redistribut_form.h"

#include <QButtonGroup>
#include <QPushButton>
#include <QRadioButton>
#include <functional>

#include "binding/request2edits.h"
#include "catalog/option_lists.h"
#include "dialogs/l3/l3_variables.h"
#include "dialogs/pattern/row_status.h"
#include "ui_route_redistribut_form.h"

using namespace qsx::dialogs;
using namespace qsx::dialogs::l3;

namespace {

constexpr char kRip[] = "rip";
constexpr char kOspf[] = "ospf";
// Bounds checked in validate for rip and ospf destinations; applyTypeRule's label shows the same
// ranges.
constexpr long long kRipMetricMax = 16;
constexpr long long kOspfMetricMax = 16777214;

// The type buttons in the order of the type values 1 to 10.
enum TypeButton { kOther, kAll, kType1, kType2 };

}  // namespace

TRouteRedistributForm::TRouteRedistributForm(QWidget* parent)
    : InlineTableDialog(parent), ui(std::make_unique<Ui::TRouteRedistributForm>()) {
    ui->setupUi(this);
    setMessageTarget(ui->Memo1);
    failureStyle = FailureStyle::Report;
    setupTable(ui->ListView1, Redistribution);
    table->BindComboBox(kRedistSource, ui->CB_SourceProtocol);
    table->BindComboBox(kRedistDest, ui->CB_DestinationProtocol);
    table->BindComboBox(kRedistType, ui->CB_Type);
    table->BindFormatted(kRedistMetric, "%i{l8}", {ui->ED_Metric});
    table->BindComboBox(kRedistStatus, ui->CB_RowStatus);
    form.status = ui->CB_RowStatus;
    form.statusList = &qsx::catalog::RS;

    // Button ids run from 0 to 9 in the order of the type list, so an id doubles as the type
    // combo's index; for example, rbType1 gets id 2, which matches kType1.
    types = new QButtonGroup(this);
    int value = 0;
    for (QRadioButton* b :
         {ui->rbOther, ui->rbAll, ui->rbType1, ui->rbType2, ui->rbInternal, ui->rbExternal,
          ui->rbInterE1, ui->rbInterE2, ui->rbExtType1, ui->rbExtType2})
        types->addButton(b, value++);
    // A click on type n chooses the nth entry of the type list; a row shows its type.
    connect(types, &QButtonGroup::idClicked, ui->CB_Type, &QComboBox::setCurrentIndex);
    // A row with no type leaves the combo at -1, which showType turns into no checked button.
    connect(ui->CB_Type, &QComboBox::currentIndexChanged, this, [this] { showType(); });
    for (QComboBox* protocol : {ui->CB_SourceProtocol, ui->CB_DestinationProtocol})
        connect(protocol, &QComboBox::currentIndexChanged, this, [this] { applyTypeRule(); });
    resetForm();
    readTable();
}

TRouteRedistributForm::~TRouteRedistributForm() = default;

// For index -1 no button has that id, so every button is cleared. An exclusive group will not
// uncheck its checked button, so exclusivity is switched off around the loop and then back on.
void TRouteRedistributForm::showType() {
    const int type = ui->CB_Type->currentIndex();
    if (QAbstractButton* b = types->button(type)) {
        b->setChecked(true);
        return;
    }
    types->setExclusive(false);
    for (QAbstractButton* b : types->buttons())
        b->setChecked(false);
    types->setExclusive(true);
}

// Worked cases, with ids as in TypeButton. Ospf to rip enables every button except type-1 and
// type-2. Static or local to rip enables only all. Any source to ospf enables only type-1 and
// type-2.
void TRouteRedistributForm::applyTypeRule() {
    const QString source = ui->CB_SourceProtocol->currentText();
    const QString destination = ui->CB_DestinationProtocol->currentText();
    std::function<bool(int)> allowed;
    if (destination == kRip && source == kOspf)
        allowed = [](int type) { return type != kType1 && type != kType2; };
    else if (destination == kRip && (source == "static" || source == "local"))
        allowed = [](int type) { return type == kAll; };
    else if (destination == kOspf)
        allowed = [](int type) { return type == kType1 || type == kType2; };
    else
        return;  // any other pair leaves the buttons and the bounds as they are
    // Reached only for a rip or ospf destination, so the label shows one of the two bounds
    // validate enforces.
    ui->LB_MetricRange->setText(destination == kRip ? "[0..16]" : "[0..16777214]");
    for (QAbstractButton* b : types->buttons())
        b->setEnabled(allowed(types->id(b)));
}

// A protocol is part of a row's key: a selected row keeps its pair.
void TRouteRedistributForm::dialogButtons() {
    const bool row = selectedRow() >= 0;
    ui->CB_SourceProtocol->setEnabled(!row);
    ui->CB_DestinationProtocol->setEnabled(!row);
}

// Checks run in this order: key on add, metric present, metric numeric, metric in range. An empty
// metric is refused silently, with only the focus moving. Destinations other than rip and ospf get
// no range check: a metric of 20 fails for rip but passes for other.
bool TRouteRedistributForm::validate(Action action) {
    // The protocols are the row's key: without them a new row would have none.
    if (action == Action::Add && (ui->CB_SourceProtocol->currentIndex() < 0 ||
                                  ui->CB_DestinationProtocol->currentIndex() < 0))
        return refuse("Please choose Source Protocol and Destination Protocol",
                      ui->CB_SourceProtocol->currentIndex() < 0 ? ui->CB_SourceProtocol
                                                                : ui->CB_DestinationProtocol);
    const QString text = ui->ED_Metric->text();
    if (text.isEmpty()) {
        ui->ED_Metric->setFocus();
        return false;
    }
    bool number = false;
    const long long metric = text.toLongLong(&number);
    if (!number) {
        // The message goes where the dialog shows its failures, and nothing is sent.
        showFailure(table, "'" + text.toStdString() + "' is not a valid integer value");
        ui->ED_Metric->setFocus();
        return false;
    }
    const QString destination = ui->CB_DestinationProtocol->currentText();
    if (destination == kRip && (metric < 0 || metric > kRipMetricMax))
        return refuse("Metric out of Bound [0..16]", ui->ED_Metric);
    if (destination == kOspf && (metric < 0 || metric > kOspfMetricMax))
        return refuse("Metric out of Bound [0..16777214]", ui->ED_Metric);
    if (action == Action::Add)
        SelectCreate(qsx::catalog::RS, *ui->CB_RowStatus);
    return InlineTableDialog::validate(action);
}

// Without a type chosen the switch keeps its own.
void TRouteRedistributForm::leaveOut(Action, AccessGuard& access) {
    // The action is ignored, so this applies to adds and changes alike.
    if (ui->CB_Type->currentIndex() < 0)
        access.Exclude(kRedistType);
}
