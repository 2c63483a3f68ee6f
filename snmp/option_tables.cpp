/*
 * Builds two text-kind option lists from static tables, each ending with an empty record; matching
 * is case-insensitive because the constructor default is used.
 */
#include "snmp/option_tables.h"

namespace {

const NxOptionDesc kUsmAuthProtocols[] = {
    {"1.3.6.1.6.3.10.1.1.1", "None"},
    {"1.3.6.1.6.3.10.1.1.2", "MD5"},
    {"1.3.6.1.6.3.10.1.1.3", "SHA"},
    {},
};

const NxOptionDesc kUsmPrivProtocols[] = {
    {"1.3.6.1.6.3.10.1.2.1", "None"},
    {"1.3.6.1.6.3.10.1.2.2", "DES"},
    {},
};

}  // namespace

const NxOptionList UsmAuthProtocolOptions(kUsmAuthProtocols, okText);
const NxOptionList UsmPrivProtocolOptions(kUsmPrivProtocols, okText);
