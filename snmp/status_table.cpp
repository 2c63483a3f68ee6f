/*
 * Translates net-snmp library error codes into the module's engine statuses by scanning one
 * constant table of pairs. Several library codes share a status. Bad local port, no socket, and
 * send or receive errors all become statusTransportFailed, and the local USM errors land on the
 * same statuses as the matching v3 report errors. A code the table lacks gives
 * statusOperationFailed.
 */
#include "snmp/status_table.h"

#include <net-snmp/net-snmp-config.h>
#include <net-snmp/net-snmp-includes.h>

namespace qsx::snmp {

namespace {

// One pairing of a library error with the status it becomes.
struct Row {
    int snmpErr;
    int status;
};

// net-snmp error → status. A v3 report comes back as the error its statistics object names
// (usmStatsUnknownUserNames → SNMPERR_UNKNOWN_USER_NAME, usmStatsWrongDigests →
// SNMPERR_AUTHENTICATION_FAILURE, ...); local USM failures as SNMPERR_USM_*.
constexpr Row kTable[] = {
    {SNMPERR_SUCCESS, statusSuccess},
    {SNMPERR_TIMEOUT, statusTimeout},
    {SNMPERR_ABORT, statusSessionClosing},
    {SNMPERR_BAD_ADDRESS, statusInvalidAddress},
    {SNMPERR_BAD_LOCPORT, statusTransportFailed},
    {SNMPERR_NO_SOCKET, statusTransportFailed},
    {SNMPERR_BAD_SENDTO, statusTransportFailed},
    {SNMPERR_BAD_RECVFROM, statusTransportFailed},
    {SNMPERR_MALLOC, statusResourceUnavailable},
    {SNMPERR_TOO_LONG, statusInvalidPdu},
    {SNMPERR_BAD_ASN1_BUILD, statusInvalidPdu},
    {SNMPERR_BAD_PARSE, statusInvalidPdu},
    {SNMPERR_ASN_PARSE_ERR, statusMpParseError},
    {SNMPERR_PROTOCOL, statusInvalidPdu},
    {SNMPERR_UNKNOWN_SEC_MODEL, statusMpUnsupportedSecurityModel},
    {SNMPERR_INVALID_MSG, statusMpInvalidMessage},
    {SNMPERR_BAD_VERSION, statusMpUnknownPduHandlers},
    {SNMPERR_UNKNOWN_ENG_ID, statusUsmUnknownEngineId},
    {SNMPERR_BAD_ENG_ID, statusUsmUnknownEngineId},
    {SNMPERR_UNKNOWN_USER_NAME, statusUsmUnknownSecurityName},
    {SNMPERR_BAD_SEC_NAME, statusUsmUnknownSecurityName},
    {SNMPERR_UNSUPPORTED_SEC_LEVEL, statusUsmUnsupportedLevel},
    {SNMPERR_BAD_SEC_LEVEL, statusUsmUnsupportedLevel},
    {SNMPERR_AUTHENTICATION_FAILURE, statusUsmAuthenticationFailure},
    {SNMPERR_NOT_IN_TIME_WINDOW, statusUsmNotInTimeWindow},
    {SNMPERR_DECRYPTION_ERR, statusUsmDecryptionError},
    {SNMPERR_UNKNOWN_REPORT, statusUsmError},
    {SNMPERR_USM_GENERICERROR, statusUsmError},
    {SNMPERR_USM_UNKNOWNSECURITYNAME, statusUsmUnknownSecurityName},
    {SNMPERR_USM_UNSUPPORTEDSECURITYLEVEL, statusUsmUnsupportedLevel},
    {SNMPERR_USM_ENCRYPTIONERROR, statusUsmEncryptionError},
    {SNMPERR_USM_AUTHENTICATIONFAILURE, statusUsmAuthenticationFailure},
    {SNMPERR_USM_PARSEERROR, statusUsmParseError},
    {SNMPERR_USM_UNKNOWNENGINEID, statusUsmUnknownEngineId},
    {SNMPERR_USM_NOTINTIMEWINDOW, statusUsmNotInTimeWindow},
    {SNMPERR_USM_DECRYPTIONERROR, statusUsmDecryptionError},
    {SNMPERR_KT_NOT_AVAILABLE, statusUsmAuthenticationError},
};

}  // namespace

// Linear search in table order that returns the first match. For example, SNMPERR_NO_SOCKET gives
// statusTransportFailed (-22) and SNMPERR_SUCCESS gives statusSuccess (0).
int StatusFromNetSnmpError(int snmpErr) {
    for (const Row& r : kTable)
        if (r.snmpErr == snmpErr)
            return r.status;
    // Reached for any code without a row, so callers always get a member of the enumeration, never
    // the raw library error.
    return statusOperationFailed;
}

}  // namespace qsx::snmp
