/*
 * Shows the state of a device as LED shapes painted from octets of polled values. Each LED records
 * its item, octet index, colour map and shape; a poll timer calls Get, and each response evaluates
 * every LED and repaints it. A blink timer repaints at a fixed rate and alternates flashing LEDs.
 * The pacer singleton is told when a poll is sent, answered or fails, and is removed before the
 * object goes away.
 */
#include "binding/request2leds.h"

#include <QTimer>
#include <sstream>
#include <stdexcept>

#include "binding/led_pacer.h"
#include "snmp/errors.h"
#include "snmp/option_list.h"
#include "snmp/raw_value.h"

using namespace qsx::snmp;

namespace {

constexpr int kBlinkIntervalMs = 60;

}  // namespace

NxSNMPRequest2Leds::NxSNMPRequest2Leds(QWidget* owner) : NxSNMPRequest2Controls(owner) {
    // The polls make room for the dialogs' reads.
    Request.background = true;
    // Both timers are parented to the owner.
    PollTimer = new QTimer(owner);
    QObject::connect(PollTimer, &QTimer::timeout, PollTimer, [this] { Poll(); });
    BlinkTimer = new QTimer(owner);
    BlinkTimer->setInterval(kBlinkIntervalMs);
    QObject::connect(BlinkTimer, &QTimer::timeout, BlinkTimer, [this] { PaintLeds(); });
    // Blinking runs from construction, before any poll.
    BlinkTimer->start();
}

NxSNMPRequest2Leds::~NxSNMPRequest2Leds() {
    // The timers' lambdas capture this, so they are deleted here rather than left to the owner.
    qsx::binding::LedPacer::instance().Remove(this);
    Stop();
    // If the owner has already destroyed a timer and the pointer reads null, the delete does
    // nothing.
    delete PollTimer.data();
    delete BlinkTimer.data();
}

void NxSNMPRequest2Leds::AddLed(int varPosition, int octetIndex, const NxSNMPLedColorMapList& map,
                                NxLedShape* shape) {
    NxLedRecord led;
    led.VarPosition = varPosition;
    led.OctetIndex = octetIndex;
    // Only the map's address is kept, so the map must outlive the LED. A new LED shows the off
    // colour before any poll.
    led.ColourMap = &map;
    led.LedShape = shape;
    led.Colour = map.OffColour;
    Paint(led, led.Colour);
    Leds.push_back(led);
}

void NxSNMPRequest2Leds::CreateLeds(int varPosition, const std::string& octets,
                                    const NxSNMPLedColorMapList& map, QWidget* panel, int left,
                                    int gap, NxShapeKind kind, int width, int height) {
    std::istringstream list(octets);
    std::string number;
    for (int k = 0; std::getline(list, number, ','); ++k) {
        auto* shape = new NxLedShape(kind, panel);
        // LEDs are laid left to right: with left 10, gap 2 and width 8 they sit at x 10, 20 and
        // 30.
        shape->setGeometry(left + k * (gap + width), 1, width, height);
        // std::stoi throws on an item that is not a number.
        AddLed(varPosition, std::stoi(number), map, shape);
    }
}

void NxSNMPRequest2Leds::SetLayout(int mode, int boundary) {
    // Non-positive arguments fall back to mode 1 and boundary 4.
    Mode = mode > 0 ? mode : 1;
    Boundary = boundary > 0 ? boundary : 4;
}

void NxSNMPRequest2Leds::Start(int interval) {
    if (PollTimer) {
        // The interval, or longer while the switch answers slowly.
        qsx::binding::LedPacer::instance().Add(this, interval * 10);
        PollTimer->start();
    }
    // The first read goes out at once instead of waiting for a tick. On failure the LEDs go dark
    // and the error reaches the caller.
    try {
        qsx::binding::LedPacer::instance().Sent(this);
        Get();
    } catch (...) {
        ResetLeds();
        throw;
    }
}

void NxSNMPRequest2Leds::Stop() {
    qsx::binding::LedPacer::instance().Remove(this);
    if (PollTimer)
        PollTimer->stop();
    if (BlinkTimer)
        BlinkTimer->stop();
    ResetLeds();
}

void NxSNMPRequest2Leds::ResetLeds() {
    for (NxLedRecord& led : Leds) {
        led.Flashing = 0;
        led.Colour = led.ColourMap->OffColour;
        Paint(led, led.Colour);
    }
}

void NxSNMPRequest2Leds::ShowAll(uint32_t colour) {
    for (NxLedRecord& led : Leds) {
        led.Flashing = 0;
        led.Colour = colour;
        Paint(led, colour);
    }
}

