// The switch models, their port counts and the port index every table of the switch uses.
#pragma once

#include <array>
#include <string>

namespace qsx::device {

// The model names in the order that selects a front panel (index 0..7).
constexpr std::array<const char*, 8> kModelNames = {"QSX-5020",  "QSX-5020F", "QSX-5040",
                                                    "QSX-4020",  "QSX-4030",  "QSX-4040",
                                                    "QSX-4020W", "QSX-5010F"};

// The index of a model name in kModelNames (exact comparison), or -1.
int ModelIndex(const std::string& name);

// The ports a unit of the model has, the name compared without regard to case; 0 for an
// unknown model.
int PortsOfModel(const std::string& name);

// Port p (1-based) of unit u (1-based): every unit owns a block of 64 indices.
constexpr int PortIndex(int unit, int port) {
    return (unit - 1) * 64 + port;
}

}  // namespace qsx::device
