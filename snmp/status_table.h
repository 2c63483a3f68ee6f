// How the net-snmp engine's outcomes are numbered for the rest of the module: the statuses of
// the SNMP++ line that MapStatus (errors.h) turns into library codes and catalogue texts.
#pragma once

namespace qsx::snmp {

enum EngineStatus {
    statusSuccess = 0,
    statusOperationFailed = -1,  // anything the table below does not name
    statusResourceUnavailable = -2,
    statusTimeout = -5,
    statusSessionClosing = -8,  // the session is destroyed with the request outstanding
    statusInvalidPdu = -11,     // a response that does not fit its request
    statusInvalidTarget = -12,
    statusInvalidOid = -17,
    statusInvalidAddress = -18,
    statusTransportFailed = -22,
    statusUsmError = 1401,
    statusUsmUnsupportedLevel = 1403,
    statusUsmUnknownSecurityName = 1404,
    statusUsmEncryptionError = 1405,
    statusUsmDecryptionError = 1406,
    statusUsmAuthenticationError = 1407,
    statusUsmAuthenticationFailure = 1408,
    statusUsmParseError = 1409,
    statusUsmUnknownEngineId = 1410,
    statusUsmNotInTimeWindow = 1411,
    statusUsmUnsupportedAuthProtocol = 1412,
    statusUsmUnsupportedPrivProtocol = 1413,
    statusMpUnsupportedSecurityModel = -1402,
    statusMpInvalidMessage = -1405,
    statusMpParseError = -1408,
    statusMpUnknownPduHandlers = -1415,
};

// The status for a net-snmp library error (SNMPERR_*), e.g. the kind of a v3 report.
int StatusFromNetSnmpError(int snmpErr);

}  // namespace qsx::snmp
