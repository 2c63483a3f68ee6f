#include "snmp/bulk_walk.h"

#include <cstdio>
#include <set>

#include "snmp/errors.h"
#include "snmp/status_table.h"

namespace qsx::snmp {

namespace {

std::function<void(const std::string&)>& notice() {
    static std::function<void(const std::string&)> f;
    return f;
}

// The agents that refused GETBULK in this process: address, port and version.
std::set<std::string>& refusing() {
    static std::set<std::string> agents;
    return agents;
}

}  // namespace

void SetBulkNotice(std::function<void(const std::string& text)> f) {
    notice() = std::move(f);
}

void BulkWalk::Start(const EngineTarget& target, int maxRepetitions) {
    Clear();
    name_ = target.address + ':' + std::to_string(target.port);
    agent_ = name_ + '/' + std::to_string(target.version);
    const bool bulk = maxRepetitions > 0 && target.version != version1 && !refusing().count(agent_);
    repetitions_ = bulk ? maxRepetitions : 0;
}

void BulkWalk::Clear() {
    asked_.clear();
    block_.clear();
    next_ = 0;
}

BulkWalk::Outcome BulkWalk::Take(const std::vector<int>& asked, EngineResponse& r) {
    Clear();
    constexpr int kTooBig = 1;
    if (r.status == kTooBig && repetitions_ > 1) {
        repetitions_ /= 2;
        return Outcome::Again;
    }
    if (r.status >= kTooBig && r.status <= 18) {
        Refuse(MapStatus(r.status).message);
        return Outcome::Again;
    }
    if (r.status != statusSuccess)
        return Outcome::Failed;  // a time-out or a security error would befall GET-NEXT too
    asked_ = asked;
    block_.swap(r.varbinds);
    if (HasRow())
        return Outcome::Rows;
    Refuse("an answer without a whole row.");
    return Outcome::Again;
}

bool BulkWalk::NextRow(const std::vector<int>& walked, std::vector<NxSNMPVarBind>& row) {
    if (!HasRow())
        return false;
    const size_t base = next_ * asked_.size();
    row.clear();
    size_t j = 0;
    // The items still walked are those asked less the columns that have ended since.
    for (int item : walked) {
        while (j < asked_.size() && asked_[j] != item)
            ++j;
        if (j == asked_.size()) {
            Clear();
            return false;
        }
        row.push_back(std::move(block_[base + j]));
    }
    ++next_;
    return true;
}

void BulkWalk::Refuse(const std::string& reason) {
    Clear();
    repetitions_ = 0;
    if (!refusing().insert(agent_).second)
        return;
    const std::string text =
        "The agent " + name_ + " refused GETBULK: " + reason + " Tables are read with GET-NEXT.";
    if (notice())
        notice()(text);
    else
        std::fprintf(stderr, "%s\n", text.c_str());
}

}  // namespace qsx::snmp
