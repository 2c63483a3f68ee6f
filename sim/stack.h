// The units of a simulated stack and what follows from their models: the unit table, the LED
// strings, and the facts that an image's per-unit and per-port lines are written from.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "sim/image.h"
#include "sim/models.h"

namespace qsxsim {

struct StackLayout {
    bool standalone = false;
    std::vector<const Model*> slots;  // unit u is slots[u - 1]; nullptr: an empty slot
};

// Slots in unit order from model names or "-" for an empty slot, as an image's stack line or
// --models gives them; throws std::invalid_argument naming the fault.
std::vector<const Model*> parseSlots(const std::vector<std::string>& names);
// "5020,5040,-,4020W".
std::vector<const Model*> parseModelList(const std::string& list);

// A port as the simulator starts it.
struct PortFacts {
    int unit = 0, port = 0, index = 0;  // index: (unit - 1) * 64 + port
    const Model* model = nullptr;
    bool combo = false, uplink = false, fibreOnly = false;
    int linkedMedium = 0;          // 1 copper (or a fibre-only port), 2 fibre; 0: no link
    unsigned long long speed = 0;  // bits per second
};
std::vector<PortFacts> portsOf(const StackLayout& layout);

// Adds the unit table (declared here; its LED column at instance unit - 1), the device
// information of the master unit with its LED string, and the live LED ports.
void addStackObjects(Image& image, const StackLayout& layout);

// The rows an image's each-stack, each-unit, each-port, each-linked-port and each-port-side
// lines are repeated for, as the values of their placeholders ("index" for "{index}").
enum class Each { Stack, Unit, Port, LinkedPort, PortSide };
using Placeholders = std::map<std::string, std::string>;
std::vector<Placeholders> placeholderRows(const StackLayout& layout, Each each);

}  // namespace qsxsim
