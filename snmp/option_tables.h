// Option lists of the library's own vocabulary, shared by every list that uses them.
#pragma once

#include "snmp/option_list.h"

// The USM authentication protocols by OBJECT IDENTIFIER: None, MD5, SHA.
extern const NxOptionList UsmAuthProtocolOptions;
// The USM privacy protocols by OBJECT IDENTIFIER: None, DES.
extern const NxOptionList UsmPrivProtocolOptions;
