#include "snmp/request.h"

#include <algorithm>
#include <map>
#include <stdexcept>

#include "snmp/errors.h"
#include "snmp/event_pump.h"
#include "snmp/lockout_guard.h"
#include "snmp/oid_text.h"
#include "snmp/status_table.h"
#include "snmp/target.h"
#include "snmp/value_codec.h"
#include "snmp/write_road.h"

using namespace qsx::snmp;

namespace {

constexpr char kNotDone[] = "(NOTDONE)";
constexpr int kNoSuchName = -102;
constexpr int kDestroyWaitMs = 6000;

[[noreturn]] void raiseStatus(int status, int errorIndex = 0) {
    MappedStatus m = MapStatus(status);
    throw NxSNMPException(m.message, m.code, errorIndex);
}

// The error index names a varbind only with an agent error status that fits the request.
int agentErrorIndex(int status, const EngineResponse& r) {
    return status >= 1 && status <= 18 ? r.errorIndex : 0;
}

SessionAccess accessOf(const NxSNMPDevice& device, const NxSNMPSecurity& security) {
    return {device.address, security.version == version3, security.securityName,
            security.writeCommunity};
}

// Asynchronous writes waiting for their approval, by request; a request that goes first takes
// its entry with it, so the approval is never asked for a request that is gone.
std::map<const NxSNMPRequest*, uint64_t>& awaiting() {
    static std::map<const NxSNMPRequest*, uint64_t> a;
    return a;
}

bool dropAwaiting(const NxSNMPRequest* request) {
    return awaiting().erase(request) > 0;
}

// When the write must be approved: the approval is asked from the event loop, never inside
// the completion that read the values before (it may show a window); then the SET goes out
// (sendSet) or the write ends with nothing sent. False when no approval is needed.
bool approveThenSend(NxSNMPRequest* request, std::shared_ptr<WriteCheck> check,
                     const NxSNMPCompletion& completion, std::function<int()> sendSet) {
    std::vector<std::string> lockOuts =
        LockOuts(check->Record(), accessOf(request->device, request->security), check->Probed());
    if (!NeedsApproval(lockOuts))
        return false;
    static uint64_t serial = 0;
    const uint64_t mine = ++serial;
    awaiting()[request] = mine;
    CurrentEventPump()->Post([request, mine, check, lockOuts, completion, sendSet] {
        auto it = awaiting().find(request);
        if (it == awaiting().end() || it->second != mine)
            return;
        awaiting().erase(it);
        const int status = ApproveWrite(check->Record(), lockOuts) ? sendSet() : kWriteWithheld;
        if (status == statusSuccess)
            return;
        NxSNMPError e;
        if (status == kWriteWithheld) {
            e.code = kWriteWithheld;
            e.message = kWriteWithheldText;
        } else {
            const MappedStatus m = MapStatus(status);
            e.code = m.code;
            e.message = m.message;
        }
        e.agentAddress = request->device.address;
        e.agentPort = request->device.port;
        e.finished = true;
        --request->pending;
        if (completion)
            completion(e, request->varList);
    });
    return true;
}

}  // namespace

NxSNMPRequest::NxSNMPRequest()
    : timeout(RequestTimeout),
      retries(kRequestRetries),
      device(SessionDevice),
      scope(SessionScope),
      security(SessionSecurity) {}

NxSNMPRequest::~NxSNMPRequest() {
    alive = false;
    // A write waiting for its approval has sent nothing: it ends with the request.
    if (dropAwaiting(this))
        --pending;
    WaitForPending();
    // Whatever still comes for this request must not reach it.
    Abandon();
}

// Lets outstanding completions arrive for up to six seconds, sleeping on the event loop between
// events. Inside a completion no other completion can run, so there is nothing to wait for.
void NxSNMPRequest::WaitForPending() {
    EventPump* pump = CurrentEventPump();
    if (pending <= 0 || !pump || SnmpEngine::instance().dispatching())
        return;
    pump->WaitUntil([this] { return pending <= 0; }, kDestroyWaitMs);
}

bool NxSNMPRequest::InCompletion() {
    return SnmpEngine::instance().dispatching();
}

