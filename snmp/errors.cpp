/*
 * Builds NxSNMPException values with library codes, maps engine statuses onto library codes and
 * catalogue texts, and fills report templates. Every message comes from a catalogue, so codes and
 * texts stay paired.
 */
#include "snmp/errors.h"

#include <ctime>

#include "snmp/catalogues.h"

namespace qsx::snmp {

NxSNMPException LibraryException(LibraryError k) {
    // The code is -(500 + k): errBadSyntax (11) gives -511.
    return NxSNMPException(CatalogueText(Catalogue::NxSnmp, k), -(500 + k));
}

void RaiseLibraryError(LibraryError k) {
    throw LibraryException(k);
}

NxSNMPException CommonException(int k, const std::string& message) {
    return NxSNMPException(message, -k);
}

// Ranges are tested in order: 1401 gives -301 with Usm entry 0, agent status 2 gives -102 with
// Snmp entry 1, and -5 gives -405 with SnmpClass entry 4. Anything else falls to errUnknownCode,
// code -528.
MappedStatus MapStatus(int status) {
    // 0, 1400 and -1401 all count as success.
    if (status == 0 || status == 1400 || status == -1401)
        return {0, CatalogueText(Catalogue::NxSnmp, 0)};
    if (status >= 1401 && status <= 1414)
        return {1100 - status, CatalogueText(Catalogue::Usm, static_cast<size_t>(status - 1401))};
    if (status >= -1418 && status <= -1402)
        return {status + 1201,
                CatalogueText(Catalogue::SnmpV3, static_cast<size_t>(-status - 1402))};
    if (status >= 1 && status <= 18)
        return {-100 - status, CatalogueText(Catalogue::Snmp, static_cast<size_t>(status - 1))};
    if (status >= -23 && status <= -1)
        return {status - 400,
                CatalogueText(Catalogue::SnmpClass, static_cast<size_t>(-status - 1))};
    return {-(500 + errUnknownCode), CatalogueText(Catalogue::NxSnmp, errUnknownCode)};
}

namespace {

void replaceAll(std::string& s, const std::string& what, const std::string& with) {
    // The search resumes past the inserted text, so a replacement containing what is not matched
    // again.
    for (size_t p = s.find(what); p != std::string::npos; p = s.find(what, p + with.size()))
        s.replace(p, what.size(), with);
}

}  // namespace

std::string ReportTime() {
    return ReportTime(std::time(nullptr));
}

std::string ReportTime(std::time_t at) {
    std::tm local{};
    localtime_r(&at, &local);
    char buf[64];
    // %I:%M:%S is the 12-hour clock; %p the locale's AM/PM text.
    std::strftime(buf, sizeof buf, "%I:%M:%S %p", &local);
    return buf;
}

std::string FormatReport(int kind, const std::string& message, const std::string& displayName) {
    std::string line = CatalogueText(Catalogue::Reports, static_cast<size_t>(kind));
    const std::string error = "[ERROR]", varlist = "[VARLIST]";
    if (displayName.empty()) {
        size_t e = line.find(error), v = line.find(varlist);
        // With no display name, the text from just after [ERROR] through the end of [VARLIST] is
        // dropped. This happens only when both markers are present and in that order.
        if (e != std::string::npos && v != std::string::npos && v >= e)
            line.erase(e + error.size(), v + varlist.size() - (e + error.size()));
    } else {
        replaceAll(line, varlist, displayName);
    }
    // [VARLIST] is handled first, so its positions come from the bare template before the message
    // is inserted.
    replaceAll(line, error, message);
    replaceAll(line, "[TIME]", ReportTime());
    return line;
}

}  // namespace qsx::snmp
