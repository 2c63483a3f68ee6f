// Built-in texts of the message catalogues; the files of the message directory replace them.
#include "snmp/catalogues.h"

namespace qsx::snmp::builtin {

// Entries are indexed from 0, and adjacent literals join into a single entry. A file loads one
// entry per line, so it cannot hold the embedded line breaks; writing such an entry on two lines
// shifts every later index by one. Bracketed words such as [MAXLEN] come back from CatalogueText
// unfilled. This catalogue has 19 entries.
const std::vector<std::string> common = {
    "Ok!",
    "Bad logic operand!",
    "Bad format specifier of edit's constraint!",
    "Empty value is not allowed!",
    "Please enter a string whose length is less than [MAXLEN]!",
    "Please enter a string whose length is [LEN]!",
    "Please enter a hex string whose length is less than [MAXLEN]!",
    "Please enter a hex string whose length is [LEN]!",
    "Please enter a number between [MIN] and [MAX]!",
    "Please enter a delimited number string with delimiter '[DELIMITER]'.\n"
    "Here,the count of the number is less than [MAXCOUNT]!",
    "Please enter a delimited number string with delimiter '[DELIMITER]'.\n"
    "Here,the count of the number is equal to [COUNT]!",
    "Please enter a delimited number string with delimiter '[DELIMITER]'.\n"
    "Here,each number is between [MIN] and [MAX]!",
    "Out of range at index of array or list!",
    "Destination buffer is undersize!",
    "The source to dncrypt is not encrypted!",
    "Fail to read data from file([FILENAME])!",
    "Fail to write data to file([FILENAME])!",
    "Fail to write value in ini file([FILENAME])!",
    "Fail to read option data from file([FILENAME])!",
};

// Entry k is the text for SNMP error-status k+1 in the standard's order: tooBig (1) is entry 0,
// and inconsistentName (18) is entry 17.
const std::vector<std::string> snmp = {
    "(SNMP) Response PDU Too Big!",
    "(SNMP) Variable does not exist!",
    "(SNMP) Cannot modify variable: Bad Value!",
    "(SNMP) Cannot modify object, Read Only!",
    "(SNMP) Cannot perform operation, General Error!",
    "(SNMP) Cannot access variable, No Access!",
    "(SNMP) Cannot create/modify variable, Wrong Type!",
    "(SNMP) Cannot create/set variable, Wrong Length!",
    "(SNMP) Cannot create/set variable, Wrong Encoding!",
    "(SNMP) Cannot create/set variable, Wrong Value!",
    "(SNMP) Cannot create variable, Creation Not Allowed!",
    "(SNMP) Cannot create/set variable, Inconsistent Value!",
    "(SNMP) Cannot create/set variable, Resource Unavailable!",
    "(SNMP) Cannot create/set variable, Commit Failed!",
    "(SNMP) Cannot create/set variable, Undo Failed!",
    "(SNMP) Cannot perform operation, Authorization Error!",
    "(SNMP) Cannot create/set variable, Not Writable!",
    "(SNMP) Cannot create variable, Inconsistent Name!",
};

// Has 17 entries; a replacement file must keep the same order for the same indexes to hold.
const std::vector<std::string> snmpv3 = {
    "(SNMPv3) Unsupported Security Model!",
    "(SNMPv3) Message not in Time Window!",
    "(SNMPv3) Received same Message twice!",
    "(SNMPv3) Invalid Message!",
    "(SNMPv3) Invalid EngineID!",
    "(SNMPv3) v3MP not initialized!",
    "(SNMPv3) Parse Error!",
    "(SNMPv3) Received Message with unknown MsgID!",
    "(SNMPv3) Message does not match known message!",
    "(SNMPv3) Community format error!",
    "(SNMPv3) Unknown UserName!",
    "(SNMPv3) Build error!",
    "(SNMPv3) USM: error!",
    "(SNMPv3) Unknown pdu handlers!",
    "(SNMPv3) Unavailable Context!",
    "(SNMPv3) Unknown Context!",
    "(SNMPv3) Report sent!",
};

// Has 14 entries, read by position like every catalogue, so the order here fixes each text's
// index.
const std::vector<std::string> usm = {
    "(SNMPv3USM) error!",
    "(SNMPv3USM) Configfile write error!",
    "(SNMPv3USM) Unsupported SecurityLevel!",
    "(SNMPv3USM) Unknown SecurityName!",
    "(SNMPv3USM) Encryption error!",
    "(SNMPv3USM) Decryption error!",
    "(SNMPv3USM) Authentication error!",
    "(SNMPv3USM) Authentication failure!",
    "(SNMPv3USM) Parse error!",
    "(SNMPv3USM) Unknown EngineID!",
    "(SNMPv3USM) Message not in TimeWindow!",
    "(SNMPv3USM) Unsupported AuthProtocol!",
    "(SNMPv3USM) Unsupported PrivProtocol!",
    "(SNMPv3USM) Address error!",
};

// Has 23 entries. The unknown-error text is entry 8, not the last one.
const std::vector<std::string> snmpclass = {
    "(SNMPClass) Operation failed!",
    "(SNMPClass) Resource unavailable!",
    "(SNMPClass) Internal error!",
    "(SNMPClass) Unsupported function!",
    "(SNMPClass) SNMP request timed out!",
    "(SNMPClass) Received SNMP Response!",
    "(SNMPClass) Received SNMP Notification (trap or inform)!",
    "(SNMPClass) Closing session with outstanding requests!",
    "(SNMPClass)Unknown error code!",
    "(SNMPClass) Class not valid!",
    "(SNMPClass) Invalid Pdu!",
    "(SNMPClass) Invalid Target!",
    "(SNMPClass) Invalid (null) Callback Function!",
    "(SNMPClass) Invalid Request Id!",
    "(SNMPClass) Invalid Notification Id!",
    "(SNMPClass) SNMP Operation not supported on specified Target!",
    "(SNMPClass) Invalid Object Identifier!",
    "(SNMPClass) Invalid Address!",
    "(SNMPClass) Agent indicates error in SNMP request!",
    "(SNMP Class) Transport is not supported!",
    "(SNMPClass) Transport is in use!",
    "(SNMPClass) Transport operation failed!",
    "(SNMPClass) Blocked Mode Shutdown!",
};

// Has 29 entries. Entry 0 is the success text; entries 7 and 8 are the boots counter load and save
// failures; the unknown-error text comes last, at 28.
const std::vector<std::string> nxsnmp = {
    "(NxSNMP++) Ok!",
    "(NxSNMP++) Fail to read SNMP variables from file([FILENAME])!",
    "(NxSNMP++) Bad format at line([LINENO])in SNMP variables file([FILENAME])!",
    "(NxSNMP++) Bad item type at line([LINENO])in SNMP variables file([FILENAME])!",
    "(NxSNMP++) Bad syntax at line([LINENO])in SNMP variables file([FILENAME])!",
    "(NxSNMP++) Bad access type at line([LINENO])in SNMP variables file([FILENAME])!",
    "(NxSNMP++) Cannot create the global NxSNMP++ session!",
    "(NxSNMP++) Error when loading SNMP engine boots counter!",
    "(NxSNMP++) Error when saving SNMP engine boots counter!",
    "(NxSNMP++) Invalid IP Address or DNS name!",
    "(NxSNMP++) Can't send get-next command for a SNMP variable list with single value!",
    "(NxSNMP++) Bad SNMP syntax!",
    "(NxSNMP++) Null value in the expression!",
    "(NxSNMP++) Bad SNMP syntax in the expression!",
    "(NxSNMP++) Bad key count of SNMP variable list!",
    "(NxSNMP++) Bad item type of SNMP variable list!",
    "(NxSNMP++) Bad item type of associated SNMP variable list!",
    "(NxSNMP++) Bad syntax of the associated SNMP variable's (partial) data!",
    "(NxSNMP++) Bad value of the associated SNMP variable's (partial) data!",
    "(NxSNMP++) Out of range for the bit(byte) index of the associated SNMP variable's "
    "(partial) data!",
    "(NxSNMP++) No reference option list for a SNMP variable's (partial) data associating "
    "with a optional visual control!",
    "(NxSNMP++) Bad type of the associated visual control!",
    "(NxSNMP++) Count of the associated visual controls is not enough!",
    "(NxSNMP++) No system start time for the time whose data source is the SNMP variable's "
    "(partial) data with syntax timeticks!",
    "(NxSNMP++) Count of the value items for the chart's history data is not enough!",
    "(NxSNMP++) Log database is not connected!",
    "(NxSNMP++) Log database field not found!",
    "(NxSNMP++) Bad syntax for the history chart of log!",
    "(NxSNMP++) Unknown error code!",
};

// Two report templates, Get at 0 and Set at 1; CatalogueText returns [ERROR], [VARLIST] and [TIME]
// as written.
const std::vector<std::string> reports = {
    "Get: [ERROR] Request:[VARLIST]. Receive at [TIME].",
    "Set: [ERROR] Request:[VARLIST]. Receive at [TIME].",
};

}  // namespace qsx::snmp::builtin