void NxSNMPRequest::Abandon() {
    dropAwaiting(this);
    for (uint64_t t : tickets_)
        SnmpEngine::instance().cancel(t);
    tickets_.clear();
    pending = 0;
}

const std::vector<NxSNMPVarBind>& NxSNMPRequest::BuildPdu(Exchange kind, PduKind& op,
                                                          std::vector<int>* asked) {
    const bool table = varList.IsTable();
    if (varList.itemType > MVT_UMV)
        RaiseLibraryError(errBadItemType);
    op = kind == Exchange::Write ? PduKind::Set : table ? PduKind::GetNext : PduKind::Get;
    if (kind == Exchange::NextRead && !table)
        RaiseLibraryError(errGetNextOnSingle);

    // The bindings of the last PDU are filled again: their texts keep their room.
    std::vector<NxSNMPVarBind>& vbs = pdu_;
    size_t used = 0;
    auto next = [&]() -> NxSNMPVarBind& {
        if (used == vbs.size())
            vbs.emplace_back();
        return vbs[used++];
    };
    std::string rowIndex;
    if (kind == Exchange::FirstRead) {
        columnDone_.assign(static_cast<size_t>(varList.Count()), false);
        notAdvancedPast_.clear();
    }
    if (kind == Exchange::Write) {
        written_.clear();
        if (table)
            rowIndex = EncodeRowIndex();
    }
    for (int i = 0; i < varList.Count(); ++i) {
        NxSNMPVariable& item = varList.Item(i);
        if (kind == Exchange::Write) {
            // A column the walk found no value for holds only the marker, which is never sent.
            if ((table && i < varList.keyCount) || !varList.IsEditable(i) || item.value == kNotDone)
                continue;
            NxSNMPVarBind& vb = next();
            vb = NxSNMPVarBind();
            vb.oid = varList.itemType == SVT_SV ? item.oid + ".0"
                     : table                    ? item.oid + "." + rowIndex
                                                : item.oid;
            vb.syntax = item.syntax;
            EncodeValue(i, vb);
            written_.push_back(i);
        } else {
            if (!varList.IsReadable(i) || (kind == Exchange::NextRead && ColumnDone(i)))
                continue;
            NxSNMPVarBind& vb = next();
            vb.type = asnNull;
            if (kind == Exchange::FirstRead) {
                item.instance.clear();
                vb.oid = item.oid;
                if (varList.itemType == SVT_SV)
                    vb.oid += ".0";
            } else {
                vb.oid = item.instance;
            }
            if (asked)
                asked->push_back(i);
        }
    }
    vbs.resize(used);
    return vbs;
}

EngineTarget NxSNMPRequest::BuildTarget(Exchange kind) const {
    EngineTarget t =
        qsx::snmp::BuildTarget(device, scope, security, timeout, retries, kind == Exchange::Write);
    t.background = background;
    return t;
}

// A response that does not fit its request ends the exchange as an invalid PDU.
int NxSNMPRequest::CheckResponse(const EngineResponse& r, size_t asked) const {
    if (r.status == statusSuccess)
        return r.varbinds.size() == asked ? statusSuccess : statusInvalidPdu;
    if (r.status >= 1 && r.status <= 18) {
        // A tooBig answer carries no variable bindings (RFC 3416).
        if (r.status == 1 && r.varbinds.empty())
            return r.status;
        bool indexFits = r.errorIndex >= 0 && static_cast<size_t>(r.errorIndex) <= asked &&
                         static_cast<size_t>(r.errorIndex) <= r.varbinds.size();
        bool countFits = r.varbinds.size() == asked;
        return indexFits && countFits ? r.status : statusInvalidPdu;
    }
    return r.status;
}

bool NxSNMPRequest::ColumnDone(int i) const {
    return static_cast<size_t>(i) < columnDone_.size() && columnDone_[static_cast<size_t>(i)];
}

