// Taking a journaled write back: the instances it wrote are read first, and the values before
// go back in one SET only while the switch still holds what that write left. The undo takes
// the same road as every write, so it is journaled and verified itself.
#pragma once

#include <string>

#include "snmp/change_record.h"

namespace qsx::snmp {

struct UndoResult {
    bool done = false;
    std::string refusal;   // why nothing was sent, naming what stands in the way
    ChangeRecord written;  // the undo's own record, once done
};

// The record of that id in the journal; false when there is none.
bool FindChange(const std::string& journalPath, const std::string& id, ChangeRecord& record);

// Reads the record's instances from its agent with the session's credentials and, when the
// switch still holds what the record wrote, writes the values before back (a row the record
// made is removed; a row it removed is made again with createAndGo and every column it had).
// caption names the window that undoes. Failures of the exchanges are thrown as
// NxSNMPException.
UndoResult UndoChange(const ChangeRecord& record, const std::string& caption);

}  // namespace qsx::snmp
