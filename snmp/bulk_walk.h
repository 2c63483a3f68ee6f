// Table walks by GETBULK: one answer holds the next rows of every column asked, and the walk
// hands them out one row at a time, exactly as the GET-NEXT walk would have read them.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "snmp/engine.h"
#include "snmp/varbind.h"

namespace qsx::snmp {

class BulkWalk {
public:
    // A new walk: GETBULK with the agent's repetitions, unless the session is SNMPv1, none are
    // set, or the agent has refused GETBULK before.
    void Start(const EngineTarget& target, int maxRepetitions);
    // The repetitions the next exchange asks for; 0 when it is a GET-NEXT.
    int Repetitions() const { return repetitions_; }

    // What the answer to a GETBULK of the items at these list positions (in the order asked)
    // means for the walk: rows kept, the same exchange again (fewer repetitions after tooBig,
    // or GET-NEXT once the agent has refused GETBULK), or a failure to report as it stands.
    enum class Outcome { Rows, Again, Failed };
    Outcome Take(const std::vector<int>& asked, EngineResponse& r);
    // Moves the next kept row's varbinds of the items still walked (list positions, in list
    // order) into row; false when no row is kept for exactly those items.
    bool NextRow(const std::vector<int>& walked, std::vector<NxSNMPVarBind>& row);
    bool HasRow() const { return (next_ + 1) * asked_.size() <= block_.size() && !asked_.empty(); }
    void Clear();

private:
    // The agent answered GETBULK with an error: this and every later walk of the agent read
    // with GET-NEXT, and the notice says so once.
    void Refuse(const std::string& reason);

    std::string agent_;  // address, port and version of the agent walked
    std::string name_;   // address and port, as the user knows it
    int repetitions_ = 0;
    std::vector<int> asked_;
    std::vector<NxSNMPVarBind> block_;
    size_t next_ = 0;  // the next repetition to hand out
};

// Where the notice of an agent refusing GETBULK goes (a window's status line); standard error
// when none is set.
void SetBulkNotice(std::function<void(const std::string& text)> notice);

}  // namespace qsx::snmp
