// NxSNMPRequest: the SNMP exchanges of one variable list, synchronous or asynchronous.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "snmp/bulk_walk.h"
#include "snmp/engine.h"
#include "snmp/settings.h"
#include "snmp/var_list.h"
#include "snmp/varbind.h"

namespace qsx::snmp {
struct ChangeRecord;
class WriteCheck;
}  // namespace qsx::snmp

// What an asynchronous exchange reports to its caller.
struct NxSNMPError {
    int code = 0;
    int errorIndex = 0;
    std::string message;
    std::string agentAddress;
    uint16_t agentPort = 0;
    bool finished = true;
};

// The completion of an asynchronous exchange: the record and the request's variable list.
using NxSNMPCompletion = std::function<void(const NxSNMPError& error, NxSNMPVarList& list)>;

class NxSNMPRequest {
public:
    NxSNMPRequest();
    virtual ~NxSNMPRequest();
    NxSNMPRequest(const NxSNMPRequest&) = delete;
    NxSNMPRequest& operator=(const NxSNMPRequest&) = delete;

    // Reads a scalar group, a row, or the first (fromStart) or next row of a table. True when a
    // table row was read and the next one may follow.
    bool Get(bool fromStart);
    // The completion runs exactly once per exchange started, on the event loop, unless the
    // request is destroyed first: it belongs to the request and goes with it.
    void GetAsync(NxSNMPCompletion completion, bool fromStart);
    bool Set();
    void SetAsync(NxSNMPCompletion completion);
    bool CheckCondition(const std::string& text) { return EvaluateCondition(text); }
    // Forgets every outstanding exchange at once: no completion of this request runs again.
    void Abandon();
    // True while any request's completion runs (nothing may run the event loop then).
    static bool InCompletion();
    // Expression support: placeholders of a condition text filled from this request's items.
    virtual std::string ExpandPlaceholders(const std::string& text) { return text; }

    // The first item the last answer to a read of a scalar group or a row held no value for
    // (the agent has no such object or instance; the varbind's type says which), or -1.
    int MissingItem() const { return missingItem_; }
    uint8_t MissingType() const { return missingType_; }
    // What net-snmp's tools say of such a varbind.
    static const char* MissingText(uint8_t type);
    // The OID past which the last walk found a column not advancing (the agent answered the
    // GET-NEXT with an OID that is not greater); the column ended there. Empty when every
    // column advanced.
    const std::string& NotAdvancedPast() const { return notAdvancedPast_; }

    // Row index of the key items: decoded from the arcs after a column OID, and encoded back.
    void DecodeRowIndex(const std::string& indexText);
    std::string EncodeRowIndex();

    unsigned timeout;
    int retries;
    NxSNMPDevice device;
    NxSNMPScope scope;
    NxSNMPSecurity security;
    NxSNMPVarList varList;
    bool alive = true;
    int pending = 0;
    // For the change journal: the caption of the window that writes, and the record a write
    // undoes.
    std::string writeCaption;
    std::string undoes;
    // The record of the last write that reached the switch (values before, sent, after), or
    // null.
    const qsx::snmp::ChangeRecord* LastWrite() const { return lastWrite_.get(); }
    // The request polls in the background (the LEDs): other reads go before it.
    bool background = false;

protected:
    virtual std::string DecodeIndex(int i, const std::string& oidText);
    virtual std::string EncodeIndex(int i);
    bool ImpliedInIndex(int i) const;
    virtual void DecodeValue(int i, const NxSNMPVarBind& varbind);
    virtual void EncodeValue(int i, NxSNMPVarBind& varbind);
    virtual void ComputeDerived(int, bool) {}
    // True for the empty condition. This request evaluates no expressions: any other text is
    // refused with -513 rather than silently rejecting every row.
    virtual bool EvaluateCondition(const std::string& text);
    virtual bool IsColumnDone(const std::string& columnOid, const std::string& previousInstance,
                              const std::string& returnedOid);

private:
    enum class Exchange { FirstRead, NextRead, Write };
    struct Record;

    const std::vector<NxSNMPVarBind>& BuildPdu(Exchange kind, qsx::snmp::PduKind& op,
                                               std::vector<int>* asked = nullptr);
    qsx::snmp::EngineTarget BuildTarget(Exchange kind) const;
    int CheckResponse(const qsx::snmp::EngineResponse& r, size_t asked) const;
    // Takes one row from the answer's varbinds (their OIDs move to the items' instances).
    bool ReadRow(int code, std::vector<NxSNMPVarBind>& vbs, bool& endOfWalk);
    void Send(Exchange kind, NxSNMPCompletion completion);
    // A write's road on the event loop: the values before, the SET, the values after.
    void SendWrite(NxSNMPCompletion completion);
    int SendWriteStage(int stage, std::shared_ptr<qsx::snmp::WriteCheck> check,
                       std::shared_ptr<std::vector<NxSNMPVarBind>> pdu,
                       const qsx::snmp::EngineTarget& target, const NxSNMPCompletion& completion);
    void WriteStage(uint64_t ticket, int stage, std::shared_ptr<qsx::snmp::WriteCheck> check,
                    std::shared_ptr<std::vector<NxSNMPVarBind>> pdu,
                    const qsx::snmp::EngineTarget& target, const NxSNMPCompletion& completion,
                    qsx::snmp::EngineResponse& r);
    std::shared_ptr<qsx::snmp::WriteCheck> NewWriteCheck(const std::vector<NxSNMPVarBind>& pdu);
    void EndWrite(qsx::snmp::WriteCheck& check);
    void Answered();
    // The next row a GETBULK answer holds, for the columns still walked; false when none.
    bool HeldRow(std::vector<NxSNMPVarBind>& row);
    void DeliverHeldRow(NxSNMPCompletion completion);
    bool Resumes(Exchange kind, int status);
    bool Resend(uint64_t ticket, Exchange kind, const NxSNMPCompletion& completion);
    void Complete(uint64_t ticket, bool readBack, const NxSNMPCompletion& completion,
                  qsx::snmp::EngineResponse& r);
    void WaitForPending();
    bool ColumnDone(int i) const;
    // The agent's error index of a refused write names the item it refused, after the text.
    std::string NameRefused(const std::string& message, int errorIndex) const;

    std::vector<uint64_t> tickets_;
    std::shared_ptr<const qsx::snmp::ChangeRecord> lastWrite_;
    // The items the last write sent, in varbind order.
    std::vector<int> written_;
    // Columns of a table walk that have left their column: they are not asked again.
    std::vector<bool> columnDone_;
    qsx::snmp::BulkWalk bulk_;
    std::vector<NxSNMPVarBind> pdu_;  // the bindings of the last PDU built
    int missingItem_ = -1;
    uint8_t missingType_ = 0;
    std::string notAdvancedPast_;
    // A walk whose next row is lost after every retry asks for it again, this many times, before
    // it fails: one lost request must not end a walk of hundreds of rows.
    static constexpr int kRowResumes = 3;
    int resumesLeft_ = kRowResumes;
};
