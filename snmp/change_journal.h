// The change journal: a line of JSON per write, appended to changes.jsonl in the module's state
// folder by every module and tool that writes, under a lock so that lines never interleave.
// The file is the user's own (0600), rotates at 10 MB keeping five files, and holds no secret.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "snmp/change_record.h"

namespace qsx::snmp {

// $XDG_STATE_HOME/qsx5020/changes.jsonl (~/.local/state/...); empty when there is no home.
std::string DefaultChangeJournalPath();

// Where this process journals its writes; an empty path journals nothing (the default).
void OpenChangeJournal(const std::string& path);
const std::string& ChangeJournalPath();

// Fills the record's id, time and login name and appends it, written out to the disk before
// it returns. False (and nothing written) when the journal cannot be written; true when no
// journal is open.
bool JournalChange(ChangeRecord& record);

// Whether this process journaled the record (a record of this session).
bool JournaledHere(const std::string& id);

// Every record of the journal and its rotated files, oldest first; lines that are no record
// are left out.
std::vector<ChangeRecord> ReadChangeJournal(const std::string& path);

// The size at which the journal moves to changes.jsonl.1 (the older ones one further on).
inline constexpr uint64_t kJournalRotateBytes = 10 * 1024 * 1024;
inline constexpr int kJournalFiles = 5;  // the journal and four older files

// Appends one line under the journal's lock, rotating first when it would pass the limit.
bool AppendJournalLine(const std::string& path, const std::string& line,
                       uint64_t rotateBytes = kJournalRotateBytes);

}  // namespace qsx::snmp
