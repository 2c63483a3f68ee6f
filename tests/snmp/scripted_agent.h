// A scripted SNMPv2c responder for robustness tests: a child process on a loopback port that
// answers each request as the next step of its script says, well-formed or not.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include <sys/types.h>

struct snmp_pdu;

namespace qsxtest {

struct ScriptStep {
    enum Kind {
        Answer,        // a response built from the request, then changed by edit
        Silence,       // no answer at all
        RawBytes,      // these bytes instead of a message
        Truncated,     // the answer cut in half
        OtherRequest,  // the answer with another request id
    };
    using Edit = std::function<void(snmp_pdu* response)>;
    ScriptStep(Kind k = Answer, Edit e = {}, std::string bytes = {}, int delay = 0)
        : kind(k), edit(std::move(e)), raw(std::move(bytes)), delayMs(delay) {}

    Kind kind;
    Edit edit;  // changes the response (a copy of the request turned into a response)
    std::string raw;
    int delayMs;
};

class ScriptedAgent {
public:
    ~ScriptedAgent();
    // Starts the responder; the last step repeats for any further request.
    bool start(std::vector<ScriptStep> script);
    void stop();
    int port() const { return port_; }

private:
    pid_t pid_ = -1;
    int port_ = 0;
};

// Helpers for edits.
void SetInteger(snmp_pdu* pdu, size_t index, const std::string& oid, long value);
void DropVarBinds(snmp_pdu* pdu, size_t keep);
void AddVarBind(snmp_pdu* pdu, const std::string& oid, long value);

}  // namespace qsxtest