bool NxSNMPRequest::ReadRow(int code, std::vector<NxSNMPVarBind>& vbs, bool& endOfWalk) {
    endOfWalk = false;
    const bool table = varList.IsTable();
    missingItem_ = -1;
    size_t k = 0, notDone = 0;
    const NxSNMPVariable* indexed = nullptr;  // the column the row index is read from
    for (int i = 0; i < varList.Count(); ++i) {
        if (!varList.IsReadable(i))
            continue;
        NxSNMPVariable& item = varList.Item(i);
        // A column that has left the table stays out of the walk and has no value in this row.
        if (table && ColumnDone(i)) {
            item.value = kNotDone;
            continue;
        }
        NxSNMPVarBind& vb = vbs[k++];
        if (code == kNoSuchName) {
            // A version 1 agent at the end of its MIB: the first column repeats itself.
            if (item.instance == vb.oid) {
                endOfWalk = true;
                return false;
            }
            raiseStatus(2);
        }
        if (IsColumnDone(item.oid, item.instance, vb.oid)) {
            // An answer that is not past what was asked (the end of the agent's view apart):
            // the agent did not advance, and the caller is told so.
            const std::string& asked = item.instance.empty() ? item.oid : item.instance;
            if (table && notAdvancedPast_.empty() && vb.type != asnEndOfMibView &&
                CompareOid(vb.oid, asked) <= 0)
                notAdvancedPast_ = asked;
            ++notDone;
            item.value = kNotDone;
            if (table && static_cast<size_t>(i) < columnDone_.size())
                columnDone_[static_cast<size_t>(i)] = true;
        } else {
            if (!table && missingItem_ < 0 &&
                (vb.type == asnNoSuchObject || vb.type == asnNoSuchInstance)) {
                missingItem_ = i;
                missingType_ = vb.type;
            }
            DecodeValue(i, vb);
            item.instance.swap(vb.oid);  // the answer is done with
            // The row index comes from a column that is still in the table.
            if (!indexed && item.instance.size() > item.oid.size())
                indexed = &item;
        }
    }
    if (notDone == k)
        return false;
    if (table && varList.keyCount > 0)
        DecodeRowIndex(indexed ? indexed->instance.substr(indexed->oid.size() + 1) : std::string());
    for (int i = 0; i < varList.Count(); ++i)
        ComputeDerived(i, true);
    return table;
}

bool NxSNMPRequest::HeldRow(std::vector<NxSNMPVarBind>& row) {
    if (!varList.IsTable() || !bulk_.HasRow())
        return false;
    std::vector<int> walked;
    for (int i = 0; i < varList.Count(); ++i)
        if (varList.IsReadable(i) && !ColumnDone(i))
            walked.push_back(i);
    return bulk_.NextRow(walked, row);
}

bool NxSNMPRequest::Get(bool fromStart) {
    if (!alive)
        return false;
    bool end = false;
    std::vector<NxSNMPVarBind> held;
    if (!fromStart && HeldRow(held))
        return ReadRow(0, held, end);
    const Exchange kind = fromStart ? Exchange::FirstRead : Exchange::NextRead;
    PduKind op;
    std::vector<int> asked;
    size_t count = 0;
    EngineTarget target;
    EngineResponse r;
    int status = statusSuccess;
    for (bool first = true;; first = false) {
        asked.clear();
        const auto& vbs = BuildPdu(kind, op, &asked);
        count = vbs.size();
        if (first) {
            target = BuildTarget(kind);
            if (fromStart && varList.IsTable())
                bulk_.Start(target, device.maxRepetitions);
        }
        if (op == PduKind::GetNext && bulk_.Repetitions() > 0 && !vbs.empty()) {
            op = PduKind::GetBulk;
            target.maxRepetitions = bulk_.Repetitions();
            bulk_.Sent();
        }
        r = EngineResponse{};
        if (int st = SnmpEngine::instance().sendSync(target, op, vbs, r))
            raiseStatus(st);
        if (op == PduKind::GetBulk) {
            BulkWalk::Outcome o = bulk_.Take(asked, r);
            if (o == BulkWalk::Outcome::Rows) {
                Resumes(kind, statusSuccess);
                if (!HeldRow(held))
                    raiseStatus(statusInvalidPdu);
                return ReadRow(0, held, end);
            }
            if (o == BulkWalk::Outcome::Again)
                continue;
            status = r.status;
        } else {
            status = CheckResponse(r, count);
        }
        // A lost next row is asked for again (from the last row handed out) before the walk fails.
        if (!Resumes(kind, status))
            break;
    }
    MappedStatus m = MapStatus(status);
    if (m.code != 0 && !(m.code == kNoSuchName && varList.IsTable()))
        throw NxSNMPException(m.message, m.code, agentErrorIndex(status, r));
    Answered();
    return ReadRow(m.code, r.varbinds, end);
}

