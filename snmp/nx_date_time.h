// NxDateTime: the 11-octet DateAndTime value and its text form.
#pragma once

#include <cstdint>
#include <string>

class NxDateTime {
public:
    static constexpr size_t kOctets = 11;

    NxDateTime() = default;
    // From the octets as on the wire (year most significant first). Only the first 11 are
    // read; fields beyond a shorter value are 0.
    static NxDateTime FromOctets(const std::string& octets);
    // From "y-m-d,h:m:s.d,+h:m", "y-m-d,h:m:s.d,-h:m" or "y-m-d,h:m:s.d" (direction '+', no
    // offset). Fields a text does not reach are 0; a field beyond its octets raises the range
    // error of the common catalogue.
    static NxDateTime FromText(const std::string& text);

    // "y-m-d,h:m:s.d", followed by ",+h:m" or ",-h:m" when there is an offset from UTC.
    std::string Text() const;
    std::string Octets() const;

    uint16_t year = 0;
    uint8_t month = 0, day = 0, hour = 0, minutes = 0, seconds = 0, deciSeconds = 0;
    char direction = '+';
    uint8_t utcHours = 0, utcMinutes = 0;
};
