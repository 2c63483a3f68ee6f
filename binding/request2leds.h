// NxSNMPRequest2Leds: the LEDs of a front panel. Polls its variable list on a timer, reads one
// octet (or two) of a status value per LED, colours the LED through a colour map, and makes
// the LEDs whose status asks for it flash for a moment after every poll result.
#pragma once

#include <QPointer>
#include <cstdint>
#include <string>
#include <vector>

#include "binding/led_color_map.h"
#include "binding/led_shape.h"
#include "binding/request2controls.h"

class QTimer;

struct NxLedRecord {
    int32_t VarPosition = 0;  // the status variable's position in the list
    int32_t OctetIndex = 0;   // the LED's octet in the variable's raw value
    const NxSNMPLedColorMapList* ColourMap = nullptr;  // shared, not owned
    QPointer<NxLedShape> LedShape;
    uint8_t Flashing = 0;  // the last evaluation asked for flashing
    uint32_t Colour = 0;   // the colour of the last evaluation
};

class NxSNMPRequest2Leds : public NxSNMPRequest2Controls {
public:
    // The timers belong to the owner window; the blink timer runs from here on.
    explicit NxSNMPRequest2Leds(QWidget* owner);
    ~NxSNMPRequest2Leds() override;

    // Appends an LED, painted in its map's off colour and shown.
    void AddLed(int varPosition, int octetIndex, const NxSNMPLedColorMapList& map,
                NxLedShape* shape);
    // One shape per number of the comma-separated octet list, owned by the owner window and
    // placed on the panel in a row from left, gap pixels apart, one pixel from its top.
    void CreateLeds(int varPosition, const std::string& octets, const NxSNMPLedColorMapList& map,
                    QWidget* panel, int left, int gap, NxShapeKind kind, int width, int height);
    // Mode 1 reads one octet per LED. Mode 2 reads one octet below the boundary and a pair
    // (status, colour) from it on. Values below 1 give mode 1 and boundary 4.
    void SetLayout(int mode, int boundary);
    // Polls every interval × 10 ms, the first time at once. A failure of the first get is
    // raised after the LEDs were reset; polling goes on.
    void Start(int interval);
    // Stops both timers and shows every LED off.
    void Stop();
    void ResetLeds();
    // Every LED steady in one colour until the next poll result (a unit that does not answer).
    void ShowAll(uint32_t colour);

    std::vector<NxLedRecord> Leds;
    QPointer<QTimer> PollTimer;
    QPointer<QTimer> BlinkTimer;
    int32_t BlinkThreshold = 6;
    int32_t TickCount = 0;  // paints with a flashing LED since the last poll result
    int32_t Mode = 1;
    int32_t Boundary = 4;

protected:
    void ShowResponse() override;
    void ReportGetError(const NxSNMPError& result) override;
    virtual void EvaluateLed(NxLedRecord& led);
    void PaintLeds();

private:
    void Poll();
    static void Paint(NxLedRecord& led, uint32_t colour);
};
