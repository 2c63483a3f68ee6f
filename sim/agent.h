// The SNMP agent: net-snmp's message processing, USM and access control in front of the store.
#pragma once

#include <csignal>
#include <cstdio>
#include <functional>
#include <map>
#include <random>

#include <net-snmp/net-snmp-config.h>

#include <net-snmp/net-snmp-includes.h>

#include <net-snmp/agent/net-snmp-agent-includes.h>

#include "sim/mib_store.h"
#include "sim/options.h"
#include "sim/set_request.h"

namespace qsxsim {

class Agent {
public:
    Agent(MibStore& store, const Options& options);
    ~Agent();
    Agent(const Agent&) = delete;
    Agent& operator=(const Agent&) = delete;

    // Sets net-snmp up, registers the image's subtrees and opens the listening socket;
    // throws std::runtime_error when it cannot.
    void start();
    // Answers requests until the flag is set (by a signal handler).
    // Serves until a stop is requested; between messages (and signals) runs between.
    void run(const volatile std::sig_atomic_t& stopRequested,
             const std::function<void()>& between = {});

    // Appends the SET's varbinds to the --record-sets file, when there is one.
    void recordSet(const netsnmp_pdu& pdu);
    // Decides how a GETBULK that has just arrived is answered (--misbehave refuse-bulk,
    // --bulk-limit).
    void noteBulk(const netsnmp_pdu& pdu);

    // Writes every instance to the --state-dump file, when there is one.
    void dumpState() const;

    // What the faults on demand decide for one incoming message, and for a SET that parsed.
    bool dropNext();
    bool dropSet();
    int delayMs() const { return options_.delayMs; }

private:
    static int handle(netsnmp_mib_handler* handler, netsnmp_handler_registration* reg,
                      netsnmp_agent_request_info* info, netsnmp_request_info* requests);
    void answerGet(netsnmp_agent_request_info* info, netsnmp_request_info* r);
    void answerGetNext(const Oid& root, netsnmp_request_info* r);
    void handleSet(int mode, netsnmp_agent_request_info* info, netsnmp_request_info* requests);
    void fill(netsnmp_variable_list* vb, const Oid& name, const Value& value) const;
    void saveState();
    void ignoreSets(std::vector<Change>& changes) const;
    void registerSubtree(const Oid& root);

    MibStore& store_;
    const Options& options_;
    std::mt19937 random_;
    long received_ = 0;      // incoming messages so far
    long setsReceived_ = 0;  // SET requests so far
    std::string privateDir_;
    FILE* recording_ = nullptr;  // --record-sets
    // Changes planned or made by the SET in progress, by the first request of each handler call.
    std::map<netsnmp_request_info*, SetPlan> plans_;
    std::map<netsnmp_request_info*, std::vector<Change>> undo_;
    // The error that the GETBULK with this request id gets in place of its values.
    long bulkRequestId_ = 0;
    int bulkError_ = SNMP_ERR_NOERROR;
};

}  // namespace qsxsim
