// What the road of every write does beyond the window that wrote: it journals each write, tells
// of values the switch did not take, and follows up writes that timed out, which a switch that
// was only slow may still have applied.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "snmp/engine.h"
#include "snmp/write_check.h"

namespace qsx::snmp {

// Who hears what a write found out after the window heard its outcome (a differing value, the
// fate of a write that timed out): the Messages window, a tool's standard error.
using WriteNotice = std::function<void(const std::string& text, bool failure)>;
void SetWriteNotice(WriteNotice notice);
void TellWrite(const std::string& text, bool failure);

// Asked after the values before are read and before the SET goes out, with the write as it
// stands (values before, values to send) and what it would cut of the module's own access;
// false sends nothing and journals nothing. confirmEach: whether every write is asked about,
// not only those that cut access. No approval (a tool): every write goes out.
using WriteApproval =
    std::function<bool(const ChangeRecord& write, const std::vector<std::string>& lockOuts)>;
void SetWriteApproval(WriteApproval approval, std::function<bool()> confirmEach);
// Whether the write must be approved before it goes out.
bool NeedsApproval(const std::vector<std::string>& lockOuts);
bool ApproveWrite(const ChangeRecord& write, const std::vector<std::string>& lockOuts);

// The code and text of a write that was not approved.
inline constexpr int kWriteWithheld = -599;
inline constexpr char kWriteWithheldText[] = "The write was cancelled: nothing was sent";

// Journals the finished write and tells of each value the switch did not take.
void FinishWrite(ChangeRecord& record);

// A write that timed out: its instances are read once the agent answers again, and what they
// hold is journaled and told.
void FollowUpTimedOut(const EngineTarget& target, std::shared_ptr<WriteCheck> check);
// Called on every exchange the agent answered.
void AgentAnswered(const std::string& address, uint16_t port);
// Timed-out writes not followed up yet.
int TimedOutWritesWaiting();

}  // namespace qsx::snmp
