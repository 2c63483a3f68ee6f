// Display formats: "%i{n0x65535l5}" or "%s{l12}" say how many edits a value is spread over and
// what each edit accepts. A format is a run of conversions, each "%", a kind letter ("shiufn";
// kind n adds its delimiter character) and an optional option group "{...}" that ends it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace qsx::binding {

// Flags of the "l" option, added up.
enum EditFlag : uint16_t {
    efAutoAdvance = 1,  // "a": the focus moves on when the text reaches the length limit
    efFixed = 2,        // "f": exactly the length (kinds s, h) or count (kind n)
    efNotEmpty = 4,     // "n": an empty text is refused on exit
};

// One conversion of a display format, as parsed.
struct FormatSpecifier {
    char KindLetter = 's';
    char Delimiter = '.';
    double Minimum = 0;
    double Maximum = 0;
    int32_t LengthLimit = 0;  // characters, or numbers for kind n; 0: no limit
    uint16_t Flags = 0;
    char NextChar = 0;  // typing it moves the focus on; 0: none
    int32_t Width = 0;  // pixels; 0: the edit keeps its width
};

// Parses one conversion; every refusal raises "Bad format specifier of edit's constraint!"
// with code -2.
FormatSpecifier ParseSpecifier(const std::string& specifier);

// The number of edits a format binds: "%" followed by one of "shiufn".
int FormatControlCount(const std::string& format);

// Cuts a format before every "%" after its first character. Text between two conversions stays
// with the one before it, so that its parsing refuses it.
std::vector<std::string> SplitFormat(const std::string& format);

}  // namespace qsx::binding
