// Table walks by GETBULK: one answer holds the next rows of every column asked, and the walk
// hands them out one row at a time, exactly as the GET-NEXT walk would have read them.
#pragma once

#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "snmp/engine.h"
#include "snmp/varbind.h"

namespace qsx::snmp {

class BulkWalk {
public:
    // A new walk: GETBULK with the agent's repetitions, unless the session is SNMPv1, none are
    // set, or the agent has refused GETBULK before. kAutoRepetitions starts where the last walk
    // of the agent left the size, at first 10.
    void Start(const EngineTarget& target, int maxRepetitions);
    // The repetitions the next exchange asks for; 0 when it is a GET-NEXT.
    int Repetitions() const { return repetitions_; }
    // A GETBULK goes out now: how quickly its answer comes sizes the next.
    void Sent() { sent_ = std::chrono::steady_clock::now(); }

    // What the answer to a GETBULK of the items at these list positions (in the order asked)
    // means for the walk: rows kept, the same exchange again (fewer repetitions after tooBig or,
    // sized to the agent, after a first time-out; GET-NEXT once the agent has refused
    // GETBULK), or a failure to report as it stands.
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
    // Sized to the agent: the size the next GETBULK of the agent asks for, after this answer.
    void Tune(const std::vector<int>& asked, const EngineResponse& r);

    std::string agent_;  // address, port and version of the agent walked
    std::string name_;   // address and port, as the user knows it
    int repetitions_ = 0;
    bool auto_ = false;
    bool halved_ = false;  // after a time-out, once until an answer comes
    std::chrono::steady_clock::time_point sent_;
    std::chrono::milliseconds quick_{0};  // answers within this may grow the size
    std::vector<int> asked_;
    std::vector<NxSNMPVarBind> block_;
    size_t next_ = 0;  // the next repetition to hand out
};

// Where the notices of the walks go (a window's status line): an agent refusing GETBULK, and
// the size found for an agent; standard error when none is set.
void SetBulkNotice(std::function<void(const std::string& text)> notice);

}  // namespace qsx::snmp
