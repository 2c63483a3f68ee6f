// Codes of the library's vocabulary: value syntaxes, access flags and list item types.
#pragma once

#include <cstdint>

enum NxSyntax : uint32_t {
    syn_boolean = 1,
    syn_integer = 2,
    syn_bitstr = 3,
    syn_octetstr = 4,
    syn_null = 5,
    syn_objectid = 6,
    syn_ipaddress = 64,
    syn_counter = 65,
    syn_guage = 66,
    syn_timeticks = 67,
    syn_opaque = 68,
    syn_nsapaddr = 69,
    syn_counter64 = 70,
    syn_uinteger = 71,
    syn_double = 72,
    syn_macaddress = 73,
    syn_datetime = 74,
    syn_bcdatetime = 75,
    syn_displaystr = 76,
    syn_ipv6address = 77,
    // Partial data of a variable bound to one control; never in a descriptor.
    syn_bool8 = 193,
    syn_int8 = 194,
    syn_uint8 = 195,
    syn_bool16 = 196,
    syn_int16 = 197,
    syn_uint16 = 198,
};

enum NxAccess : uint32_t {
    acc_notaccess = 1,
    acc_readonly = 2,
    acc_writeonly = 4,
    acc_readwrite = 6,
    acc_derived = 8,
    acc_hidden = 16,
    acc_invalid = 32,
    // Last index of its table, IMPLIED in the INDEX clause.
    acc_implied = 64,
};

enum NxItemType : uint8_t {
    SVT_SV = 0,   // a group of scalars
    MVT_SV = 1,   // one row of a table
    MVT_FMV = 2,  // a whole table
    MVT_UMV = 3,  // a whole table, treated apart by the binding layer
};

// Whether the code is one of the syntaxes of the vocabulary (partial syntaxes excluded).
bool IsKnownSyntax(uint32_t syntax);
// The syntax's name in the library's vocabulary ("integer", "displaystr", "guage"...), and back;
// 0 and null for unknown ones.
uint32_t SyntaxFromName(const char* name);
const char* SyntaxName(uint32_t code);