bool NxSNMPRequest::Set() {
    if (!alive)
        return false;
    for (int i = 0; i < varList.Count(); ++i)
        ComputeDerived(i, false);
    PduKind op;
    const std::vector<NxSNMPVarBind> vbs = BuildPdu(Exchange::Write, op);
    const EngineTarget target = BuildTarget(Exchange::Write);
    std::shared_ptr<WriteCheck> check = NewWriteCheck(vbs);
    SnmpEngine& engine = SnmpEngine::instance();
    // The values before. A switch that does not answer this will not take the write either:
    // the time-out is the write's, and nothing is sent.
    {
        EngineResponse b;
        int st = statusSuccess;
        if (!check->BeforeQuery().empty()) {
            st = engine.sendSync(target, PduKind::Get, check->BeforeQuery(), b);
            if (st == statusSuccess)
                st = CheckResponse(b, check->BeforeQuery().size());
            if (st == statusTimeout)
                raiseStatus(st);
        }
        check->TakeBefore(st, b.errorIndex, b.varbinds);
    }
    if (!ApproveWrite(check->Record(),
                      LockOuts(check->Record(), accessOf(device, security), check->Probed())))
        throw NxSNMPException(kWriteWithheldText, kWriteWithheld);
    EngineResponse r;
    int st = engine.sendSync(target, op, vbs, r);
    if (st == statusSuccess)
        st = CheckResponse(r, vbs.size());
    if (st != statusSuccess) {
        const int index = agentErrorIndex(st, r);
        const MappedStatus m = MapStatus(st);
        const std::string message = NameRefused(m.message, index);
        if (st == statusTimeout)
            check->TimedOut(message);
        else
            check->Refused(message);
        EndWrite(*check);
        if (st == statusTimeout)
            FollowUpTimedOut(target, check);
        throw NxSNMPException(message, m.code, index);
    }
    Answered();
    EngineResponse a;
    int after = statusSuccess;
    if (!check->AfterQuery().empty()) {
        after = engine.sendSync(target, PduKind::Get, check->AfterQuery(), a);
        if (after == statusSuccess)
            after = CheckResponse(a, check->AfterQuery().size());
    }
    check->TakeAfter(after, a.errorIndex, a.varbinds);
    EndWrite(*check);
    return false;
}

std::shared_ptr<WriteCheck> NxSNMPRequest::NewWriteCheck(const std::vector<NxSNMPVarBind>& pdu) {
    lastWrite_.reset();
    auto check = std::make_shared<WriteCheck>(varList, written_, pdu);
    ChangeRecord& r = check->Record();
    // The community is a secret of its own: the record only says one was used.
    r.security = security.version == version3 ? security.securityName : "community";
    r.agent = device.address;
    r.port = device.port;
    r.window = writeCaption;
    r.undoes = undoes;
    for (const std::string& oid : LockOutProbes(r, accessOf(device, security)))
        check->AddProbe(oid);
    return check;
}

void NxSNMPRequest::EndWrite(WriteCheck& check) {
    FinishWrite(check.Record());
    lastWrite_ = std::make_shared<ChangeRecord>(check.Record());
}

void NxSNMPRequest::Answered() {
    AgentAnswered(device.address, device.port);
}

std::string NxSNMPRequest::NameRefused(const std::string& message, int errorIndex) const {
    if (errorIndex < 1 || static_cast<size_t>(errorIndex) > written_.size())
        return message;
    // A list whose labels are its OIDs (a tool's) names the OID itself.
    const NxSNMPVariable& item = varList.Item(written_[static_cast<size_t>(errorIndex) - 1]);
    if (item.label.empty() || item.label == item.oid)
        return message;
    return message + " (" + item.label + ")";
}

