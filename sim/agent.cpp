/*
 * Runs a simulated SNMP agent on net-snmp over a MibStore. start() sets the library up without
 * configuration files, installs the communities and USM users, registers one handler per top-level
 * group of the stored instances and opens a UDP server. Each incoming message passes checkPacket
 * (drops, delays), then checkParse (SET recording and drops, GETBULK judgement), then the agent's
 * own checks. handle answers GET and GETNEXT from the store and carries SETs through net-snmp's
 * reserve, action, undo, commit and free phases, keeping a plan and an undo list per request list.
 */
#include "sim/agent.h"

#include <net-snmp/agent/net-snmp-agent-includes.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <set>
#include <thread>

#include "sim/followers.h"
#include "sim/set_record.h"

extern "C" {
// Security modules of libnetsnmpmibs, which installs no headers for them.
void init_vacm_conf(void);
void init_usmConf(void);
void init_usmUser(void);
void init_usmStats(void);
void init_snmpEngine(void);
void init_vacm_vars(void);
// The agent's own check of an incoming message (counting, logging); not in its headers.
int netsnmp_agent_check_packet(netsnmp_session*, netsnmp_transport*, void*, int);
}

namespace qsxsim {

namespace {

const char* const kAppName = "qsx-switchsim";
// Set at the end of start's library set-up and cleared by the destructor. While it is null, the
// hooks pass every message on unchanged.
Agent* runningAgent = nullptr;

// Faults that act on whole messages run before net-snmp parses them.
int checkPacket(netsnmp_session* session, netsnmp_transport* transport, void* data, int length) {
    if (runningAgent) {
        // Every message counts toward dropNext's numbering before anything else, and a 0 result
        // drops it unanswered.
        if (runningAgent->dropNext())
            return 0;
        // The sleep blocks the agent's single loop, so every other message waits with this one.
        if (runningAgent->delayMs() > 0)
            std::this_thread::sleep_for(std::chrono::milliseconds(runningAgent->delayMs()));
    }
    return netsnmp_agent_check_packet(session, transport, data, length);
}

// net-snmp's USM takes any AES ciphertext as decrypted, and the garbage a wrong privacy key gives
// then fails to parse and is dropped without a word. Switches in the field answer it with a
// decryptionError report, which tells the manager what is wrong: so does the simulated switch.
SecmodInMsg* usmDecode = nullptr;

int decodeOrReportDecryptionError(struct snmp_secmod_incoming_params* parms) {
    const int status = usmDecode(parms);
    // Only a successful authPriv decode is checked; any other outcome keeps the USM's own status.
    if (status != SNMPERR_SUCCESS || parms->secLevel != SNMP_SEC_LEVEL_AUTHPRIV)
        return status;
    // A scoped PDU is a sequence that begins with the context engine ID, an octet string.
    u_char* data = *parms->scopedPdu;
    size_t length = *parms->scopedPduLen;
    u_char type = 0;
    // The parse works on copies of the pointer and the length, so the decoded PDU is left as it
    // was for the caller.
    data = asn_parse_sequence(data, &length, &type, ASN_SEQUENCE | ASN_CONSTRUCTOR, "scopedPDU");
    if (data)
        data = asn_parse_header(data, &length, &type);
    // A sequence whose first element is an octet string passes as correctly decrypted. Otherwise
    // the decryption-errors counter goes up and the message fails with a decryption error.
    if (data && type == ASN_OCTET_STR)
        return status;
    snmp_increment_statistic(STAT_USMSTATSDECRYPTIONERRORS);
    return SNMPERR_USM_DECRYPTIONERROR;
}

void reportDecryptionErrors() {
    struct snmp_secmod_def* usm = find_sec_mod(USM_SEC_MODEL_NUMBER);
    // Installed once: a second call finds the wrapper already in place and keeps the saved
    // original, which would otherwise end up pointing at the wrapper itself.
    if (!usm || usm->decode == &decodeOrReportDecryptionError)
        return;
    usmDecode = usm->decode;
    usm->decode = &decodeOrReportDecryptionError;
}

// Every SET that parses is written down before the agent looks at it; a SET dropped on demand
// goes no further (0 makes net-snmp discard the message).
int checkParse(netsnmp_session* session, netsnmp_pdu* pdu, int result) {
    // Only PDUs that parsed (result 0) are recorded. Recording comes before the drop, so a dropped
    // SET is still in the record.
    if (runningAgent && result == 0 && pdu && pdu->command == SNMP_MSG_SET) {
        runningAgent->recordSet(*pdu);
        if (runningAgent->dropSet())
            return 0;
    }
    // The GETBULK limits are judged here at parse time, and handle applies them later by matching
    // the request ID.
    if (runningAgent && result == 0 && pdu && pdu->command == SNMP_MSG_GETBULK)
        runningAgent->noteBulk(*pdu);
    return netsnmp_agent_check_parse(session, pdu, result);
}

// net-snmp logs but does not tell why it could not open its socket: a bind of our own does.
std::string whyNoListening(const std::string& address, int port) {
    sockaddr_in where{};
    where.sin_family = AF_INET;
    where.sin_port = htons(static_cast<uint16_t>(port));
    inet_pton(AF_INET, address.c_str(), &where.sin_addr);
    int s = socket(AF_INET, SOCK_DGRAM, 0);
    // errno is read right after a failed socket(). An open socket starts at 0 and keeps 0 if its
    // bind succeeds.
    int error = s < 0 ? errno : 0;
    if (s >= 0) {
        if (bind(s, reinterpret_cast<const sockaddr*>(&where), sizeof where) != 0)
            error = errno;
        close(s);
    }
    switch (error) {
        case EADDRINUSE:
            return "address in use";
        case EACCES:
            return "permission denied";
        case EADDRNOTAVAIL:
            return "address not available on this host";
        // 0 means the test bind worked, so the reason net-snmp failed is not known.
        case 0:
            return "the socket could not be opened";
        default:
            return std::strerror(error);
    }
}

Oid nameOf(const netsnmp_variable_list* vb) {
    return Oid(vb->name, vb->name + vb->name_length);
}

// One registration per top-level group, so the agent's own SNMPv3 tables stay apart.
Oid registrationRoot(const Oid& name) {
    static const Oid mib2 = {1, 3, 6, 1, 2, 1};
    if (startsWith(name, vendorMib()))
        return vendorMib();
    // Under 1.3.6.1.2.1 the group is one arc deeper, so 1.3.6.1.2.1.2.2.1.1.1 registers at
    // 1.3.6.1.2.1.2. Other names register at their first 6 arcs. The root always stops at least
    // one arc short of the name.
    size_t length = startsWith(name, mib2) ? mib2.size() + 1 : 6;
    return Oid(name.begin(),
               name.begin() + static_cast<std::ptrdiff_t>(std::min(length, name.size() - 1)));
}

}  // namespace

Agent::Agent(MibStore& store, const Options& options)
    : store_(store), options_(options), random_(std::random_device{}()) {}

Agent::~Agent() {
    // Only the running agent shuts the library down; an Agent that never started leaves it alone.
    if (runningAgent == this) {
        runningAgent = nullptr;
        snmp_shutdown(kAppName);
    }
    if (recording_)
        std::fclose(recording_);
    std::error_code ignored;
    // The private folder goes with everything in it; failures to remove it are ignored.
    if (!privateDir_.empty())
        std::filesystem::remove_all(privateDir_, ignored);
}

bool Agent::dropNext() {
    ++received_;
    // Messages are numbered from 1, so dropAt {1, 3} drops the first and the third. Beyond those,
    // a draw from 0 to 99 below dropPercent drops the message: 25 drops about a quarter.
    if (options_.dropAt.count(received_))
        return true;
    return options_.dropPercent > 0 &&
           std::uniform_int_distribution<int>(0, 99)(random_) < options_.dropPercent;
}

bool Agent::dropSet() {
    ++setsReceived_;
    // Counted apart from all other messages, and only SETs that parsed advance it.
    return options_.dropSets.count(setsReceived_) != 0;
}

void Agent::start() {
    if (!options_.recordSetsPath.empty()) {
        // Opened for appending, so records of earlier runs stay in the file.
        recording_ = std::fopen(options_.recordSetsPath.c_str(), "a");
        if (!recording_)
            throw std::runtime_error(options_.recordSetsPath + ": cannot be opened for appending");
    }
    // No MIB files are read: every OID is numeric, and Debian ships none of the standard ones.
    setenv("MIBS", "", 1);
    // net-snmp wants a folder of its own for files it may keep; it goes with the agent.
    std::string pattern =
        (std::filesystem::temp_directory_path() / "qsx-switchsim.XXXXXX").string();
    // mkdtemp fills in the six X's in place, so pattern then holds the folder's real name.
    if (!mkdtemp(pattern.data()))
        throw std::runtime_error("cannot create a temporary folder");
    privateDir_ = pattern;
    // Role 0 makes this the master agent rather than a subagent.
    netsnmp_ds_set_boolean(NETSNMP_DS_APPLICATION_ID, NETSNMP_DS_AGENT_ROLE, 0);
    netsnmp_ds_set_boolean(NETSNMP_DS_LIBRARY_ID, NETSNMP_DS_LIB_DISABLE_CONFIG_LOAD, 1);
    netsnmp_ds_set_boolean(NETSNMP_DS_LIBRARY_ID, NETSNMP_DS_LIB_DONT_PERSIST_STATE, 1);
    netsnmp_ds_set_string(NETSNMP_DS_LIBRARY_ID, NETSNMP_DS_LIB_PERSISTENT_DIR,
                          privateDir_.c_str());
    // No default listening ports: the only transport is the one opened below with its own hooks.
    netsnmp_ds_set_string(NETSNMP_DS_APPLICATION_ID, NETSNMP_DS_AGENT_PORTS, "none");
    // Errors only: no line per incoming message, no advice about configuration files.
    snmp_disable_log();
    netsnmp_register_loghandler(NETSNMP_LOGHANDLER_STDERR, LOG_ERR);

    // No SMUX peers: its TCP port is neither needed nor ours to take.
    char noSmux[] = "-smux";
    // add_to_init_list takes a non-const string, hence the local array; the leading '-' excludes
    // the SMUX module.
    add_to_init_list(noSmux);
    init_agent(kAppName);
    // These register the configuration handlers that the netsnmp_config lines below rely on.
    init_vacm_conf();
    init_usmConf();
    init_usmUser();
    init_usmStats();
    init_snmpEngine();
    init_vacm_vars();
    init_snmp(kAppName);
    // Runs after init_snmp, once the USM is registered, so its decode can be wrapped.
    reportDecryptionErrors();
    runningAgent = this;

    std::vector<std::string> config = {"rocommunity " + options_.readCommunity,
                                       "rwcommunity " + options_.writeCommunity};
    for (const auto& user : options_.users)
        for (const auto& line : configLines(user))
            config.push_back(line);
    // Each line goes through the same parser as a configuration file line: the communities first,
    // then each user's lines.
    for (const auto& line : config)
        netsnmp_config(const_cast<char*>(line.c_str()));

    // A set, so each root is registered once however many instances lie under it.
    std::set<Oid> roots;
    for (const auto& [name, value] : store_.instances())
        roots.insert(registrationRoot(name));
    for (const auto& root : roots)
        registerSubtree(root);

    if (init_master_agent() != 0)
        throw std::runtime_error("the agent could not be set up");
    std::string endpoint = "udp:" + options_.address + ":" + std::to_string(options_.port);
    netsnmp_transport* transport = netsnmp_transport_open_server(kAppName, endpoint.c_str());
    // On failure, the reason comes from a test bind of the same address and port.
    if (!transport)
        throw std::runtime_error("cannot listen on " + options_.address + ":" +
                                 std::to_string(options_.port) + ": " +
                                 whyNoListening(options_.address, options_.port));
    netsnmp_session session;
    snmp_sess_init(&session);
    session.version = SNMP_DEFAULT_VERSION;
    session.callback = handle_snmp_packet;
    session.isAuthoritative = SNMP_SESS_AUTHORITATIVE;
    // checkPacket and checkParse become the session's pre-parse and post-parse hooks.
    if (!snmp_add(&session, transport, checkPacket, checkParse))
        throw std::runtime_error("cannot serve on " + endpoint);
}

void Agent::recordSet(const netsnmp_pdu& pdu) {
    if (!recording_)
        return;
    const std::string line = recordLine(pdu) + '\n';
    // Flushed after each line, so the file holds every SET up to the last one even if the process
    // is killed.
    if (std::fputs(line.c_str(), recording_) < 0 || std::fflush(recording_) != 0)
        std::fprintf(stderr, "qsx-switchsim: %s: cannot be written\n",
                     options_.recordSetsPath.c_str());
}

void Agent::noteBulk(const netsnmp_pdu& pdu) {
    long asked = 0;
    for (auto* v = pdu.variables; v; v = v->next_variable)
        ++asked;
    // non-repeaters is clamped to 0..asked. Two names with non-repeaters 1 and max-repetitions 10
    // make 1 + 1 × 10 = 11 values.
    const long nonRepeaters = std::min(std::max(pdu.non_repeaters, 0L), asked);
    const long values = nonRepeaters + (asked - nonRepeaters) * std::max(pdu.max_repetitions, 0L);
    bulkRequestId_ = pdu.reqid;
    // RefuseBulk wins over the size limit, and a bulkLimit of 0 sets no limit.
    bulkError_ = options_.misbehaves(Misbehaviour::RefuseBulk)           ? SNMP_ERR_GENERR
                 : options_.bulkLimit > 0 && values > options_.bulkLimit ? SNMP_ERR_TOOBIG
                                                                         : SNMP_ERR_NOERROR;
}

void Agent::registerSubtree(const Oid& root) {
    std::string name = "qsx-" + formatOid(root);
    netsnmp_handler_registration* reg = netsnmp_create_handler_registration(
        name.c_str(), handle, root.data(), root.size(), HANDLER_CAN_RWRITE);
    // handle is a static callback, so it finds this Agent through myvoid.
    reg->handler->myvoid = this;
    if (netsnmp_register_handler(reg) != MIB_REGISTERED_OK)
        throw std::runtime_error("cannot register " + formatOid(root));
}

void Agent::run(const volatile std::sig_atomic_t& stopRequested,
                const std::function<void()>& between) {
    while (!stopRequested) {
        // stopRequested is read between passes of agent_check_and_process, each of which may block
        // while the agent waits. between runs after every pass.
        agent_check_and_process(1);
        if (between)
            between();
    }
}

int Agent::handle(netsnmp_mib_handler* handler, netsnmp_handler_registration* reg,
                  netsnmp_agent_request_info* info, netsnmp_request_info* requests) {
    auto* self = static_cast<Agent*>(handler->myvoid);
    Oid root(reg->rootoid, reg->rootoid + reg->rootoid_len);
    // Only the GETBULK whose request ID noteBulk saw last gets the judged error. The error is set
    // on all its requests, and nothing is answered.
    if (info->asp && info->asp->pdu && info->asp->pdu->command == SNMP_MSG_GETBULK &&
        info->asp->pdu->reqid == self->bulkRequestId_ && self->bulkError_ != SNMP_ERR_NOERROR) {
        netsnmp_set_request_error(info, requests, self->bulkError_);
        return SNMP_ERR_NOERROR;
    }
    switch (info->mode) {
        case MODE_GET:
            for (auto* r = requests; r; r = r->next)
                if (!r->processed)
                    self->answerGet(info, r);
            break;
        case MODE_GETNEXT:
            for (auto* r = requests; r; r = r->next)
                if (!r->processed)
                    self->answerGetNext(root, r);
            break;
        default:
            // Every other mode is one of the SET phases.
            self->handleSet(info->mode, info, requests);
    }
    return SNMP_ERR_NOERROR;
}

void Agent::fill(netsnmp_variable_list* vb, const Oid& name, const Value& stored) const {
    Value value = stored;
    if (store_.isUptime(name))
        value.number = netsnmp_get_agent_uptime();
    if (auto statistic = store_.image().statistics.find(name);
        statistic != store_.image().statistics.end())
        value.number = snmp_get_statistic(statistic->second);
    if (options_.misbehaves(Misbehaviour::WrongType)) {
        if (value.type == ASN_INTEGER) {
            // WrongType swaps the syntax: the integer 5 answers as the string "5", and a 4-byte
            // string answers as the integer 4.
            value.octets = std::to_string(value.integer());
            value.type = ASN_OCTET_STR;
        } else if (value.type == ASN_OCTET_STR) {
            value.number = value.octets.size();
            value.type = ASN_INTEGER;
        }
    }
    if (options_.misbehaves(Misbehaviour::ShortOctets) && value.type == ASN_OCTET_STR)
        value.octets.resize(value.octets.size() / 2);
    setVarbind(vb, value);
}

void Agent::answerGet(netsnmp_agent_request_info* info, netsnmp_request_info* r) {
    Oid name = nameOf(r->requestvb);
    if (const Value* value = store_.find(name))
        fill(r->requestvb, name, *value);
    else
        netsnmp_set_request_error(info, r,
                                  store_.objectOf(name) ? SNMP_NOSUCHINSTANCE : SNMP_NOSUCHOBJECT);
}

void Agent::answerGetNext(const Oid& root, netsnmp_request_info* r) {
    Oid asked = nameOf(r->requestvb);
    // With inclusive set, the asked name itself may be the answer.
    auto found = store_.next(asked, r->inclusive != 0);
    if (options_.misbehaves(Misbehaviour::WrapToFirstRow)) {
        // Past the last row of a column, start that column again.
        auto column = store_.objectOf(asked);
        bool tableColumn = column && store_.tableOf(asked);
        // Applies only to names in a table column, and only when the next instance would have left
        // the column or the store.
        if (tableColumn &&
            (found == store_.instances().end() || !startsWith(found->first, *column)))
            found = store_.next(*column, false);
    }
    // Nothing left in this subtree: the agent goes on in the next registration.
    if (found == store_.instances().end() || !startsWith(found->first, root))
        return;
    // NonIncreasingOid answers with the asked name again while giving the next instance's value.
    Oid answered = options_.misbehaves(Misbehaviour::NonIncreasingOid) ? asked : found->first;
    snmp_set_var_objid(r->requestvb, answered.data(), answered.size());
    // The value is filled from the found instance's name, so uptime and statistics still follow
    // that instance.
    fill(r->requestvb, found->first, found->second);
}

void Agent::handleSet(int mode, netsnmp_agent_request_info* info, netsnmp_request_info* requests) {
    switch (mode) {
        case MODE_SET_RESERVE1: {
            std::vector<Write> writes;
            std::vector<netsnmp_request_info*> order;
            for (auto* r = requests; r; r = r->next) {
                // writes keeps the varbind order, so plan.failedIndex picks the request to blame.
                writes.push_back({nameOf(r->requestvb), fromVarbind(*r->requestvb)});
                order.push_back(r);
            }
            SetPlan plan = planSet(store_, writes);
            if (plan.status != SNMP_ERR_NOERROR)
                netsnmp_set_request_error(info, order[plan.failedIndex], plan.status);
            else
                ignoreSets(plan.changes);
            // The plan is kept even on failure, keyed by the request list, for ACTION and for the
            // erase in FREE.
            plans_[requests] = std::move(plan);
            break;
        }
        case MODE_SET_ACTION: {
            // Objects that follow the written ones change with them, and are undone with them.
            std::vector<Change> undo = store_.apply(plans_[requests].changes);
            std::vector<Change> undoFollowers =
                store_.apply(followUp(store_, netsnmp_get_agent_uptime()));
            undoFollowers.insert(undoFollowers.end(), undo.begin(), undo.end());
            undo_[requests] = std::move(undoFollowers);
            break;
        }
        case MODE_SET_UNDO:
            // Restores the values from before ACTION; nothing reaches the state file.
            store_.apply(undo_[requests]);
            undo_.erase(requests);
            plans_.erase(requests);
            break;
        case MODE_SET_COMMIT:
            // Only a committed SET is saved to the state file.
            saveState();
            undo_.erase(requests);
            plans_.erase(requests);
            break;
        case MODE_SET_FREE:
            undo_.erase(requests);
            plans_.erase(requests);
            break;
        default:
            break;
    }
}

// A switch whose configuration is locked answers noError and keeps what it held.
void Agent::ignoreSets(std::vector<Change>& changes) const {
    if (options_.misbehaves(Misbehaviour::IgnoreSet)) {
        // IgnoreSet empties the plan, so ACTION changes nothing while the SET still succeeds.
        changes.clear();
        return;
    }
    for (const std::string& text : options_.ignoredSetSubtrees) {
        const Oid subtree = parseOid(text);
        // Each ignored subtree is parsed again on every SET, and a change at or below it is
        // dropped.
        std::erase_if(changes, [&](const Change& c) { return startsWith(c.name, subtree); });
    }
}

void Agent::dumpState() const {
    if (options_.stateDumpPath.empty())
        return;
    try {
        // A failure is printed and the agent goes on.
        dumpInstances(options_.stateDumpPath, store_.instances());
    } catch (const std::exception& e) {
        std::fprintf(stderr, "qsx-switchsim: %s\n", e.what());
    }
}

void Agent::saveState() {
    if (options_.statePath.empty())
        return;
    try {
        // Only the store's changes since its image are written, not the whole store.
        writeState(options_.statePath, store_.changesSinceImage());
    } catch (const std::exception& e) {
        std::fprintf(stderr, "qsx-switchsim: %s\n", e.what());
    }
}

}  // namespace qsxsim
