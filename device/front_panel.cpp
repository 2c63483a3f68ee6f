/*
 * A FrontPanel builds its port buttons and two hidden labels in the constructor; Initialise then
 * runs a synchronous combo-port probe before building the LED binding, because the probe's fibre
 * flags decide which host of each combo pair gets LEDs. StartPolling begins the LED polls, and
 * PollDone counts each result, showing the grey no-answer overlay on a timeout and hiding it on
 * the next success. Close stops polling and releases both bindings; the destructor calls it as
 * well. The front picture is cached in a pixmap and drawn again only when the size or pixel ratio
 * changes.
 */
#include "device/front_panel.h"

#include <QLabel>
#include <QPainter>

#include "binding/request2edits.h"
#include "binding/request2leds.h"
#include "catalog/led_color_maps.h"
#include "catalog/port_popup.h"
#include "catalog/stack_tables.h"
#include "device/front_picture.h"
#include "device/led_host_panel.h"
#include "device/models.h"
#include "device/port_button.h"
#include "generic/main_window_state.h"
#include "snmp/errors.h"
#include "snmp/status_table.h"

namespace qsx::device {

namespace {

constexpr int kPollInterval = 300;  // hundredths of a second: every 3 seconds
constexpr unsigned kLedTimeout = 300;
// LEDs of a unit that does not answer: neither lit nor dark, for nothing is known of them.
constexpr uint32_t kNoAnswerColour = 0x808080;

}  // namespace

FrontPanel::FrontPanel(int modelIndex, int unit, QWidget* parent)
    : QWidget(parent), model_(PanelModelOf(modelIndex)), unit_(unit) {
    setObjectName(QString::fromLatin1(model_.className));
    setAttribute(Qt::WA_OpaquePaintEvent);
    resize(generic::Scaled(model_.width), generic::Scaled(model_.height));
    for (const PortButtonPlace& place : ButtonPlaces(model_))
        buttons_.push_back(new PortButton(place, PortIndex(unit_, place.port), this));
    // This hidden label exists only as the control the combo probe's binding writes the
    // link-status text into.
    comboLinkStatus_ = new QLabel(this);
    comboLinkStatus_->setObjectName(QStringLiteral("ST_ComboPortLinkStatus"));
    comboLinkStatus_->hide();
    noAnswer_ = new QLabel(this);
    noAnswer_->setObjectName(QStringLiteral("ST_NoAnswer"));
    noAnswer_->setTextFormat(Qt::PlainText);
    noAnswer_->setAlignment(Qt::AlignCenter);
    // The overlay lets mouse clicks through, so the port buttons under it stay usable while it is
    // shown.
    noAnswer_->setAttribute(Qt::WA_TransparentForMouseEvents);
    noAnswer_->setStyleSheet(QStringLiteral(
        "QLabel { background: rgba(32, 32, 32, 210); color: white; border-radius: 3px; }"));
    noAnswer_->hide();
}

FrontPanel::~FrontPanel() {
    Close();
}

void FrontPanel::Close() {
    // Close can run twice, once from the owner and again from the destructor; the null check skips
    // Stop when Initialise never created the LED binding.
    if (leds_)
        leds_->Stop();
    NxSNMPRequest2Controls::Close(leds_);
    NxSNMPRequest2Controls::Close(combo_);
}

// A combo port whose fibre side reads "link-pass" shows its LED there; any failure shows all
// four on their copper side.
void FrontPanel::DetectComboPorts() {
    combo_ = new NxSNMPRequest2Edits(this);
    combo_->Asynchronous = NxCycleMode::Synchronous;
    // The bare column OID is saved below so each port's key replaces the previous suffix instead
    // of being appended to it.
    combo_->Request.varList = NxSNMPVarList(catalog::PortLinkStatus, MVT_SV, 0);
    combo_->BindControl(0, comboLinkStatus_);
    const std::string column = combo_->Request.varList.Item(0).oid;
    try {
        // At most four combo ports are probed, the size of fibre_; any further combos in the model
        // keep their copper side.
        for (size_t i = 0; i < model_.comboLeds.size() && i < fibre_.size(); ++i) {
            const int port = PortIndex(unit_, model_.comboLeds[i].port);
            // For stack port 45 this asks for the column with ".45.2" appended, the fibre side of
            // that port.
            combo_->Request.varList.Item(0).oid = column + "." + catalog::PortKey(port, 2);
            combo_->Get();
            fibre_[i] = comboLinkStatus_->text() == QLatin1String("link-pass");
        }
    } catch (const std::exception&) {
        fibre_.fill(false);
    }
}

LedHostPanel* FrontPanel::AddHost(const LedHost& host) {
    const QRect geometry(generic::Scaled(host.place.x), generic::Scaled(host.place.y),
                         generic::Scaled(host.place.width), generic::Scaled(host.place.height));
    auto* panel = new LedHostPanel(QString::fromLatin1(host.name), geometry, this);
    hosts_.push_back(panel);
    return panel;
}

void FrontPanel::PlaceLeds(LedHostPanel* panel, const LedHost& host,
                           const NxSNMPLedColorMapList& map) {
    leds_->CreateLeds(0, host.octets, map, panel, generic::Scaled(host.left),
                      generic::Scaled(host.gap), NxShapeKind::Rectangle,
                      generic::Scaled(host.ledSize), generic::Scaled(host.ledSize));
}

void FrontPanel::Initialise(bool stacking) {
    DetectComboPorts();

    leds_ = new NxSNMPRequest2Leds(this);
    NxSNMPVarList& list = leds_->Request.varList;
    list =
        NxSNMPVarList(stacking ? catalog::StackLedStatus : catalog::StandaloneLedStatus, MVT_SV, 0);
    // The switch serves unit u's LED string at u − 1, a stand-alone unit's at 0.
    list.AppendInstance(std::to_string(unit_ - 1));
    list.displayName = " Led Status";
    leds_->Request.timeout = kLedTimeout;
    leds_->SetLayout(2, model_.ledBoundary);
    for (const LedHost& host : model_.systemLeds)
        PlaceLeds(AddHost(host), host, catalog::SystemLedColours);
    for (const LedHost& host : model_.portLeds)
        PlaceLeds(AddHost(host), host, catalog::PortLedColours);
    for (size_t i = 0; i < model_.comboLeds.size(); ++i) {
        const ComboLed& c = model_.comboLeds[i];
        LedHostPanel* copper = AddHost(c.copper);
        LedHostPanel* fibre = AddHost(c.fibre);
        // A combo beyond the four flags is treated as copper.
        const bool onFibre = i < fibre_.size() && fibre_[i];
        PlaceLeds(onFibre ? fibre : copper, onFibre ? c.fibre : c.copper, catalog::PortLedColours);
        (onFibre ? copper : fibre)->SetBlack(true);
    }
    leds_->SetMessageTarget(generic::MainWindowReports());
    leds_->OnGetDone = NxBindingClosure(
        this, [this](NxSNMPRequest2Controls*, const NxSNMPError& result) { PollDone(result); });
}

void FrontPanel::PollDone(const NxSNMPError& result) {
    if (result.code == 0) {
        ++ledResults_;
        lastAnswer_ = QDateTime::currentDateTime();
        noAnswer_->hide();
        emit ledsShown();
        return;
    }
    ++ledFailures_;
    // Failures other than a timeout are counted but leave the LEDs and the overlay as they were.
    if (result.code == snmp::MapStatus(snmp::statusTimeout).code)
        ShowNoAnswer();
}

bool FrontPanel::NoAnswer() const {
    return !noAnswer_->isHidden();
}

// A switch that does not answer may be gone, or may not take the community it is asked with:
// a v1 or v2c agent drops a request with a wrong one without a word.
void FrontPanel::ShowNoAnswer() {
    leds_->ShowAll(kNoAnswerColour);
    QString text = QStringLiteral("No answer from the switch since %1")
                       .arg(QString::fromStdString(snmp::ReportTime(
                           static_cast<std::time_t>(lastAnswer_.toSecsSinceEpoch()))));
    if (leds_->Request.security.version != version3)
        text += QStringLiteral("\nA wrong community name gets no answer either.");
    noAnswer_->setText(text);
    noAnswer_->adjustSize();
    // The label's own size plus a margin, then centred on the panel, so the text never touches the
    // overlay's edge.
    const QSize size = noAnswer_->sizeHint() + QSize(generic::Scaled(16), generic::Scaled(8));
    noAnswer_->setGeometry((width() - size.width()) / 2, (height() - size.height()) / 2,
                           size.width(), size.height());
    noAnswer_->raise();
    noAnswer_->show();
}

void FrontPanel::StartPolling() {
    if (!leds_)
        return;
    // Set before the first poll, so an overlay shown before any answer names the time polling
    // began.
    lastAnswer_ = QDateTime::currentDateTime();
    try {
        leds_->Start(kPollInterval);
    } catch (const std::exception& e) {
        // A failure to start is reported through the binding, not thrown out of the caller.
        leds_->Report(e.what());
    }
}

void FrontPanel::paintEvent(QPaintEvent*) {
    // The front is drawn once per size; LEDs and jacks paint themselves above it.
    if (picture_.size() != size() * devicePixelRatio()) {
        picture_ = QPixmap(size() * devicePixelRatio());
        picture_.setDevicePixelRatio(devicePixelRatio());
        QPainter p(&picture_);
        // The picture is drawn in the model's unscaled coordinates, then stretched to the panel's
        // current size.
        p.scale(static_cast<qreal>(width()) / model_.width,
                static_cast<qreal>(height()) / model_.height);
        PaintFront(p, model_, unit_);
    }
    QPainter p(this);
    p.drawPixmap(0, 0, picture_);
}

}  // namespace qsx::device
