// The pace of the front panels' LED polls. Twelve panels polling every 3 s ask a switch that
// takes 300 ms an answer for 3.6 s of its time every 3 s, and no dialog could read at all. So
// when answers come back slower than the polls go out, the polls are stretched until at most
// half of the switch's answering time goes to them, and come back to their interval as the
// answers speed up. (The engine sends the polls one at a time, after the dialogs' reads.)
#pragma once

#include <chrono>
#include <functional>
#include <map>

class NxSNMPRequest2Leds;

namespace qsx::binding {

class LedPacer {
public:
    static LedPacer& instance();

    // A binding that polls every baseMs; its poll timer follows the pace from now on.
    void Add(NxSNMPRequest2Leds* leds, int baseMs);
    void Remove(NxSNMPRequest2Leds* leds);
    // A poll of the binding was started, and its answer has come, or it failed (a switch that
    // does not answer keeps its pace, so that its return is seen).
    void Sent(NxSNMPRequest2Leds* leds);
    void Answered(NxSNMPRequest2Leds* leds);
    void Failed(NxSNMPRequest2Leds* leds);

    // The interval the polls use now, and whether it is longer than their own.
    int IntervalMs() const { return intervalMs_; }
    bool Stretched() const { return intervalMs_ > baseMs_; }
    // Told whenever the interval in use changes (a status bar shows it while stretched).
    void SetNotice(std::function<void(int intervalMs, bool stretched)> notice);

private:
    using Clock = std::chrono::steady_clock;
    void Apply(int intervalMs);

    std::map<NxSNMPRequest2Leds*, Clock::time_point> polls_;  // when each poll went out
    Clock::time_point lastAnswer_;
    double answerMs_ = 0;  // the switch's time for one poll, smoothed
    int baseMs_ = 3000;
    int intervalMs_ = 3000;
    std::function<void(int, bool)> notice_;
};

}  // namespace qsx::binding
