#include "binding/led_pacer.h"

#include <QTimer>
#include <algorithm>
#include <cmath>

#include "binding/request2leds.h"

namespace qsx::binding {

namespace {

// Half the switch's answering time at most goes to the polls.
constexpr double kShare = 0.5;
// A new answer's weight in the smoothed answering time.
constexpr double kWeight = 0.4;
// The interval changes only by more than this much, in steps of a tenth of a second, and never
// beyond a minute.
constexpr double kChange = 0.1;
constexpr int kStepMs = 100, kLongestMs = 60000;

}  // namespace

LedPacer& LedPacer::instance() {
    static LedPacer pacer;
    return pacer;
}

void LedPacer::Add(NxSNMPRequest2Leds* leds, int baseMs) {
    baseMs_ = baseMs;
    polls_.emplace(leds, Clock::time_point{});
    if (leds->PollTimer)
        leds->PollTimer->setInterval(std::max(intervalMs_, baseMs_));
}

void LedPacer::Remove(NxSNMPRequest2Leds* leds) {
    polls_.erase(leds);
    if (polls_.empty()) {
        answerMs_ = 0;
        Apply(baseMs_);
    }
}

void LedPacer::Sent(NxSNMPRequest2Leds* leds) {
    auto it = polls_.find(leds);
    if (it != polls_.end())
        it->second = Clock::now();
}

// The polls go out one at a time, so the switch's time for one is the time since it was sent,
// or since the poll before it was answered, whichever is shorter.
void LedPacer::Answered(NxSNMPRequest2Leds* leds) {
    auto it = polls_.find(leds);
    if (it == polls_.end() || it->second == Clock::time_point{})
        return;
    const Clock::time_point now = Clock::now();
    const Clock::time_point since = std::max(it->second, lastAnswer_);
    it->second = Clock::time_point{};
    lastAnswer_ = now;
    const double took = std::chrono::duration<double, std::milli>(now - since).count();
    answerMs_ = answerMs_ == 0 ? took : answerMs_ + kWeight * (took - answerMs_);
    const double wanted = static_cast<double>(polls_.size()) * answerMs_ / kShare;
    int interval =
        std::clamp(static_cast<int>(std::ceil(wanted / kStepMs)) * kStepMs, baseMs_, kLongestMs);
    if (std::abs(interval - intervalMs_) > kChange * intervalMs_ || interval == baseMs_)
        Apply(interval);
}

void LedPacer::Failed(NxSNMPRequest2Leds* leds) {
    auto it = polls_.find(leds);
    if (it != polls_.end())
        it->second = Clock::time_point{};
}

void LedPacer::SetNotice(std::function<void(int intervalMs, bool stretched)> notice) {
    notice_ = std::move(notice);
}

void LedPacer::Apply(int intervalMs) {
    if (intervalMs == intervalMs_)
        return;
    intervalMs_ = intervalMs;
    for (auto& [leds, sent] : polls_)
        if (leds->PollTimer && leds->PollTimer->isActive() &&
            leds->PollTimer->interval() != intervalMs_)
            leds->PollTimer->setInterval(intervalMs_);
    if (notice_)
        notice_(intervalMs_, Stretched());
}

}  // namespace qsx::binding
