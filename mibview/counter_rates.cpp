/*
 * Parses each counter reading as an unsigned decimal and keeps the latest value and time per
 * instance in samples_. The rate is the difference from the stored reading divided by the seconds
 * between them. 32-bit counters that went down are treated as having wrapped. RateText then
 * formats the number for display.
 */
#include "mibview/counter_rates.h"

#include <chrono>
#include <cmath>
#include <cstdio>

#include "snmp/syntax.h"

namespace qsx::mibview {

namespace {

bool parseCounter(const std::string& text, uint64_t& value) {
    // Anything longer than 20 digits cannot fit in 64 bits and is rejected before parsing.
    if (text.empty() || text.size() > 20)
        return false;
    uint64_t v = 0;
    for (char c : text) {
        if (c < '0' || c > '9')
            return false;
        const uint64_t digit = static_cast<uint64_t>(c - '0');
        // Rejects a value above UINT64_MAX. For example, "18446744073709551616" fails on its last
        // digit because 1844674407370955161 > (UINT64_MAX−6)/10.
        if (v > (UINT64_MAX - digit) / 10)
            return false;
        v = v * 10 + digit;
    }
    value = v;
    return true;
}

}  // namespace

ViewClock SteadyViewClock() {
    return [] {
        using namespace std::chrono;
        return duration<double>(steady_clock::now().time_since_epoch()).count();
    };
}

std::string CounterRates::Sample(const std::string& instance, const std::string& value,
                                 uint32_t syntax, double now) {
    uint64_t current = 0;
    // A column that has left the walk ("(NOTDONE)") keeps the instance's last sample.
    if (!parseCounter(value, current))
        return {};
    auto it = samples_.find(instance);
    std::string rate;
    // A repeated or earlier timestamp gives no rate, which avoids dividing by zero. The reading
    // still replaces the stored one.
    if (it != samples_.end() && now > it->second.time) {
        const uint64_t previous = it->second.value;
        uint64_t delta = current - previous;  // modulo 2^64: a wrapped Counter64 comes out right
        if (syntax != syn_counter64 && current < previous)
            delta = current + (uint64_t{1} << 32) - previous;
        rate = RateText(static_cast<double>(delta) / (now - it->second.time));
    }
    samples_[instance] = {current, now};
    return rate;
}

std::string CounterRates::RateText(double perSecond) {
    char text[64];
    // For example, 123.4 becomes "123" and 0.25 stays "0.25".
    if (perSecond >= 100)
        std::snprintf(text, sizeof text, "%.0f", std::floor(perSecond + 0.5));
    else
        std::snprintf(text, sizeof text, "%.2f", perSecond);
    std::string s = text;
    // 12.50 shows as 12.5, 3.00 as 3.
    if (s.find('.') != std::string::npos) {
        while (s.back() == '0')
            s.pop_back();
        if (s.back() == '.')
            s.pop_back();
    }
    return s;
}

}  // namespace qsx::mibview