void NxSNMPRequest::GetAsync(NxSNMPCompletion completion, bool fromStart) {
    if (!alive)
        return;
    if (!fromStart && varList.IsTable() && bulk_.HasRow())
        return DeliverHeldRow(std::move(completion));
    if (fromStart && varList.IsTable())
        bulk_.Start(BuildTarget(Exchange::FirstRead), device.maxRepetitions);
    Send(fromStart ? Exchange::FirstRead : Exchange::NextRead, std::move(completion));
}

// A row already read by GETBULK comes like an answer, on the event loop.
void NxSNMPRequest::DeliverHeldRow(NxSNMPCompletion completion) {
    if (!CurrentEventPump())
        throw std::logic_error(
            "an asynchronous SNMP request needs an event pump (InstallEventPump)");
    EngineResponse held;
    if (!HeldRow(held.varbinds))
        return Send(Exchange::NextRead, std::move(completion));
    auto ticket = std::make_shared<uint64_t>(0);
    *ticket = SnmpEngine::instance().post(
        [this, completion = std::move(completion), held = std::move(held),
         ticket](EngineResponse&) mutable { Complete(*ticket, true, completion, held); });
    tickets_.push_back(*ticket);
    ++pending;
}

void NxSNMPRequest::SetAsync(NxSNMPCompletion completion) {
    if (!alive)
        return;
    for (int i = 0; i < varList.Count(); ++i)
        ComputeDerived(i, false);
    SendWrite(std::move(completion));
}

// The three exchanges of a write run one after the other, each from the completion of the one
// before; the caller hears once, when the last has ended. The first is sent at once, so a
// write that cannot be sent fails here as before.
void NxSNMPRequest::SendWrite(NxSNMPCompletion completion) {
    if (!CurrentEventPump())
        throw std::logic_error(
            "an asynchronous SNMP request needs an event pump (InstallEventPump)");
    PduKind op;
    auto pdu = std::make_shared<std::vector<NxSNMPVarBind>>(BuildPdu(Exchange::Write, op));
    const EngineTarget target = BuildTarget(Exchange::Write);
    std::shared_ptr<WriteCheck> check = NewWriteCheck(*pdu);
    int stage = 0;
    if (check->BeforeQuery().empty()) {
        check->TakeBefore(statusSuccess, 0, {});
        if (approveThenSend(this, check, completion, [this, check, pdu, target, completion] {
                return SendWriteStage(1, check, pdu, target, completion);
            })) {
            ++pending;
            return;
        }
        stage = 1;
    }
    if (int st = SendWriteStage(stage, check, pdu, target, completion))
        raiseStatus(st);
    ++pending;
}

int NxSNMPRequest::SendWriteStage(int stage, std::shared_ptr<WriteCheck> check,
                                  std::shared_ptr<std::vector<NxSNMPVarBind>> pdu,
                                  const EngineTarget& target, const NxSNMPCompletion& completion) {
    const std::vector<NxSNMPVarBind>& vbs = stage == 0   ? check->BeforeQuery()
                                            : stage == 1 ? *pdu
                                                         : check->AfterQuery();
    auto ticket = std::make_shared<uint64_t>(0);
    const int st = SnmpEngine::instance().sendAsync(
        target, stage == 1 ? PduKind::Set : PduKind::Get, vbs,
        [this, stage, check, pdu, target, completion, ticket](EngineResponse& r) {
            WriteStage(*ticket, stage, check, pdu, target, completion, r);
        },
        *ticket);
    if (st == statusSuccess)
        tickets_.push_back(*ticket);
    return st;
}

