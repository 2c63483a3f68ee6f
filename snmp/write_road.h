// What the road of every write does beyond the window that wrote: it journals each write, tells
// of values the switch did not take, and follows up writes that timed out, which a switch that
// was only slow may still have applied.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "snmp/engine.h"
#include "snmp/write_check.h"

namespace qsx::snmp {

// Who hears what a write found out after the window heard its outcome (a differing value, the
// fate of a write that timed out): the Messages window, a tool's standard error.
using WriteNotice = std::function<void(const std::string& text, bool failure)>;
void SetWriteNotice(WriteNotice notice);
void TellWrite(const std::string& text, bool failure);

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
