// A variable binding as the request engine sees it, free of the SNMP engine's own types.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Types of values on the wire (ASN.1 tags), including the SNMPv2 exception values.
enum NxAsnType : uint8_t {
    asnInteger = 0x02,
    asnOctetString = 0x04,
    asnNull = 0x05,
    asnObjectId = 0x06,
    asnIpAddress = 0x40,
    asnCounter32 = 0x41,
    asnGauge32 = 0x42,
    asnTimeTicks = 0x43,
    asnOpaque = 0x44,
    asnCounter64 = 0x46,
    asnNoSuchObject = 0x80,
    asnNoSuchInstance = 0x81,
    asnEndOfMibView = 0x82,
};

struct NxSNMPVarBind {
    std::string oid;             // dotted instance OID
    uint32_t syntax = 0;         // the item's syntax code, set when a write PDU is built
    uint8_t type = asnNull;      // type of the value
    int64_t integer = 0;         // INTEGER (signed) and the unsigned 32-bit types
    uint64_t counter64 = 0;      // Counter64
    std::string octets;          // OCTET STRING, IpAddress (4 octets), Opaque
    std::vector<uint32_t> arcs;  // OBJECT IDENTIFIER value

    // Whether the binding carries no value: NULL or an SNMPv2 exception.
    bool HasNoValue() const {
        return type == asnNull || type == asnNoSuchObject || type == asnNoSuchInstance ||
               type == asnEndOfMibView;
    }
    void SetNull() {
        type = asnNull;
        octets.clear();
        arcs.clear();
    }
};
