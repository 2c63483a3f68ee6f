/*
 * Keeps the state that outlives the window that wrote: the notice sink, the approval hooks and the
 * list of SETs that timed out, each held in a function-local static. A finished write is journaled
 * and its differing values are told through the notice sink. A timed-out write is queued with its
 * WriteCheck. When the same agent answers any later exchange, the queued write's instances are
 * read again. That read's answer becomes a second journal entry pointing back to the first, and
 * its outcome is told.
 */
#include "snmp/write_road.h"

#include <algorithm>
#include <vector>

#include "snmp/change_journal.h"
#include "snmp/event_pump.h"
#include "snmp/status_table.h"

namespace qsx::snmp {

namespace {

WriteNotice& notice() {
    static WriteNotice n;
    return n;
}

// One queued timed-out write; asked stops a second read of its instances while one is pending.
struct TimedOutWrite {
    EngineTarget target;
    std::shared_ptr<WriteCheck> check;
    bool asked = false;  // its read is under way
};

struct Approval {
    WriteApproval approve;
    std::function<bool()> confirmEach;
};

Approval& approval() {
    static Approval a;
    return a;
}

std::vector<TimedOutWrite>& waiting() {
    static std::vector<TimedOutWrite> w;
    return w;
}

std::string windowOf(const ChangeRecord& r) {
    return r.window.empty() ? std::string() : " from " + r.window;
}

// What the read after a time-out found: applied, or what the switch holds instead.
void tellFate(const ChangeRecord& r) {
    // Verified and Differs mark the write as read, while Differs and NotReadable mark it not
    // applied; other outcomes change neither flag. For example, one Verified value and one Differs
    // value holding 5 under label Port give "was not applied: the switch holds '5' for Port".
    std::vector<std::string> held;
    bool applied = true, read = false;
    for (const WrittenValue& v : r.values) {
        if (v.outcome == WriteOutcome::Verified)
            read = true;
        else if (v.outcome == WriteOutcome::Differs) {
            read = true;
            applied = false;
            held.push_back("'" + v.after.Text() + "' for " + (v.label.empty() ? v.oid : v.label));
        } else if (v.outcome == WriteOutcome::NotReadable) {
            applied = false;
        }
    }
    if (!read) {
        TellWrite("The write" + windowOf(r) + " that timed out could not be read back", true);
        return;
    }
    if (applied) {
        TellWrite("The write" + windowOf(r) + " that timed out was applied", false);
        return;
    }
    std::string text =
        "The write" + windowOf(r) + " that timed out was not applied: the switch holds ";
    for (size_t k = 0; k < held.size(); ++k)
        text += (k ? ", " : "") + held[k];
    TellWrite(text, true);
}

void resolve(std::shared_ptr<WriteCheck> check, EngineResponse& r) {
    int status = r.status;
    // An answer with a different varbind count cannot be paired with AfterQuery by position, so it
    // is treated as a failed answer.
    if (status == statusSuccess && r.varbinds.size() != check->AfterQuery().size())
        status = statusInvalidPdu;
    // Copied before TakeAfter rewrites the record, so that the original id stays available.
    const ChangeRecord before = check->Record();
    check->TakeAfter(status, r.errorIndex, r.varbinds);
    ChangeRecord fate = check->Record();
    // The fate is journaled as its own entry that names the original write through resolves.
    fate.resolves = before.id;
    fate.id.clear();
    fate.time.clear();
    fate.error.clear();
    if (!JournalChange(fate))
        TellWrite("The change journal " + ChangeJournalPath() + " could not be written", true);
    tellFate(fate);
}

}  // namespace

void SetWriteNotice(WriteNotice n) {
    notice() = std::move(n);
}

void SetWriteApproval(WriteApproval approve, std::function<bool()> confirmEach) {
    approval() = {std::move(approve), std::move(confirmEach)};
}

bool NeedsApproval(const std::vector<std::string>& lockOuts) {
    const Approval& a = approval();
    // With no approval hook nothing is asked. With a hook, lock-outs always ask, and otherwise
    // confirmEach decides.
    return a.approve && (!lockOuts.empty() || (a.confirmEach && a.confirmEach()));
}

bool ApproveWrite(const ChangeRecord& write, const std::vector<std::string>& lockOuts) {
    if (!NeedsApproval(lockOuts))
        return true;
    // The approval may be replaced while it runs (the window that installed it closes).
    const WriteApproval approve = approval().approve;
    return approve(write, lockOuts);
}

void TellWrite(const std::string& text, bool failure) {
    if (notice())
        notice()(text, failure);
}

void FinishWrite(ChangeRecord& record) {
    if (!JournalChange(record))
        TellWrite("The change journal " + ChangeJournalPath() + " could not be written", true);
    for (const std::string& text : DiscrepancyTexts(record))
        TellWrite(text, true);
}

void FollowUpTimedOut(const EngineTarget& target, std::shared_ptr<WriteCheck> check) {
    // An empty read-back query, for example a write of only secrets, has nothing to verify and is
    // not queued.
    if (check->AfterQuery().empty())
        return;
    waiting().push_back({target, std::move(check), false});
}

int TimedOutWritesWaiting() {
    return static_cast<int>(waiting().size());
}

void AgentAnswered(const std::string& address, uint16_t port) {
    if (waiting().empty() || !CurrentEventPump())
        return;
    for (TimedOutWrite& w : waiting()) {
        if (w.asked || w.target.address != address || w.target.port != port)
            continue;
        w.asked = true;
        std::shared_ptr<WriteCheck> check = w.check;
        uint64_t ticket = 0;
        const int st = SnmpEngine::instance().sendAsync(
            w.target, PduKind::Get, check->AfterQuery(),
            [check](EngineResponse& r) {
                // The entry is found again by its check because the list may have grown or shrunk
                // while the read was out.
                auto& list = waiting();
                auto it = std::find_if(list.begin(), list.end(),
                                       [&](const TimedOutWrite& t) { return t.check == check; });
                if (it == list.end())
                    return;
                // Still no answer: the next one asks again.
                if (r.status == statusTimeout) {
                    it->asked = false;
                    return;
                }
                // Erased before resolve, so the entry is no longer counted by
                // TimedOutWritesWaiting once its fate is told.
                list.erase(it);
                resolve(check, r);
            },
            ticket);
        // A send that failed frees the entry so that the agent's next answer tries again.
        if (st != statusSuccess)
            w.asked = false;
    }
}

}  // namespace qsx::snmp
