// A port list bound to the check boxes of a port selector: check box k (list position) is bit
// k of the list, the first port the high bit of the first octet. Octets the agent's list does
// not have show as ports that are not members (agents size port lists by their own ports).
#pragma once

#include <string>

class NxSNMPRequest2Edits;
class TStackingPortUitForm;

namespace qsx::dialogs {

// Binds the item to the selector's boxes with the bit positions given ("0,1,...").
void BindPortSelector(NxSNMPRequest2Edits& binding, int item, TStackingPortUitForm& selector,
                      const std::string& bitList);

}  // namespace qsx::dialogs