void NxSNMPRequest::WriteStage(uint64_t ticket, int stage, std::shared_ptr<WriteCheck> check,
                               std::shared_ptr<std::vector<NxSNMPVarBind>> pdu,
                               const EngineTarget& target, const NxSNMPCompletion& completion,
                               EngineResponse& r) {
    tickets_.erase(std::remove(tickets_.begin(), tickets_.end(), ticket), tickets_.end());
    const size_t asked = stage == 0   ? check->BeforeQuery().size()
                         : stage == 1 ? pdu->size()
                                      : check->AfterQuery().size();
    if (r.status != statusSessionClosing)
        r.status = CheckResponse(r, asked);
    if (r.status == statusSessionClosing)
        return Complete(ticket, false, completion, r);
    // Whatever ends the road early ends it with this status.
    auto fail = [&](int status) {
        EngineResponse failed;
        failed.status = status;
        Complete(ticket, false, completion, failed);
    };
    switch (stage) {
        case 0:
            if (r.status == statusTimeout)
                return Complete(ticket, false, completion, r);
            check->TakeBefore(r.status, r.errorIndex, r.varbinds);
            if (approveThenSend(this, check, completion, [this, check, pdu, target, completion] {
                    return SendWriteStage(1, check, pdu, target, completion);
                }))
                return;
            if (int st = SendWriteStage(1, check, pdu, target, completion))
                fail(st);
            return;
        case 1:
            if (r.status != statusSuccess) {
                const int index = agentErrorIndex(r.status, r);
                const std::string message = NameRefused(MapStatus(r.status).message, index);
                if (r.status == statusTimeout)
                    check->TimedOut(message);
                else
                    check->Refused(message);
                EndWrite(*check);
                if (r.status == statusTimeout)
                    FollowUpTimedOut(target, check);
                return Complete(ticket, false, completion, r);
            }
            Answered();
            if (!check->AfterQuery().empty()) {
                const int st = SendWriteStage(2, check, pdu, target, completion);
                if (st == statusSuccess)
                    return;
                check->TakeAfter(st, 0, {});
            } else {
                check->TakeAfter(statusSuccess, 0, {});
            }
            break;
        default:
            check->TakeAfter(r.status, r.errorIndex, r.varbinds);
    }
    EndWrite(*check);
    fail(statusSuccess);
}

// Whether a walk asks again for the row it lost (the items still hold the row before it). Each
// row that comes gives the walk its tries back.
bool NxSNMPRequest::Resumes(Exchange kind, int status) {
    if (status != statusTimeout) {
        resumesLeft_ = kRowResumes;
        return false;
    }
    if (kind != Exchange::NextRead || !alive || resumesLeft_ <= 0)
        return false;
    --resumesLeft_;
    return true;
}

void NxSNMPRequest::Send(Exchange kind, NxSNMPCompletion completion) {
    // Answers are read and delivered by the program's event pump: without one an exchange would
    // wait for ever.
    if (!CurrentEventPump())
        throw std::logic_error(
            "an asynchronous SNMP request needs an event pump (InstallEventPump)");
    PduKind op;
    std::vector<int> asked;
    bool bulk = kind != Exchange::Write && varList.IsTable() && bulk_.Repetitions() > 0;
    const auto& vbs = BuildPdu(kind, op, bulk ? &asked : nullptr);
    bulk = bulk && !vbs.empty();  // nothing to ask is answered at once, as a GET-NEXT
    EngineTarget target = BuildTarget(kind);
    if (bulk) {
        op = PduKind::GetBulk;
        target.maxRepetitions = bulk_.Repetitions();
        bulk_.Sent();
    }
    const bool readBack = kind != Exchange::Write;
    const size_t count = vbs.size();
    auto ticket = std::make_shared<uint64_t>(0);
    int st = SnmpEngine::instance().sendAsync(
        target, op, vbs,
        [this, kind, bulk, readBack, completion = std::move(completion), count,
         asked = std::move(asked), ticket](EngineResponse& r) mutable {
            if (bulk && r.status != statusSessionClosing) {
                BulkWalk::Outcome o = bulk_.Take(asked, r);
                if (o == BulkWalk::Outcome::Again && alive && Resend(*ticket, kind, completion))
                    return;
                // A stopped walk ends with what the agent said; only a held row is a row.
                if (r.status == statusSuccess &&
                    (o != BulkWalk::Outcome::Rows || !HeldRow(r.varbinds)))
                    r.status = statusInvalidPdu;
            } else if (r.status != statusSessionClosing) {
                r.status = CheckResponse(r, count);
            }
            if (Resumes(kind, r.status) && Resend(*ticket, kind, completion))
                return;
            Complete(*ticket, readBack, completion, r);
        },
        *ticket);
    if (st)
        raiseStatus(st);
    tickets_.push_back(*ticket);
    ++pending;
}

