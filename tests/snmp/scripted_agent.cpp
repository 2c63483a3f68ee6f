/*
 * Implements ScriptedAgent, a fake SNMP agent for tests. start binds a UDP socket on a free
 * loopback port and forks a child that answers each datagram according to the next ScriptStep,
 * repeating the last step once the script runs out. Each answer is the request copied as a
 * response, then altered as the step says: request id shifted, edited by a callback, replaced by
 * raw bytes, cut in half, delayed or withheld. stop kills and reaps the child. The free functions
 * alter a PDU's varbinds through the same snmp_pdu pointer an edit callback receives.
 */
#include "tests/snmp/scripted_agent.h"

#include <net-snmp/net-snmp-config.h>
#include <net-snmp/net-snmp-includes.h>
#include <netinet/in.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <thread>

#include "snmp/oid_text.h"

namespace qsxtest {

namespace {

// Converts dotted text to net-snmp's oid type through qsx::snmp::ParseOid.
std::vector<oid> arcsOf(const std::string& text) {
    std::vector<uint32_t> arcs;
    qsx::snmp::ParseOid(text, arcs);
    return {arcs.begin(), arcs.end()};
}

// Returns the varbind at a zero-based index, or null when the list is shorter.
netsnmp_variable_list* varAt(snmp_pdu* pdu, size_t index) {
    netsnmp_variable_list* v = pdu->variables;
    while (v && index--)
        v = v->next_variable;
    return v;
}

// The encoding ends at the buffer's end, so the last offset octets are the message; a failed build
// returns an empty string.
std::string build(netsnmp_session& session, snmp_pdu* pdu) {
    size_t len = 0, offset = 0;
    u_char* packet = nullptr;
    std::string out;
    len = 65536;
    packet = static_cast<u_char*>(malloc(len));
    if (snmp_build(&packet, &len, &offset, &session, pdu) == 0)
        out.assign(reinterpret_cast<char*>(packet) + len - offset, offset);
    free(packet);
    return out;
}

[[noreturn]] void serve(int sock, const std::vector<ScriptStep>& script) {
    size_t step = 0;
    u_char buf[65536];
    for (;;) {
        sockaddr_in from{};
        socklen_t fromLen = sizeof from;
        ssize_t n =
            recvfrom(sock, buf, sizeof buf, 0, reinterpret_cast<sockaddr*>(&from), &fromLen);
        if (n <= 0)
            continue;
        // One step is consumed per datagram received, and the last step serves every later one.
        const ScriptStep& s = script[std::min(step, script.size() - 1)];
        ++step;
        netsnmp_session session;
        snmp_sess_init(&session);
        session.version = SNMP_VERSION_2c;
        netsnmp_pdu* request = snmp_pdu_create(0);
        if (snmp_parse(nullptr, &session, request, buf, static_cast<size_t>(n)) != 0) {
            snmp_free_pdu(request);
            continue;
        }
        // The response is built with the community the request carried.
        session.community = request->community;
        session.community_len = request->community_len;
        netsnmp_pdu* response = snmp_clone_pdu(request);
        response->command = SNMP_MSG_RESPONSE;
        response->flags |= UCD_MSG_FLAG_FORCE_PDU_COPY;
        if (s.kind == ScriptStep::OtherRequest)
            response->reqid += 7;
        if (s.edit)
            s.edit(response);
        std::string packet = s.kind == ScriptStep::RawBytes ? s.raw : build(session, response);
        // Half an encoded message, which cannot be parsed.
        if (s.kind == ScriptStep::Truncated)
            packet.resize(packet.size() / 2);
        if (s.delayMs)
            std::this_thread::sleep_for(std::chrono::milliseconds(s.delayMs));
        if (s.kind != ScriptStep::Silence)
            sendto(sock, packet.data(), packet.size(), 0, reinterpret_cast<sockaddr*>(&from),
                   fromLen);
        snmp_free_pdu(response);
        // The session only borrowed the request's community pointer, which the request owns; it is
        // cleared before the request is freed.
        session.community = nullptr;
        snmp_free_pdu(request);
    }
}

}  // namespace

ScriptedAgent::~ScriptedAgent() {
    stop();
}

bool ScriptedAgent::start(std::vector<ScriptStep> script) {
    int sock = socket(AF_INET, SOCK_DGRAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    // Port 0 in the zeroed address lets the system choose a free port, which getsockname reads
    // back.
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (bind(sock, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0)
        return false;
    socklen_t len = sizeof a;
    getsockname(sock, reinterpret_cast<sockaddr*>(&a), &len);
    port_ = ntohs(a.sin_port);
    pid_ = fork();
    // The child never returns from serve and runs until stop kills it.
    if (pid_ == 0)
        serve(sock, script);
    // The parent closes its copy, leaving the child as the only receiver.
    close(sock);
    return pid_ > 0;
}

void ScriptedAgent::stop() {
    if (pid_ > 0) {
        // SIGKILL cannot be caught, and waitpid reaps the child so that no zombie remains.
        kill(pid_, SIGKILL);
        waitpid(pid_, nullptr, 0);
        pid_ = -1;
    }
}

// Replaces the name and sets an INTEGER value of the varbind at the index; does nothing when there
// is no such varbind.
void SetInteger(snmp_pdu* pdu, size_t index, const std::string& name, long value) {
    netsnmp_variable_list* v = varAt(pdu, index);
    if (!v)
        return;
    auto arcs = arcsOf(name);
    snmp_set_var_objid(v, arcs.data(), arcs.size());
    snmp_set_var_typed_value(v, ASN_INTEGER, &value, sizeof value);
}

void DropVarBinds(snmp_pdu* pdu, size_t keep) {
    // With three varbinds, keep 2 cuts after the second and frees the third. keep 0 frees the
    // whole list, and a keep beyond the count frees nothing.
    netsnmp_variable_list* v = keep ? varAt(pdu, keep - 1) : nullptr;
    netsnmp_variable_list* rest = v ? v->next_variable : (keep ? nullptr : pdu->variables);
    if (v)
        v->next_variable = nullptr;
    else if (!keep)
        pdu->variables = nullptr;
    snmp_free_varbind(rest);
}

// Appends an INTEGER varbind at the end of the list.
void AddVarBind(snmp_pdu* pdu, const std::string& name, long value) {
    auto arcs = arcsOf(name);
    snmp_pdu_add_variable(pdu, arcs.data(), arcs.size(), ASN_INTEGER, &value, sizeof value);
}

}  // namespace qsxtest
