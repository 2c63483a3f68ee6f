// The road of one write: the values before (one GET of the instances about to be written), the
// SET, and after a SET the switch accepted, the same instances read again and each varbind
// judged verified, differs, not readable or command. Secrets are neither read nor recorded.
#pragma once

#include <string>
#include <vector>

#include "snmp/change_record.h"
#include "snmp/lockout_guard.h"
#include "snmp/var_list.h"
#include "snmp/varbind.h"

namespace qsx::snmp {

class WriteCheck {
public:
    // The write PDU and, for each of its varbinds, the item of the list it came from.
    WriteCheck(const NxSNMPVarList& list, const std::vector<int>& written,
               const std::vector<NxSNMPVarBind>& pdu);

    // The GET of the values before: every varbind written that is no secret and no command,
    // and, when the write removes a row, every other column of the row that can be written.
    const std::vector<NxSNMPVarBind>& BeforeQuery() const { return beforeQuery_; }
    // status: the engine's status of that GET (0, an agent error, a time-out ...).
    void TakeBefore(int status, int errorIndex, const std::vector<NxSNMPVarBind>& answer);
    // The SET was refused, or timed out (its values are then unknown).
    void Refused(const std::string& message);
    void TimedOut(const std::string& message);
    // The SET was accepted: the GET that verifies it, and its answer.
    const std::vector<NxSNMPVarBind>& AfterQuery() const { return afterQuery_; }
    void TakeAfter(int status, int errorIndex, const std::vector<NxSNMPVarBind>& answer);

    ChangeRecord& Record() { return record_; }

    // An instance read with the values before for the lock-out guard: what it holds is
    // compared, never recorded.
    void AddProbe(const std::string& oid);
    const ProbedValues& Probed() const { return probed_; }

private:
    struct Entry {
        NxSNMPVariable item;  // its decoding: syntax and options
        int before = -1;      // its varbind in the query before, or -1
        int after = -1;       // and in the query after
    };

    HeldValue Held(const NxSNMPVariable& item, const NxSNMPVarBind& vb) const;
    // A value read from an answer: held, absent, or unread when the answer failed.
    HeldValue Read(const NxSNMPVariable& item, int k, int status, int errorIndex,
                   const std::vector<NxSNMPVarBind>& answer) const;
    WriteOutcome Judge(const Entry& e, const WrittenValue& v) const;

    ChangeRecord record_;
    std::vector<Entry> entries_;
    std::vector<NxSNMPVariable> rowItems_;
    std::vector<int> rowBefore_;
    bool removesRow_ = false;
    bool rowHasSecret_ = false;
    std::vector<NxSNMPVarBind> beforeQuery_, afterQuery_;
    std::vector<int> probes_;  // the probes' varbinds in the query before
    ProbedValues probed_;
};

// The raw values that create and remove a row through this item (its option list names them
// createAndGo and destroy, or valid and invalid); false when the item is no such column.
bool RowStatusValues(const NxSNMPVariable& item, std::string& create, std::string& remove);

}  // namespace qsx::snmp
