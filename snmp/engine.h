// The SNMP engine of the process: the adapter over net-snmp's single-session API and the
// event pump that delivers asynchronous completions on the program's event loop.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "snmp/event_pump.h"
#include "snmp/settings.h"
#include "snmp/varbind.h"

struct snmp_session;
struct snmp_pdu;

namespace qsx::snmp {

// Everything needed to address one agent with one PDU.
struct EngineTarget {
    std::string address;
    uint16_t port = 161;
    NxVersion version = version1;
    std::string community;  // v1/v2c
    NxSecurityLevel securityLevel = levelNoAuthNoPriv;
    std::string securityName;
    NxAuthProtocol authProtocol = authNone;
    NxPrivProtocol privProtocol = privNone;
    std::string authPassword;
    std::string privPassword;
    std::string contextName;
    std::string contextEngineID;
    unsigned timeout = 100;  // hundredths of a second
    int retries = 1;
    int maxRepetitions = 0;  // GETBULK only (no non-repeaters)
    // A poll that makes room: one at a time per session, and while the foreground has exchanges
    // out it waits for the next answer and goes out behind what that answer's completion sends
    // (asynchronous exchanges only).
    bool background = false;
};

enum class PduKind { Get, GetNext, GetBulk, Set };

// The outcome of one exchange. status is in the numbering of status_table.h: 0, an agent
// error status 1..18, a v3 status, or a class status such as -5 for a time-out.
struct EngineResponse {
    int status = 0;
    int errorIndex = 0;
    std::vector<NxSNMPVarBind> varbinds;
    std::string engineId;       // the authoritative engine of a v3 report
    size_t maxMessageSize = 0;  // the largest message a v3 agent takes; 0 when not said
};

using EngineCompletion = std::function<void(EngineResponse&)>;

class SnmpEngine {
public:
    static SnmpEngine& instance();

    // Sets up the SNMP library for this process; false when no UDP socket can be had.
    bool start(const std::string& localEngineId, uint32_t boots);

    // Sends one PDU; the completion runs later on the event loop, never inside another
    // completion, and runs exactly once unless the exchange is cancelled. Returns 0 and the
    // ticket, or the status of a send that failed (nothing was sent, no completion follows).
    // A v3 target's first exchange waits for the agent's engine to be discovered, without
    // blocking; a failed discovery is reported through the completion.
    int sendAsync(const EngineTarget& target, PduKind kind, const std::vector<NxSNMPVarBind>& vbs,
                  EngineCompletion completion, uint64_t& ticket);
    // Sends one PDU and waits for its response or time-out without running the event loop
    // (discovering a v3 agent's engine first, if need be).
    int sendSync(const EngineTarget& target, PduKind kind, const std::vector<NxSNMPVarBind>& vbs,
                 EngineResponse& response);
    // Runs a completion with an empty response on the event loop as if an answer had come,
    // for what a caller already holds (the rows of a GETBULK answer); cancelled like the rest.
    uint64_t post(EngineCompletion completion);
    // Forgets an outstanding exchange: its completion will never run.
    void cancel(uint64_t ticket);
    // True while a completion runs: nothing waiting for other completions may wait then.
    bool dispatching() const { return dispatching_; }
    // The event loop that delivers asynchronous completions (see event_pump.h).
    void setPump(EventPump* pump);
    EventPump* pump() const { return pump_; }

    struct Session;

private:
    SnmpEngine();
    ~SnmpEngine();

    Session* sessionFor(const EngineTarget& target, int& status);
    Session* openSession(const EngineTarget& target, const std::string& key,
                         const std::string& credentials, int& status);
    void retireSession(Session& s, Session& replacement);
    void closeRetiredSessions();
    int submit(Session& s, const EngineTarget& target, PduKind kind,
               const std::vector<NxSNMPVarBind>& vbs, uint64_t ticket);
    int sendPdu(Session& s, const EngineTarget& target, PduKind kind,
                const std::vector<NxSNMPVarBind>& vbs, uint64_t ticket);
    void startDiscovery(Session& s, const EngineTarget& target);
    void discovered(Session& s, const EngineResponse& r);
    void fail(uint64_t ticket, int status);
    bool foregroundBusy(const Session& s) const;
    void releaseBackground();
    bool runReady(uint64_t ticket);
    static int onNetSnmp(int op, ::snmp_session* sp, int reqid, ::snmp_pdu* pdu, void* magic);
    void enqueue(uint64_t ticket, EngineResponse&& response);
    void service(Session& s, bool readable);
    void dispatch();
    void scheduleDispatch();
    void rearmTimer();
    void onTimer();
    void watch(Session& s);

    struct Outstanding {
        Outstanding() = default;
        Outstanding(EngineCompletion c, Session* s) : completion(std::move(c)), session(s) {}
        EngineCompletion completion;  // empty for a synchronous exchange
        Session* session = nullptr;
        // A v3 exchange keeps what it sent, to send it once more to an agent that restarted.
        std::shared_ptr<const EngineTarget> target;
        PduKind kind = PduKind::Get;
        std::vector<NxSNMPVarBind> vbs;
        unsigned strayReports = 0;  // reports the library dropped, when it was sent
        bool resent = false;
        bool background = false;  // see EngineTarget::background
    };
    bool restarted(uint64_t ticket, Outstanding& o, const EngineResponse& r);

    bool started_ = false;
    bool dispatching_ = false;
    uint64_t nextTicket_ = 1;
    std::vector<std::unique_ptr<Session>> sessions_;
    std::unordered_map<uint64_t, Outstanding> pending_;
    std::deque<std::pair<uint64_t, EngineResponse>> ready_;
    std::unordered_map<std::string, std::string> engineIds_;  // by agent: discovered once
    std::unordered_map<std::string, int> refused_;            // sessions whose keys failed
    EventPump* pump_ = nullptr;
};

}  // namespace qsx::snmp
