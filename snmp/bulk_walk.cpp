#include "snmp/bulk_walk.h"

#include <algorithm>
#include <cstdio>
#include <map>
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

// GETBULK sized to the agent: the size in use and the most it may grow to, per agent (address,
// port and version) for the life of the process.
constexpr int kFirstSize = 10, kLargestSize = 100;
struct Sizing {
    int size = kFirstSize;
    int ceiling = kLargestSize;
    int slow = 0;       // answers in a row that came too slowly to grow on
    bool told = false;  // the notice of the size found has been given
};
// Answers in a row that came slowly before the size counts as found.
constexpr int kSlowAnswers = 3;
std::map<std::string, Sizing>& sizings() {
    static std::map<std::string, Sizing> agents;
    return agents;
}

// Largest message UDP carries; an answer kept well under it needs no second look.
constexpr size_t kPathMessageSize = 65507;

// Roughly the bytes a varbind takes in a message: its OID, its value and their headers.
size_t encodedSize(const NxSNMPVarBind& vb) {
    return 8 + vb.oid.size() / 2 + vb.octets.size() + vb.arcs.size() * 2 + 8;
}

void tell(const std::string& text) {
    if (notice())
        notice()(text);
    else
        std::fprintf(stderr, "%s\n", text.c_str());
}

}  // namespace

void SetBulkNotice(std::function<void(const std::string& text)> f) {
    notice() = std::move(f);
}

void BulkWalk::Start(const EngineTarget& target, int maxRepetitions) {
    Clear();
    name_ = target.address + ':' + std::to_string(target.port);
    agent_ = name_ + '/' + std::to_string(target.version);
    auto_ = maxRepetitions == kAutoRepetitions;
    halved_ = false;
    const bool bulk =
        (maxRepetitions > 0 || auto_) && target.version != version1 && !refusing().count(agent_);
    repetitions_ = !bulk ? 0 : auto_ ? sizings()[agent_].size : maxRepetitions;
    // Quick is well inside the time-out, so that twice the rows still come back in time.
    quick_ = std::chrono::milliseconds(4L * target.timeout);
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
        if (auto_) {
            Sizing& s = sizings()[agent_];
            s.size = s.ceiling = repetitions_;
        }
        return Outcome::Again;
    }
    if (r.status >= kTooBig && r.status <= 18) {
        Refuse(MapStatus(r.status).message);
        return Outcome::Again;
    }
    // A slow agent may let a large GETBULK time out rather than answer tooBig: asked once more
    // with half the rows before the time-out counts.
    if (r.status == statusTimeout && auto_ && !halved_ && repetitions_ > 1) {
        halved_ = true;
        repetitions_ /= 2;
        sizings()[agent_].size = repetitions_;
        return Outcome::Again;
    }
    if (r.status != statusSuccess)
        return Outcome::Failed;  // a time-out or a security error would befall GET-NEXT too
    halved_ = false;
    if (auto_)
        Tune(asked, r);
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

// Doubles the size while whole answers come back quickly, up to 100, the ceiling a tooBig left,
// and what the message size allows; once it stops at a limit, or answers keep coming slowly,
// the user is told the size once.
void BulkWalk::Tune(const std::vector<int>& asked, const EngineResponse& r) {
    Sizing& s = sizings()[agent_];
    const size_t want = asked.size() * static_cast<size_t>(repetitions_);
    const size_t rows = asked.empty() ? 0 : r.varbinds.size() / asked.size();
    int next = repetitions_;
    const bool quick = std::chrono::steady_clock::now() - sent_ < quick_;
    s.slow = quick ? 0 : s.slow + 1;
    if (r.varbinds.size() < want) {
        // The agent gave fewer rows than asked: what fits its messages.
        if (rows > 0 && static_cast<int>(rows) < s.ceiling)
            s.ceiling = static_cast<int>(rows);
        next = std::min(next, s.ceiling);
    } else if (quick) {
        size_t bytes = 0;
        for (const NxSNMPVarBind& vb : r.varbinds)
            bytes += encodedSize(vb);
        const size_t limit =
            r.maxMessageSize ? std::min(r.maxMessageSize, kPathMessageSize) : kPathMessageSize;
        // Nearing the message size: no more rows than keep the answer under three quarters.
        const size_t perRow = std::max<size_t>(1, bytes / std::max<size_t>(rows, 1));
        const int fits = static_cast<int>(std::max<size_t>(1, limit * 3 / 4 / perRow));
        next = std::min({repetitions_ * 2, s.ceiling, fits});
        next = std::max(next, std::min(repetitions_, fits));
    }
    if (next == repetitions_ && !s.told && (quick || s.slow >= kSlowAnswers)) {
        s.told = true;
        tell("Tables of the agent " + name_ + " are read " + std::to_string(next) +
             " rows a request (GETBULK sized to the agent).");
    }
    repetitions_ = s.size = next;
}

void BulkWalk::Refuse(const std::string& reason) {
    Clear();
    repetitions_ = 0;
    if (!refusing().insert(agent_).second)
        return;
    tell("The agent " + name_ + " refused GETBULK: " + reason + " Tables are read with GET-NEXT.");
}

}  // namespace qsx::snmp
