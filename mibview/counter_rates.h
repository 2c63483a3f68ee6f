// Rates per second of counters between two reads: each counter instance keeps its last value and
// the time it was read, and a counter that passed its largest value is taken to have wrapped.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>

namespace qsx::mibview {

// Seconds on a steady clock; tests replace it.
using ViewClock = std::function<double()>;
ViewClock SteadyViewClock();

class CounterRates {
public:
    // The rate of the instance since its last sample, as the view shows it ("" for the first
    // sample, a value that is not a number, or no time gone by), and the value kept as the
    // instance's new sample. syntax: syn_counter (32 bits) or syn_counter64.
    std::string Sample(const std::string& instance, const std::string& value, uint32_t syntax,
                       double now);
    void Clear() { samples_.clear(); }

    // "1234", "12.5", "0.25": whole numbers from 100 on, else up to two decimals.
    static std::string RateText(double perSecond);

private:
    struct Reading {
        uint64_t value = 0;
        double time = 0;
    };
    std::map<std::string, Reading> samples_;
};

}  // namespace qsx::mibview
