#include "sim/live.h"

#include <net-snmp/agent/net-snmp-agent-includes.h>

namespace qsxsim {

namespace {

// Port LED octets: a status octet (1 = no such port, bit 0x80 = activity) and a colour octet
// whose low two bits light the LED. A dark port keeps a high bit set in its colour octet unless
// asked for zero octets, which a real switch sends.
constexpr unsigned char kAbsent = 0x01;
constexpr unsigned char kActivity = 0x80;
constexpr unsigned char kColourBits = 0x03;
constexpr unsigned char kDark = 0x04;
constexpr unsigned char kZeroDark = 0x00;

// Chances per second.
constexpr double kLinkReturns = 0.2;
constexpr double kBusy = 0.5;

void tickCallback(unsigned int, void* live) {
    static_cast<LiveBehaviour*>(live)->tick();
}

}  // namespace

LiveBehaviour::LiveBehaviour(MibStore& store, double linkDropChance, bool manualCounters,
                             bool zeroDarkLeds)
    : store_(store),
      random_(5020),
      linkDropChance_(linkDropChance),
      manualCounters_(manualCounters),
      dark_(zeroDarkLeds ? kZeroDark : kDark) {
    if (zeroDarkLeds)
        zeroDarkOctets();
    auto octetsAt = [&](const Oid& object,
                        size_t octet) -> std::pair<unsigned char, unsigned char> {
        const Value* value = store_.find(object);
        if (!value || octet + 1 >= value->octets.size())
            return {kAbsent, 0};
        return {static_cast<unsigned char>(value->octets[octet]),
                static_cast<unsigned char>(value->octets[octet + 1])};
    };
    // LED strings of their own: every lit port of the string.
    for (const auto& leds : store_.image().leds) {
        const Value* value = store_.find(leds.object);
        for (size_t i = leds.firstPortOctet; value && i + 1 < value->octets.size(); i += 2) {
            auto [status, colour] = octetsAt(leds.object, i);
            if (status != kAbsent && (colour & kColourBits))
                ports_.push_back({{{leds.object, i}}, {}, status, colour, false, {}});
        }
    }
    // Ports of the stack, which may show in several strings and have link-down columns.
    for (const auto& live : store_.image().livePorts) {
        if (live.leds.empty())
            continue;
        auto [status, colour] = octetsAt(live.leds[0].first, live.leds[0].second);
        if (status != kAbsent && (colour & kColourBits))
            ports_.push_back({live.leds, live.index, status, colour, false, {}});
    }
}

void LiveBehaviour::schedule() {
    snmp_alarm_register(1, SA_REPEAT, tickCallback, this);
}

void LiveBehaviour::tick() {
    if (!manualCounters_)
        growCounters(false);
    updatePorts();
}

void LiveBehaviour::stepCounters() {
    growCounters(true);
}

void LiveBehaviour::growCounters(bool exact) {
    auto& instances = store_.instances();
    for (const auto& c : store_.image().counters) {
        std::uniform_int_distribution<unsigned long> random(c.perSecond / 2, c.perSecond * 3 / 2);
        for (auto it = instances.lower_bound(c.prefix);
             it != instances.end() && startsWith(it->first, c.prefix); ++it) {
            Value& v = it->second;
            const unsigned long amount = exact ? c.perSecond : random(random_);
            if (v.type == ASN_COUNTER)
                v.number = (v.number + amount) & 0xFFFFFFFFULL;
            else if (v.type == ASN_COUNTER64)
                v.number += amount;
        }
    }
}

void LiveBehaviour::updatePorts() {
    std::bernoulli_distribution drops(linkDropChance_), returns(kLinkReturns), busy(kBusy);
    for (auto& port : ports_) {
        bool down = port.linkDown ? !returns(random_) : drops(random_);
        if (down != port.linkDown)
            setLink(port, down);
        unsigned char status = port.status & ~kActivity;
        if (!down && busy(random_))
            status |= kActivity;
        for (const auto& [object, octet] : port.leds) {
            auto it = store_.instances().find(object);
            if (it == store_.instances().end() || octet + 1 >= it->second.octets.size())
                continue;
            it->second.octets[octet] = static_cast<char>(status);
            it->second.octets[octet + 1] = static_cast<char>(down ? dark_ : port.colour);
        }
    }
}

// Every dark port of every LED string gets a zero colour octet.
void LiveBehaviour::zeroDarkOctets() {
    for (const auto* strings : {&store_.image().leds, &store_.image().stackLeds})
        for (const LiveLeds& leds : *strings) {
            auto it = store_.instances().find(leds.object);
            if (it == store_.instances().end())
                continue;
            std::string& octets = it->second.octets;
            for (size_t i = leds.firstPortOctet; i + 1 < octets.size(); i += 2)
                if (static_cast<unsigned char>(octets[i + 1]) == kDark)
                    octets[i + 1] = static_cast<char>(kZeroDark);
        }
}

// The port's instances of the link-down columns take their down value, and get their own
// values back when the link returns.
void LiveBehaviour::setLink(Port& port, bool down) {
    port.linkDown = down;
    auto& instances = store_.instances();
    if (!down) {
        for (const auto& [name, value] : port.upValues)
            if (auto it = instances.find(name); it != instances.end())
                it->second = value;
        port.upValues.clear();
        return;
    }
    if (port.index.empty())
        return;
    for (const auto& column : store_.image().linkDown) {
        Oid prefix = column.column;
        prefix.insert(prefix.end(), port.index.begin(), port.index.end());
        for (auto it = instances.lower_bound(prefix);
             it != instances.end() && startsWith(it->first, prefix); ++it) {
            port.upValues.emplace_back(it->first, it->second);
            it->second = column.value;
        }
    }
}

}  // namespace qsxsim