// A tick polls unless the previous poll has not ended: at a slow switch, polls would pile up.
void NxSNMPRequest2Leds::Poll() {
    if (Busy)
        return;
    try {
        qsx::binding::LedPacer::instance().Sent(this);
        Get();
    } catch (const std::exception& e) {
        ResetLeds();
        // Errors are reported here rather than escaping the timer.
        Report(e.what());
    }
}

void NxSNMPRequest2Leds::ShowResponse() {
    qsx::binding::LedPacer::instance().Answered(this);
    // An agent without the LED status answers, but has nothing to show: a failure, not an Ok.
    if (const int missing = Request.MissingItem(); missing >= 0) {
        ResetLeds();
        const NxSNMPVariable& item = Request.varList.Item(missing);
        throw std::runtime_error(std::string(NxSNMPRequest::MissingText(Request.MissingType())) +
                                 " (" + item.instance + ")");
    }
    // A new result restarts the blink count, so flashing LEDs blink again.
    TickCount = 0;
    for (NxLedRecord& led : Leds)
        EvaluateLed(led);
    PaintLeds();
}

void NxSNMPRequest2Leds::ReportGetError(const NxSNMPError& result) {
    qsx::binding::LedPacer::instance().Failed(this);
    ResetLeds();
    LastOperation = qsx::snmp::reportRead;
    Report(result.message);
}

void NxSNMPRequest2Leds::EvaluateLed(NxLedRecord& led) {
    const NxSNMPVariable& var = Request.varList.Item(led.VarPosition);
    const std::string text = var.options ? var.options->TextToValue(var.value) : var.value;
    const std::string raw = qsx::snmp::TextToRaw(text, var.syntax);
    const NxSNMPLedColorMapList& map = *led.ColourMap;
    auto octet = [&raw](int i) { return static_cast<uint8_t>(raw[static_cast<size_t>(i)]); };
    auto has = [&raw](int i) { return i >= 0 && static_cast<size_t>(i) < raw.size(); };

    // An octet beyond the value raises the library error unless the map has an absent colour.
    if (!has(led.OctetIndex)) {
        if (map.AbsentColour == kNoColour)
            qsx::snmp::RaiseLibraryError(qsx::snmp::errPartialIndexRange);
        led.Colour = map.AbsentColour;
        led.Flashing = 0;
        return;
    }
    const uint8_t status = octet(led.OctetIndex);
    // Before the boundary, or in any mode other than 2, one octet gives both the colour (ValueMask
    // bits) and the flashing (BlinkMask bits).
    if (Mode != 2 || led.OctetIndex < Boundary) {
        led.Colour = map.ColourOf(status & map.ValueMask);
        led.Flashing = (status & map.BlinkMask) != 0;
        return;
    }
    // A port entry of two octets: status, then colour; status 1 is a port the unit lacks.
    if (status == 1) {
        led.Flashing = 0;
        led.Colour = map.AbsentColour != kNoColour ? map.AbsentColour : map.OffColour;
        return;
    }
    // In mode 2 with boundary 4, LED index 6 takes its flashing from octet 6 and its colour from
    // octet 7.
    led.Flashing = (status & map.BlinkMask) != 0;
    if (has(led.OctetIndex + 1)) {
        led.Colour = map.ColourOf(octet(led.OctetIndex + 1) & map.ValueMask);
    } else {
        if (map.AbsentColour == kNoColour)
            qsx::snmp::RaiseLibraryError(qsx::snmp::errPartialIndexRange);
        led.Colour = map.AbsentColour;
    }
}

// A flashing LED alternates between its colour and the off colour until the tick count passes
// the threshold, then stays on its colour until the next result.
void NxSNMPRequest2Leds::PaintLeds() {
    bool flashing = false;
    for (NxLedRecord& led : Leds) {
        if (!led.Flashing) {
            Paint(led, led.Colour);
            continue;
        }
        flashing = true;
        const uint32_t off = led.ColourMap->OffColour;
        const bool showColour =
            (led.LedShape && led.LedShape->Fill() == off) || TickCount > BlinkThreshold;
        Paint(led, showColour ? led.Colour : off);
    }
    if (flashing)
        ++TickCount;
}

void NxSNMPRequest2Leds::Paint(NxLedRecord& led, uint32_t colour) {
    if (!led.LedShape)
        return;
    // Fills the shape with the single colour given, and shows a hidden shape on its first paint.
    led.LedShape->SetColours(colour, colour);
    if (led.LedShape->isHidden())
        led.LedShape->show();
}
