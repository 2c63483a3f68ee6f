// The switch models a stack unit can be, as data: ports, combo and uplink ports, LED layout.
#pragma once

#include <string>

namespace qsxsim {

struct Model {
    const char* name;
    int ports;
    int firstCombo;   // the first of four combo ports (copper medium 1, fibre medium 2)
    int fibrePorts;   // ports 1 to this one are fibre only, on medium 1
    int firstUplink;  // the first ten-gigabit uplink, which run to the last port; 0: none
    int uplinkType;   // port information type of the uplinks: 6 10GBase-R, 7 10GBase-CX4
    // The system LED octets that lead the LED string (power, console, redundant power, and on
    // the QSX-4020W link and PoE); a port's two octets follow from their end on.
    const char* systemLeds;
    const char* firmware;
    const char* hardware;
};

// The model of that name: case does not matter and "QSX-" may be left out; nullptr when none.
const Model* findModel(const std::string& name);

// Every model, for messages that list them.
std::string modelNames();

}  // namespace qsxsim
