// What changes on a running switch without anyone asking: counters, front-panel LEDs, links.
#pragma once

#include <random>

#include "sim/mib_store.h"

namespace qsxsim {

class LiveBehaviour {
public:
    // linkDropChance: the chance per second that a linked port loses its link. Manual counters
    // grow only when stepCounters() is called. With zeroDarkLeds a dark port's colour octet is
    // 0 in every LED string, from the start on.
    LiveBehaviour(MibStore& store, double linkDropChance, bool manualCounters = false,
                  bool zeroDarkLeds = false);

    // One second of life: counters grow, links flap now and then, busy ports blink.
    void tick();
    // Every live counter grows by exactly its amount per second.
    void stepCounters();
    // Calls tick() every second from the agent's loop.
    void schedule();

private:
    struct Port {
        std::vector<std::pair<Oid, size_t>> leds;     // LED strings, the port's status octet
        Oid index;                                    // the port index under the link-down columns
        unsigned char status, colour;                 // as the image has them
        bool linkDown = false;                        // a flap in progress
        std::vector<std::pair<Oid, Value>> upValues;  // link-down instances before the flap
    };

    void zeroDarkOctets();
    void growCounters(bool exact);
    void updatePorts();
    void setLink(Port& port, bool down);

    MibStore& store_;
    std::mt19937 random_;
    double linkDropChance_;
    bool manualCounters_;
    unsigned char dark_;  // the colour octet of a port without a link
    std::vector<Port> ports_;
};

}  // namespace qsxsim
