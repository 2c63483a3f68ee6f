// Variable descriptors: the records of the static MIB tables and the items of a list.
#pragma once

#include <cstdint>
#include <string>

class NxOptionList;

// A record of a static table; a table is an array of them ended by a record whose oid is null.
// OIDs may start with "vendorMib" (see vendor_oid.h). The first reserved text may name the
// object's textual convention where the syntax alone does not say how to read the value.
struct NxSNMPVarDesc {
    const char* oid = nullptr;
    const char* label = nullptr;
    uint32_t syntax = 0;
    uint32_t access = 0;
    const NxOptionList* options = nullptr;
    const char* reserved1 = nullptr;
    const char* reserved2 = nullptr;
    const char* reserved3 = nullptr;
    const char* value = nullptr;
    const char* instance = nullptr;
};

// The convention of a port list: one bit per port, the first octet's top bit port 1, 64 ports a
// unit. Tables show such a value as ranges of ports.
inline constexpr char kPortListConvention[] = "PortList";

// An item of a variable list: an owned copy of a descriptor with its current value text and
// the OID of the instance last read (or to be read next).
struct NxSNMPVariable {
    std::string oid;
    std::string label;
    uint32_t syntax = 0;
    uint32_t access = 0;
    const NxOptionList* options = nullptr;  // shared, never owned
    std::string reserved1, reserved2, reserved3;
    std::string value;
    std::string instance;
};
