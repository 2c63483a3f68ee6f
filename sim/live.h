// What changes on a running switch without anyone asking: counters and front-panel LEDs.
#pragma once

#include <random>

#include "sim/mib_store.h"

namespace qsxsim {

class LiveBehaviour {
public:
    explicit LiveBehaviour(MibStore& store);

    // One second of life: counters grow, links flap now and then, busy ports blink.
    void tick();
    // Calls tick() every second from the agent's loop.
    void schedule();

private:
    struct PortLed {
        Oid object;
        size_t octet;                  // the status octet; the colour octet follows it
        unsigned char status, colour;  // as the image has them
        bool linkDown = false;         // a flap in progress
    };

    void growCounters();
    void updateLeds();

    MibStore& store_;
    std::mt19937 random_;
    std::vector<PortLed> ports_;
};

}  // namespace qsxsim
