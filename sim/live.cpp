#include "sim/live.h"

#include <net-snmp/agent/net-snmp-agent-includes.h>

namespace qsxsim {

namespace {

// Port LED octets: a status octet (1 = no such port, bit 0x80 = activity) and a colour octet
// whose low two bits light the LED. A dark port keeps a high bit set in its colour octet, so
// the string holds no zero octet (the stack's LED column is read as a display string).
constexpr unsigned char kAbsent = 0x01;
constexpr unsigned char kActivity = 0x80;
constexpr unsigned char kColourBits = 0x03;
constexpr unsigned char kDark = 0x04;

// Chances per second.
constexpr double kLinkDrops = 0.005;
constexpr double kLinkReturns = 0.2;
constexpr double kBusy = 0.5;

void tickCallback(unsigned int, void* live) {
    static_cast<LiveBehaviour*>(live)->tick();
}

}  // namespace

LiveBehaviour::LiveBehaviour(MibStore& store) : store_(store), random_(5020) {
    for (const auto& leds : store_.image().leds) {
        const Value* value = store_.find(leds.object);
        if (!value)
            continue;
        const std::string& octets = value->octets;
        for (size_t i = leds.firstPortOctet; i + 1 < octets.size(); i += 2) {
            auto status = static_cast<unsigned char>(octets[i]);
            auto colour = static_cast<unsigned char>(octets[i + 1]);
            if (status != kAbsent && (colour & kColourBits))
                ports_.push_back({leds.object, i, status, colour});
        }
    }
}

void LiveBehaviour::schedule() {
    snmp_alarm_register(1, SA_REPEAT, tickCallback, this);
}

void LiveBehaviour::tick() {
    growCounters();
    updateLeds();
}

void LiveBehaviour::growCounters() {
    auto& instances = store_.instances();
    for (const auto& c : store_.image().counters) {
        std::uniform_int_distribution<unsigned long> amount(c.perSecond / 2, c.perSecond * 3 / 2);
        for (auto it = instances.lower_bound(c.prefix);
             it != instances.end() && startsWith(it->first, c.prefix); ++it) {
            Value& v = it->second;
            if (v.type == ASN_COUNTER)
                v.number = (v.number + amount(random_)) & 0xFFFFFFFFULL;
            else if (v.type == ASN_COUNTER64)
                v.number += amount(random_);
        }
    }
}

void LiveBehaviour::updateLeds() {
    std::bernoulli_distribution drops(kLinkDrops), returns(kLinkReturns), busy(kBusy);
    for (auto& port : ports_) {
        auto it = store_.instances().find(port.object);
        if (it == store_.instances().end() || port.octet + 1 >= it->second.octets.size())
            continue;
        Value* value = &it->second;
        port.linkDown = port.linkDown ? !returns(random_) : drops(random_);
        unsigned char status = port.status & ~kActivity;
        if (!port.linkDown && busy(random_))
            status |= kActivity;
        value->octets[port.octet] = static_cast<char>(status);
        value->octets[port.octet + 1] = static_cast<char>(port.linkDown ? kDark : port.colour);
    }
}

}  // namespace qsxsim
