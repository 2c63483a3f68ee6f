// A unit's front panel: the picture of the model's front, one button per port side, LED hosts
// whose LEDs follow the unit's LED string (polled every 3 seconds), and the combo ports shown
// on the side that had a link when the panel was built. One class serves every model; the
// model's data decides the rest.
#pragma once

#include <QDateTime>
#include <QPixmap>
#include <QWidget>
#include <array>
#include <vector>

#include "device/panel_model.h"

class NxSNMPLedColorMapList;
struct NxSNMPError;
class NxSNMPRequest2Edits;
class NxSNMPRequest2Leds;
class QLabel;

namespace qsx::device {

class LedHostPanel;
class PortButton;

class FrontPanel : public QWidget {
    Q_OBJECT

public:
    // A borderless panel of the model (index of kModelNames) for the unit, sized to the
    // model's client size times the scale factor; its buttons carry their port keys.
    FrontPanel(int modelIndex, int unit, QWidget* parent);
    // The close handler: polling stopped, the bindings let go.
    ~FrontPanel() override;

    // Combo-port detection, then the LED binding over the unit's LED string: the unit table's
    // column in stacking mode, the device information's object otherwise.
    void Initialise(bool stacking);
    // Polls every 3 seconds, the first time at once; a failure of the first poll is reported
    // as every poll's is.
    void StartPolling();
    // Stops polling and lets the bindings go; the LEDs show off.
    void Close();

    const PanelModel& Model() const { return model_; }
    int Unit() const { return unit_; }
    const std::vector<PortButton*>& Buttons() const { return buttons_; }
    // Whether a combo port (0..3 in the model's order) shows its fibre side.
    bool FibreActive(int combo) const { return fibre_[static_cast<size_t>(combo)]; }
    NxSNMPRequest2Leds* Leds() const { return leds_; }
    // Poll results shown so far, and polls that failed.
    int LedResults() const { return ledResults_; }
    int LedFailures() const { return ledFailures_; }
    // The switch gave no answer to the last poll: the LEDs are grey and a line on the panel
    // says since when; the next answer ends it.
    bool NoAnswer() const;
    QLabel* NoAnswerText() const { return noAnswer_; }

signals:
    void ledsShown();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void DetectComboPorts();
    LedHostPanel* AddHost(const LedHost& host);
    void PlaceLeds(LedHostPanel* panel, const LedHost& host, const NxSNMPLedColorMapList& map);
    void PollDone(const NxSNMPError& result);
    void ShowNoAnswer();

    const PanelModel& model_;
    int unit_;
    std::vector<PortButton*> buttons_;
    std::vector<LedHostPanel*> hosts_;
    QLabel* comboLinkStatus_;  // ST_ComboPortLinkStatus
    QLabel* noAnswer_;         // ST_NoAnswer
    QDateTime lastAnswer_;     // or the start of polling, before the first answer
    std::array<bool, 4> fibre_{};
    NxSNMPRequest2Leds* leds_ = nullptr;
    NxSNMPRequest2Edits* combo_ = nullptr;
    int ledResults_ = 0;
    int ledFailures_ = 0;
    QPixmap picture_;
};

}  // namespace qsx::device
