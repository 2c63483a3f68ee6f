// The six-column table of QSX-WALK-MIB that the walk benchmarks read, as an image of the
// simulated switch: index, MAC address, name, IP address, packet counter, age.
#pragma once

#include <cstdio>
#include <string>

namespace qsxbench {

constexpr char kWalkEntry[] = "1.3.6.1.3.5020.2.1.1";  // walkEntry of QSX-WALK-MIB

inline std::string WalkTableImage(int rows) {
    std::string text = "table " + std::string(kWalkEntry) + "\n";
    char line[160];
    for (int i = 1; i <= rows; ++i) {
        auto cell = [&](int column, const char* format, auto... values) {
            int n = std::snprintf(line, sizeof line, "%s.%d.%d ", kWalkEntry, column, i);
            std::snprintf(line + n, sizeof line - static_cast<size_t>(n), format, values...);
            text += line;
            text += '\n';
        };
        cell(1, "INTEGER %d", i);
        cell(2, "HEX 00D0B7%06X", i);
        cell(3, "STRING \"port-%d\"", i);
        cell(4, "IpAddress 10.%d.%d.%d", i >> 16 & 255, i >> 8 & 255, i & 255);
        cell(5, "Counter32 %u", 4000000000u - static_cast<unsigned>(i));
        cell(6, "TimeTicks %d", i * 1234);
    }
    return text;
}

}  // namespace qsxbench
