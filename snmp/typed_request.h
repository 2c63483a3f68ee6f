#pragma once

#include <cstdint>
#include <vector>

#include "snmp/request.h"

namespace qsx::snmp {

// A request that keeps the type of each value it read, to tell an instance the agent does not
// have (noSuchObject, noSuchInstance, endOfMibView) from a value.
class TypedRequest : public NxSNMPRequest {
public:
    std::vector<uint8_t> types;

protected:
    void DecodeValue(int i, const NxSNMPVarBind& varbind) override {
        types.resize(static_cast<size_t>(varList.Count()), asnNull);
        types[static_cast<size_t>(i)] = varbind.type;
        NxSNMPRequest::DecodeValue(i, varbind);
    }
};

}  // namespace qsx::snmp
