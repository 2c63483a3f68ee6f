// Library errors: every failure carries a catalogue text and a library code.
#pragma once

#include <ctime>
#include <stdexcept>
#include <string>

// A failure of the library or of a conversion; what() is the text the user sees.
class NxSNMPException : public std::runtime_error {
public:
    NxSNMPException(const std::string& message, int code, int errorIndex = 0)
        : std::runtime_error(message), code_(code), errorIndex_(errorIndex) {}
    int code() const { return code_; }
    // The agent's error index of a refused exchange: the 1-based position of the varbind it
    // refused, 0 when the failure names none.
    int errorIndex() const { return errorIndex_; }

private:
    int code_;
    int errorIndex_;
};

namespace qsx::snmp {

// Library codes raised by the module itself: -(500 + k) with library catalogue entry k.
enum LibraryError {
    errSessionCreate = 6,
    errBootCounterLoad = 7,
    errBootCounterSave = 8,
    errInvalidAddress = 9,
    errGetNextOnSingle = 10,
    errBadSyntax = 11,
    errExpressionSyntax = 13,
    errBadKeyCount = 14,
    errBadItemType = 15,
    errBadPartialSyntax = 17,
    errBadPartialValue = 18,
    errPartialIndexRange = 19,
    errNoOptionList = 20,
    errBadControlType = 21,
    errNotEnoughControls = 22,
    errUnknownCode = 28,
};

NxSNMPException LibraryException(LibraryError k);
[[noreturn]] void RaiseLibraryError(LibraryError k);
// An error of the common catalogue (code -k), e.g. the input constraints' messages.
NxSNMPException CommonException(int k, const std::string& message);

struct MappedStatus {
    int code;
    std::string message;
};

// Maps an engine status (agent error status 1..18, USM 1400..1414, message processing
// -1401..-1418, class statuses -1..-23) to the library code and catalogue text.
MappedStatus MapStatus(int status);

enum ReportKind { reportRead = 0, reportWrite = 1 };

// A report line from template kind: "[ERROR]", "[VARLIST]" and "[TIME]" filled in.
std::string FormatReport(int kind, const std::string& message, const std::string& displayName);
// The local time as "hh:nn:ss" with the 12-hour clock and the AM/PM designator: now, or at a
// given time.
std::string ReportTime();
std::string ReportTime(std::time_t at);

}  // namespace qsx::snmp