// Sends the exchange again in place of the one that ended; false when it cannot be sent.
bool NxSNMPRequest::Resend(uint64_t ticket, Exchange kind, const NxSNMPCompletion& completion) {
    try {
        Send(kind, completion);
    } catch (const std::exception&) {
        return false;
    }
    tickets_.erase(std::remove(tickets_.begin(), tickets_.end(), ticket), tickets_.end());
    --pending;
    return true;
}

void NxSNMPRequest::Complete(uint64_t ticket, bool readBack, const NxSNMPCompletion& completion,
                             EngineResponse& r) {
    tickets_.erase(std::remove(tickets_.begin(), tickets_.end(), ticket), tickets_.end());
    NxSNMPError e;
    MappedStatus m = MapStatus(r.status);
    e.code = m.code;
    e.message = m.message;
    e.errorIndex = r.errorIndex;
    if (!readBack)
        e.message = NameRefused(e.message, agentErrorIndex(r.status, r));
    e.agentAddress = device.address;
    e.agentPort = device.port;
    e.finished = true;
    if (readBack && (e.code == 0 || (e.code == kNoSuchName && varList.IsTable()))) {
        try {
            bool end = false;
            bool row = ReadRow(e.code, r.varbinds, end);
            if (end) {
                MappedStatus ok = MapStatus(0);
                e.code = ok.code;
                e.message = ok.message;
            }
            e.finished = !row;
        } catch (const NxSNMPException& ex) {
            e.code = ex.code();
            e.message = ex.what();
            e.finished = true;
        }
    }
    // The exchange counts as done before the caller hears of it: a caller that destroys the
    // request in its callback must not wait for this very completion.
    --pending;
    if (e.code == 0)
        Answered();
    if (completion)
        completion(e, varList);
}

const char* NxSNMPRequest::MissingText(uint8_t type) {
    return type == asnNoSuchInstance ? "No Such Instance currently exists at this OID"
                                     : "No Such Object available on this agent at this OID";
}

bool NxSNMPRequest::EvaluateCondition(const std::string& text) {
    if (!text.empty())
        RaiseLibraryError(errExpressionSyntax);
    return true;
}

bool NxSNMPRequest::IsColumnDone(const std::string& columnOid, const std::string& previousInstance,
                                 const std::string& returnedOid) {
    if (!varList.IsTable())
        return false;
    if (!OidInSubtree(returnedOid, columnOid))
        return true;
    // An agent that does not advance (or goes back) ends the column instead of looping.
    return CompareOid(returnedOid, previousInstance) <= 0 && !previousInstance.empty();
}

void NxSNMPRequest::DecodeRowIndex(const std::string& indexText) {
    std::string rest = indexText;
    for (int i = 0; i < varList.keyCount && i < varList.Count(); ++i) {
        if (rest.empty())
            RaiseLibraryError(errBadKeyCount);
        NxSNMPVariable& item = varList.Item(i);
        if (!varList.IsReadable(i))
            item.instance = item.oid + "." + indexText;
        rest = DecodeIndex(i, rest);
    }
}

std::string NxSNMPRequest::EncodeRowIndex() {
    std::string index;
    for (int i = 0; i < varList.keyCount && i < varList.Count(); ++i) {
        if (i)
            index += '.';
        index += EncodeIndex(i);
    }
    return index;
}

// Only the last key can take the rest of the instance without a length arc; an IMPLIED bit on
// another key leaves it its length arc.
bool NxSNMPRequest::ImpliedInIndex(int i) const {
    return varList.IsImpliedKey(i) && i == varList.keyCount - 1;
}

std::string NxSNMPRequest::DecodeIndex(int i, const std::string& oidText) {
    return DecodeItemIndex(varList.Item(i), ImpliedInIndex(i), oidText);
}

std::string NxSNMPRequest::EncodeIndex(int i) {
    return EncodeItemIndex(varList.Item(i), ImpliedInIndex(i));
}

void NxSNMPRequest::DecodeValue(int i, const NxSNMPVarBind& varbind) {
    DecodeItemValue(varList.Item(i), varbind);
}

void NxSNMPRequest::EncodeValue(int i, NxSNMPVarBind& varbind) {
    EncodeItemValue(varList.Item(i), varbind);
}
