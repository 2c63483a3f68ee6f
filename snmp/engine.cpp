#include "snmp/engine.h"

#include <net-snmp/library/large_fd_set.h>
#include <net-snmp/net-snmp-config.h>
#include <net-snmp/net-snmp-includes.h>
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

#include "snmp/oid_text.h"
#include "snmp/settings.h"
#include "snmp/status_table.h"

namespace qsx::snmp {

struct SnmpEngine::Session {
    std::string key;           // the agent, and for v3 the user: one session each
    std::string credentials;   // v3: level, protocols and pass phrases the keys came from
    std::string agent;         // address and port, for the agent's engine ID
    std::string securityName;  // v3 sessions only
    // A session replaced by one with other credentials keeps its socket until the answers
    // to what it sent have come (or timed out), then closes.
    bool retired = false;
    void* sessp = nullptr;
    int fd = -1;
    bool watched = false;  // by the event pump

    // A v3 agent's engine is discovered by a probe sent like any other exchange; exchanges
    // that come meanwhile wait for it. A failed discovery answers every exchange of the next
    // time-out period with its status instead of probing again at once.
    enum class Discovery { Done, Needed, Pending, Failed };
    Discovery discovery = Discovery::Done;
    uint64_t probeTicket = 0;
    int failure = statusSuccess;
    std::chrono::steady_clock::time_point retryAt;
    std::chrono::milliseconds period{0};
    struct Waiting {
        uint64_t ticket;
        EngineTarget target;
        PduKind kind;
        std::vector<NxSNMPVarBind> vbs;
    };
    std::vector<Waiting> waiting;
    // Background exchanges go out one at a time, and not while the foreground has exchanges
    // out: the one sent, and those held until the next answer (after what its completion
    // sends). So a dialog's read waits for one poll at most, not for a queue of them.
    uint64_t background = 0;
    std::deque<Waiting> held;
};

namespace {

// The USM keys of a user are kept by the library per engine and name, and a new session with
// the same name would reuse the old keys: forget them before new pass phrases are used.
void forgetUsmUser(const std::string& name) {
    for (usmUser* u = usm_get_userList(); u;) {
        usmUser* next = u->next;
        if (u->name && name == u->name) {
            usm_remove_user(u);  // answers the new head of the list, not the user
            u->next = u->prev = nullptr;
            usm_free_user(u);
        }
        u = next;
    }
}

// Reports net-snmp could not read and dropped: those of an agent that restarted with another
// engine ID name a user it knows only for the old one.
unsigned strayReports() {
    return snmp_get_statistic(STAT_USMSTATSUNKNOWNUSERNAMES) +
           snmp_get_statistic(STAT_USMSTATSUNKNOWNENGINEIDS);
}

// One session per agent and, at v3, per user; each exchange brings its own time-out. The
// retry count is the session's, as net-snmp counts retries per session.
std::string sessionKey(const EngineTarget& t) {
    std::string key = t.address + '\n' + std::to_string(t.port) + '\n' + std::to_string(t.version) +
                      '\n' + std::to_string(t.retries);
    if (t.version == version3)
        key += '\n' + t.securityName;
    return key;
}

std::string credentialsOf(const EngineTarget& t) {
    if (t.version != version3)
        return {};
    return std::to_string(t.securityLevel) + '\n' + std::to_string(t.authProtocol) + '\n' +
           std::to_string(t.privProtocol) + '\n' + t.authPassword + '\n' + t.privPassword;
}

std::string agentOf(const EngineTarget& t) {
    return t.address + '\n' + std::to_string(t.port);
}

u_char* duplicate(const std::string& s) {
    auto* p = static_cast<u_char*>(malloc(s.size() + 1));
    memcpy(p, s.data(), s.size());
    p[s.size()] = 0;
    return p;
}

NxSNMPVarBind fromNetSnmp(const netsnmp_variable_list* v) {
    NxSNMPVarBind vb;
    vb.oid = OidText(v->name, v->name_length);
    vb.type = static_cast<uint8_t>(v->type);
    switch (v->type) {
        case ASN_INTEGER:
            vb.integer = static_cast<int32_t>(*v->val.integer);
            break;
        case ASN_COUNTER:
        case ASN_GAUGE:
        case ASN_TIMETICKS:
            vb.integer =
                static_cast<int64_t>(static_cast<unsigned long>(*v->val.integer) & 0xFFFFFFFFul);
            break;
        case ASN_COUNTER64:
            vb.counter64 = (static_cast<uint64_t>(v->val.counter64->high) << 32) |
                           (v->val.counter64->low & 0xFFFFFFFFul);
            break;
        case ASN_OCTET_STR:
        case ASN_IPADDRESS:
        case ASN_OPAQUE:
            if (v->val.string && v->val_len)
                vb.octets.assign(reinterpret_cast<const char*>(v->val.string), v->val_len);
            break;
        case ASN_OBJECT_ID:
            if (v->val.objid)
                for (size_t i = 0; i < v->val_len / sizeof(oid); ++i)
                    vb.arcs.push_back(static_cast<uint32_t>(v->val.objid[i]));
            break;
        default:
            break;
    }
    return vb;
}

// Adds one binding to a PDU; false when its OID, or its object identifier value, is not one
// that can be sent: nothing of such a PDU goes out.
bool addVarBind(netsnmp_pdu* pdu, const NxSNMPVarBind& vb, bool withValue) {
    oid arcs[MAX_OID_LEN];
    size_t length = 0;
    if (!ParseOidArcs(vb.oid,
                      [&](uint32_t arc) {
                          if (length == MAX_OID_LEN)
                              return false;
                          arcs[length++] = arc;
                          return true;
                      }) ||
        OidFault(arcs, length))
        return false;
    if (!withValue || vb.type == asnNull) {
        snmp_pdu_add_variable(pdu, arcs, length, ASN_NULL, nullptr, 0);
        return true;
    }
    switch (vb.type) {
        case asnInteger:
        case asnCounter32:
        case asnGauge32:
        case asnTimeTicks: {
            long value = vb.type == asnInteger ? static_cast<long>(static_cast<int32_t>(vb.integer))
                                               : static_cast<long>(vb.integer & 0xFFFFFFFF);
            snmp_pdu_add_variable(pdu, arcs, length, vb.type, &value, sizeof value);
            break;
        }
        case asnCounter64: {
            counter64 c{static_cast<u_long>(vb.counter64 >> 32),
                        static_cast<u_long>(vb.counter64 & 0xFFFFFFFF)};
            snmp_pdu_add_variable(pdu, arcs, length, ASN_COUNTER64, &c, sizeof c);
            break;
        }
        case asnObjectId: {
            if (OidFault(vb.arcs.data(), vb.arcs.size()))
                return false;
            std::vector<oid> value(vb.arcs.begin(), vb.arcs.end());
            snmp_pdu_add_variable(pdu, arcs, length, ASN_OBJECT_ID, value.data(),
                                  value.size() * sizeof(oid));
            break;
        }
        default:  // octet strings, IpAddress, Opaque
            snmp_pdu_add_variable(pdu, arcs, length, vb.type, vb.octets.data(), vb.octets.size());
            break;
    }
    return true;
}

// The USM protocols by the settings' codes; net-snmp implements them all.
struct UsmProtocol {
    int code;
    oid* arcs;
    size_t length;
};
const UsmProtocol kAuthProtocols[] = {
    {authMD5, usmHMACMD5AuthProtocol, OID_LENGTH(usmHMACMD5AuthProtocol)},
    {authSHA, usmHMACSHA1AuthProtocol, OID_LENGTH(usmHMACSHA1AuthProtocol)},
    {authSHA224, usmHMAC128SHA224AuthProtocol, OID_LENGTH(usmHMAC128SHA224AuthProtocol)},
    {authSHA256, usmHMAC192SHA256AuthProtocol, OID_LENGTH(usmHMAC192SHA256AuthProtocol)},
    {authSHA384, usmHMAC256SHA384AuthProtocol, OID_LENGTH(usmHMAC256SHA384AuthProtocol)},
    {authSHA512, usmHMAC384SHA512AuthProtocol, OID_LENGTH(usmHMAC384SHA512AuthProtocol)},
};
const UsmProtocol kPrivProtocols[] = {
    {privDES, usmDESPrivProtocol, OID_LENGTH(usmDESPrivProtocol)},
    {privAES128, usmAESPrivProtocol, OID_LENGTH(usmAESPrivProtocol)},
    {privAES192, usmAES192PrivProtocol, OID_LENGTH(usmAES192PrivProtocol)},
    {privAES256, usmAES256PrivProtocol, OID_LENGTH(usmAES256PrivProtocol)},
    // net-snmp lengthens the keys of these two by the Reeder draft.
    {privAES192Reeder, usmAES192CiscoPrivProtocol, OID_LENGTH(usmAES192CiscoPrivProtocol)},
    {privAES256Reeder, usmAES256CiscoPrivProtocol, OID_LENGTH(usmAES256CiscoPrivProtocol)},
};

template <size_t N>
const UsmProtocol* findProtocol(const UsmProtocol (&table)[N], int code) {
    for (const UsmProtocol& p : table)
        if (p.code == code)
            return &p;
    return nullptr;
}

// Until the agent's engine is known, the session carries a placeholder engine ID: with none,
// net-snmp would discover the engine itself, waiting for the answer inside the send.
constexpr u_char kPlaceholderEngineId[] = {0x80, 0x00, 0x00, 0x00, 0x04, 'q', 's', 'x'};

void setEngineId(u_char*& field, size_t& length, const void* id, size_t size) {
    free(field);
    field = static_cast<u_char*>(malloc(size));
    memcpy(field, id, size);
    length = size;
}

// The agent's engine for the session, and its user's keys localised for it.
void useEngineId(void* sessp, const std::string& id) {
    netsnmp_session* ss = snmp_sess_session(sessp);
    // The context is the agent's engine unless one was given: it follows a new engine ID.
    const bool ownContext =
        ss->contextEngineIDLen == 0 ||
        (ss->contextEngineIDLen == ss->securityEngineIDLen &&
         memcmp(ss->contextEngineID, ss->securityEngineID, ss->securityEngineIDLen) == 0);
    setEngineId(ss->securityEngineID, ss->securityEngineIDLen, id.data(), id.size());
    if (ownContext)
        setEngineId(ss->contextEngineID, ss->contextEngineIDLen, id.data(), id.size());
    // The library makes a session's user once; an agent that restarted with another engine ID
    // needs the keys localised anew.
    ss->flags &= ~SNMP_FLAGS_USER_CREATED;
    usm_create_user_from_session(ss);
}

netsnmp_pdu* probePdu() {
    netsnmp_pdu* pdu = snmp_pdu_create(SNMP_MSG_GET);
    pdu->version = SNMP_VERSION_3;
    pdu->securityName = strdup("");
    pdu->securityNameLen = 0;
    pdu->securityLevel = SNMP_SEC_LEVEL_NOAUTH;
    pdu->securityModel = SNMP_SEC_MODEL_USM;
    return pdu;
}

int commandOf(PduKind kind) {
    switch (kind) {
        case PduKind::Get:
            return SNMP_MSG_GET;
        case PduKind::GetNext:
            return SNMP_MSG_GETNEXT;
        case PduKind::GetBulk:
            return SNMP_MSG_GETBULK;
        case PduKind::Set:
            return SNMP_MSG_SET;
    }
    return SNMP_MSG_GET;
}

}  // namespace

SnmpEngine& SnmpEngine::instance() {
    static SnmpEngine engine;
    return engine;
}

SnmpEngine::SnmpEngine() = default;

SnmpEngine::~SnmpEngine() {
    for (auto& s : sessions_)
        if (s->sessp)
            snmp_sess_close(s->sessp);
}

void SnmpEngine::setPump(EventPump* pump) {
    pump_ = pump;
    for (auto& session : sessions_) {
        session->watched = false;
        watch(*session);
    }
    rearmTimer();
    if (!ready_.empty())
        scheduleDispatch();
}

void InstallEventPump(EventPump* pump) {
    SnmpEngine::instance().setPump(pump);
}

EventPump* CurrentEventPump() {
    return SnmpEngine::instance().pump();
}

bool SnmpEngine::start(const std::string& localEngineId, uint32_t boots) {
    if (started_)
        return true;
    // The process must be able to own a UDP socket on an ephemeral port.
    int probe = socket(AF_INET, SOCK_DGRAM, 0);
    if (probe < 0)
        return false;
    sockaddr_in any{};
    any.sin_family = AF_INET;
    bool bound = bind(probe, reinterpret_cast<sockaddr*>(&any), sizeof any) == 0;
    close(probe);
    if (!bound)
        return false;

    // Configuration files, MIB files and persistent state of the host are not ours to use.
    setenv("MIBS", "", 0);
    netsnmp_ds_set_boolean(NETSNMP_DS_LIBRARY_ID, NETSNMP_DS_LIB_DISABLE_CONFIG_LOAD, 1);
    netsnmp_ds_set_boolean(NETSNMP_DS_LIBRARY_ID, NETSNMP_DS_LIB_DONT_PERSIST_STATE, 1);
    netsnmp_ds_set_boolean(NETSNMP_DS_LIBRARY_ID, NETSNMP_DS_LIB_DISABLE_PERSISTENT_LOAD, 1);
    netsnmp_ds_set_boolean(NETSNMP_DS_LIBRARY_ID, NETSNMP_DS_LIB_DISABLE_PERSISTENT_SAVE, 1);
    netsnmp_ds_set_boolean(NETSNMP_DS_LIBRARY_ID, NETSNMP_DS_LIB_DONT_READ_CONFIGS, 1);
    netsnmp_ds_set_boolean(NETSNMP_DS_LIBRARY_ID, NETSNMP_DS_LIB_DONT_LOAD_HOST_FILES, 1);
    std::string dir = (std::filesystem::temp_directory_path() / "qsx5020-snmp").string();
    netsnmp_ds_set_string(NETSNMP_DS_LIBRARY_ID, NETSNMP_DS_LIB_PERSISTENT_DIR, dir.c_str());
    init_snmp("qsx5020");
    // The boots count matters only to an authoritative engine; as a command generator the
    // module sends the agent's boots, so the count is kept in the file alone.
    (void)boots;
    setup_engineID(nullptr, localEngineId.c_str());
    started_ = true;
    return true;
}

// A session whose credentials are no longer in force takes no new exchanges. What waits for
// its engine discovery goes to the session that replaces it (nothing of it was sent); what it
// sent ends as the agent answers it, or by time-out. It closes once nothing is left.
void SnmpEngine::retireSession(Session& s, Session& replacement) {
    s.retired = true;
    s.key.clear();
    if (s.probeTicket) {
        pending_.erase(s.probeTicket);
        s.probeTicket = 0;
    }
    std::vector<Session::Waiting> waiting;
    waiting.swap(s.waiting);
    for (auto& w : waiting) {
        auto p = pending_.find(w.ticket);
        if (p == pending_.end())
            continue;
        p->second.session = &replacement;
        if (int status = submit(replacement, w.target, w.kind, w.vbs, w.ticket))
            fail(w.ticket, status);
    }
    for (auto& w : s.held) {
        auto p = pending_.find(w.ticket);
        if (p == pending_.end())
            continue;
        p->second.session = &replacement;
        replacement.held.push_back(std::move(w));
    }
    s.held.clear();
    s.background = 0;
    closeRetiredSessions();
}

void SnmpEngine::closeRetiredSessions() {
    for (size_t i = sessions_.size(); i-- > 0;) {
        Session& s = *sessions_[i];
        if (!s.retired)
            continue;
        const bool busy = std::any_of(pending_.begin(), pending_.end(),
                                      [&](const auto& p) { return p.second.session == &s; });
        if (busy)
            continue;
        if (s.watched && pump_)
            pump_->Unwatch(s.fd);
        snmp_sess_close(s.sessp);
        sessions_.erase(sessions_.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

SnmpEngine::Session* SnmpEngine::sessionFor(const EngineTarget& t, int& status) {
    status = statusSuccess;
    // Without a user name the agent could only refuse: say so before anything is sent.
    if (t.version == version3 && t.securityName.empty()) {
        status = statusUsmUnknownSecurityName;
        return nullptr;
    }
    const std::string key = sessionKey(t), credentials = credentialsOf(t);
    Session* replaced = nullptr;
    for (auto& s : sessions_)
        if (s->key == key) {
            if (s->credentials == credentials)
                return s.get();
            replaced = s.get();
        }
    // Keys that could not be made are not tried again (nor their warnings printed again).
    const std::string attempt = key + '\n' + credentials;
    if (auto f = refused_.find(attempt); f != refused_.end()) {
        status = f->second;
        return nullptr;
    }
    if (t.version == version3 && replaced)
        forgetUsmUser(t.securityName);
    Session* opened = openSession(t, key, credentials, status);
    if (!opened) {
        if (status != statusInvalidTarget)
            refused_[attempt] = status;
        return nullptr;
    }
    if (replaced)
        retireSession(*replaced, *opened);
    return opened;
}

SnmpEngine::Session* SnmpEngine::openSession(const EngineTarget& t, const std::string& key,
                                             const std::string& credentials, int& status) {
    netsnmp_session cfg;
    snmp_sess_init(&cfg);
    std::string peer = "udp:" + t.address + ":" + std::to_string(t.port);
    cfg.peername = peer.data();
    cfg.retries = t.retries;
    cfg.timeout = static_cast<long>(t.timeout) * 10000;  // hundredths of a second → µs
    cfg.callback = &SnmpEngine::onNetSnmp;
    std::string community = t.community;
    // Both keys come from their pass phrases through the authentication protocol's hash.
    auto keyOf = [&cfg](const std::string& pass, u_char* key, size_t& length) {
        return generate_Ku(cfg.securityAuthProto, cfg.securityAuthProtoLen,
                           reinterpret_cast<const u_char*>(pass.data()), pass.size(), key,
                           &length) == SNMPERR_SUCCESS;
    };
    switch (t.version) {
        case version1:
            cfg.version = SNMP_VERSION_1;
            break;
        case version2c:
            cfg.version = SNMP_VERSION_2c;
            break;
        case version3:
            cfg.version = SNMP_VERSION_3;
            break;
        default:
            status = statusInvalidTarget;
            return nullptr;
    }
    std::string name = t.securityName, ctx = t.contextName;
    if (t.version != version3) {
        cfg.community = reinterpret_cast<u_char*>(community.data());
        cfg.community_len = community.size();
    } else {
        cfg.securityName = name.data();
        cfg.securityNameLen = name.size();
        cfg.securityModel = SNMP_SEC_MODEL_USM;
        cfg.securityLevel = t.securityLevel;
        cfg.contextName = ctx.data();
        cfg.contextNameLen = ctx.size();
        if (t.securityLevel >= SNMP_SEC_LEVEL_AUTHNOPRIV) {
            const UsmProtocol* auth = findProtocol(kAuthProtocols, t.authProtocol);
            if (!auth) {
                status = statusUsmUnsupportedAuthProtocol;
                return nullptr;
            }
            cfg.securityAuthProto = auth->arcs;
            cfg.securityAuthProtoLen = auth->length;
            cfg.securityAuthKeyLen = USM_AUTH_KU_LEN;
            if (!keyOf(t.authPassword, cfg.securityAuthKey, cfg.securityAuthKeyLen)) {
                status = statusUsmAuthenticationError;
                return nullptr;
            }
        }
        if (t.securityLevel >= SNMP_SEC_LEVEL_AUTHPRIV) {
            const UsmProtocol* priv = findProtocol(kPrivProtocols, t.privProtocol);
            if (!priv) {
                status = statusUsmUnsupportedPrivProtocol;
                return nullptr;
            }
            cfg.securityPrivProto = priv->arcs;
            cfg.securityPrivProtoLen = priv->length;
            cfg.securityPrivKeyLen = USM_PRIV_KU_LEN;
            if (!keyOf(t.privPassword, cfg.securityPrivKey, cfg.securityPrivKeyLen)) {
                status = statusUsmEncryptionError;
                return nullptr;
            }
        }
    }
    // A v3 agent's engine is discovered later, by an exchange of its own.
    cfg.flags |= SNMP_FLAGS_DONT_PROBE;
    void* sessp = snmp_sess_open(&cfg);
    if (!sessp) {
        status = StatusFromNetSnmpError(cfg.s_snmp_errno);
        return nullptr;
    }
    auto s = std::make_unique<Session>();
    s->key = key;
    s->credentials = credentials;
    s->agent = agentOf(t);
    if (t.version == version3) {
        s->securityName = t.securityName;
        netsnmp_session* ss = snmp_sess_session(sessp);
        // The agent's engine is discovered once per process: a later session of another user
        // (or of new pass phrases) starts from what the first one found.
        auto known = engineIds_.find(s->agent);
        if (known != engineIds_.end()) {
            useEngineId(sessp, known->second);
        } else {
            s->discovery = Session::Discovery::Needed;
            setEngineId(ss->securityEngineID, ss->securityEngineIDLen, kPlaceholderEngineId,
                        sizeof kPlaceholderEngineId);
        }
    }
    s->sessp = sessp;
    if (netsnmp_transport* tr = snmp_sess_transport(sessp))
        s->fd = tr->sock;
    sessions_.push_back(std::move(s));
    return sessions_.back().get();
}

int SnmpEngine::sendPdu(Session& session, const EngineTarget& t, PduKind kind,
                        const std::vector<NxSNMPVarBind>& vbs, uint64_t ticket) {
    netsnmp_pdu* pdu = snmp_pdu_create(commandOf(kind));
    if (kind == PduKind::GetBulk) {
        pdu->non_repeaters = 0;
        pdu->max_repetitions = t.maxRepetitions;
    }
    // net-snmp takes an exchange's time-out from its session when the exchange is sent.
    snmp_sess_session(session.sessp)->timeout = static_cast<long>(t.timeout) * 10000;
    if (t.version == version3) {
        pdu->securityLevel = t.securityLevel;
        if (!t.contextName.empty()) {
            pdu->contextName = reinterpret_cast<char*>(duplicate(t.contextName));
            pdu->contextNameLen = t.contextName.size();
        }
        if (!t.contextEngineID.empty()) {
            pdu->contextEngineID = duplicate(t.contextEngineID);
            pdu->contextEngineIDLen = t.contextEngineID.size();
        }
    } else {
        pdu->community = duplicate(t.community);
        pdu->community_len = t.community.size();
    }
    for (const auto& vb : vbs)
        if (!addVarBind(pdu, vb, kind == PduKind::Set)) {
            snmp_free_pdu(pdu);
            return statusInvalidOid;
        }
    if (snmp_sess_async_send(session.sessp, pdu, &SnmpEngine::onNetSnmp,
                             reinterpret_cast<void*>(static_cast<uintptr_t>(ticket))) == 0) {
        int liberr = 0, syserr = 0;
        char* text = nullptr;
        snmp_sess_error(session.sessp, &liberr, &syserr, &text);
        free(text);
        snmp_free_pdu(pdu);
        return liberr ? StatusFromNetSnmpError(liberr) : statusTransportFailed;
    }
    return statusSuccess;
}

int SnmpEngine::onNetSnmp(int op, netsnmp_session*, int, netsnmp_pdu* pdu, void* magic) {
    SnmpEngine& engine = instance();
    const auto ticket = static_cast<uint64_t>(reinterpret_cast<uintptr_t>(magic));
    EngineResponse r;
    switch (op) {
        case NETSNMP_CALLBACK_OP_RECEIVED_MESSAGE:
            if (!pdu)
                return 1;
            if (pdu->command == SNMP_MSG_REPORT) {
                r.status = StatusFromNetSnmpError(snmpv3_get_report_type(pdu));
                if (pdu->securityEngineID && pdu->securityEngineIDLen)
                    r.engineId.assign(reinterpret_cast<const char*>(pdu->securityEngineID),
                                      pdu->securityEngineIDLen);
            } else if (pdu->command == SNMP_MSG_RESPONSE) {
                if (pdu->version == SNMP_VERSION_3 && pdu->msgMaxSize > 0)
                    r.maxMessageSize = static_cast<size_t>(pdu->msgMaxSize);
                r.status = static_cast<int>(pdu->errstat);
                r.errorIndex = static_cast<int>(pdu->errindex);
                for (auto* v = pdu->variables; v; v = v->next_variable)
                    r.varbinds.push_back(fromNetSnmp(v));
            } else {
                r.status = statusInvalidPdu;
            }
            break;
        case NETSNMP_CALLBACK_OP_TIMED_OUT:
            r.status = statusTimeout;
            break;
        case NETSNMP_CALLBACK_OP_DISCONNECT:
            r.status = statusTransportFailed;
            break;
        default:  // a security error is followed by the report itself
            return 1;
    }
    engine.enqueue(ticket, std::move(r));
    return 1;
}

void SnmpEngine::enqueue(uint64_t ticket, EngineResponse&& response) {
    // A late answer to a cancelled exchange has nobody left to hear it.
    auto p = pending_.find(ticket);
    if (p == pending_.end())
        return;
    // An agent that no longer knows the engine it was found with has started anew: the next
    // exchange discovers it again.
    if (Session* s = p->second.session; s && response.status == statusUsmUnknownEngineId &&
                                        s->discovery == Session::Discovery::Done) {
        engineIds_.erase(s->agent);
        s->discovery = Session::Discovery::Needed;
    }
    if (restarted(ticket, p->second, response))
        return;
    // A poll that found no answer speaks for the polls held behind it: they end with it
    // rather than each waiting its own time-out in turn.
    if (Session* s = p->second.session;
        s && p->second.background && response.status == statusTimeout) {
        std::deque<Session::Waiting> held;
        held.swap(s->held);
        for (auto& w : held)
            fail(w.ticket, statusTimeout);
    }
    ready_.emplace_back(ticket, std::move(response));
}

// A v3 agent that restarted with a new engine ID reports unknownEngineID under its new ID,
// which net-snmp cannot read and drops, so the exchange times out. When such a report came
// meanwhile, the session discovers the engine again and an asynchronous exchange goes out once
// more; a synchronous one reports the time-out and the next exchange finds the agent.
bool SnmpEngine::restarted(uint64_t ticket, Outstanding& o, const EngineResponse& r) {
    Session* s = o.session;
    if (r.status != statusTimeout || !s || !o.target || s->retired ||
        s->discovery != Session::Discovery::Done || strayReports() == o.strayReports)
        return false;
    engineIds_.erase(s->agent);
    s->discovery = Session::Discovery::Needed;
    if (!o.completion || o.resent || !pump_)
        return false;
    o.resent = true;
    // Not from inside net-snmp's time-out handling: the probe is sent from the event loop.
    pump_->Post([this, ticket] {
        auto p = pending_.find(ticket);
        if (p == pending_.end())
            return;
        Outstanding& again = p->second;
        if (again.session->retired)
            fail(ticket, statusTimeout);
        else if (int status = submit(*again.session, *again.target, again.kind, again.vbs, ticket))
            fail(ticket, status);
        rearmTimer();
    });
    return true;
}

int SnmpEngine::sendAsync(const EngineTarget& t, PduKind kind,
                          const std::vector<NxSNMPVarBind>& vbs, EngineCompletion completion,
                          uint64_t& ticket) {
    ticket = 0;
    int status = statusSuccess;
    Session* session = sessionFor(t, status);
    if (!session)
        return status;
    const uint64_t id = nextTicket_++;
    Outstanding o{std::move(completion), session};
    if (t.version == version3) {
        o.target = std::make_shared<const EngineTarget>(t);
        o.kind = kind;
        o.vbs = vbs;
        o.strayReports = strayReports();
    }
    o.background = t.background;
    pending_[id] = std::move(o);
    if (t.background) {
        const bool polling = session->background && pending_.count(session->background);
        if (polling || foregroundBusy(*session)) {
            session->held.push_back({id, t, kind, vbs});
            ticket = id;
            return statusSuccess;
        }
        session->background = id;
    }
    status = submit(*session, t, kind, vbs, id);
    if (status != statusSuccess) {
        pending_.erase(id);
        return status;
    }
    ticket = id;
    watch(*session);
    rearmTimer();
    return statusSuccess;
}

bool SnmpEngine::foregroundBusy(const Session& s) const {
    return std::any_of(pending_.begin(), pending_.end(), [&](const auto& p) {
        return p.second.session == &s && p.second.completion && !p.second.background &&
               p.first != s.probeTicket;
    });
}

// After an answer: the next held background exchange goes out once the last one has been
// answered, behind what the answer's completion has sent (a dialog's next row goes first).
void SnmpEngine::releaseBackground() {
    bool sent = false;
    for (auto& s : sessions_) {
        if (s->background && !pending_.count(s->background))
            s->background = 0;
        while (!s->background && !s->held.empty()) {
            Session::Waiting w = std::move(s->held.front());
            s->held.pop_front();
            if (!pending_.count(w.ticket))
                continue;
            s->background = w.ticket;
            if (int status = submit(*s, w.target, w.kind, w.vbs, w.ticket)) {
                s->background = 0;
                fail(w.ticket, status);
            }
            sent = true;
        }
    }
    if (sent)
        rearmTimer();
}

// Sends an exchange, or lets it wait for the engine discovery of its v3 session.
int SnmpEngine::submit(Session& s, const EngineTarget& t, PduKind kind,
                       const std::vector<NxSNMPVarBind>& vbs, uint64_t ticket) {
    using Discovery = Session::Discovery;
    if (s.discovery == Discovery::Failed) {
        if (std::chrono::steady_clock::now() < s.retryAt) {
            fail(ticket, s.failure);
            return statusSuccess;
        }
        s.discovery = Discovery::Needed;
    }
    if (s.discovery == Discovery::Done)
        return sendPdu(s, t, kind, vbs, ticket);
    s.waiting.push_back({ticket, t, kind, vbs});
    if (s.discovery == Discovery::Needed)
        startDiscovery(s, t);
    return statusSuccess;
}

void SnmpEngine::startDiscovery(Session& s, const EngineTarget& t) {
    s.discovery = Session::Discovery::Pending;
    // The probe waits as long as the exchange that needs it.
    snmp_sess_session(s.sessp)->timeout = static_cast<long>(t.timeout) * 10000;
    s.period = std::chrono::milliseconds(10L * t.timeout * (t.retries + 1));
    const uint64_t id = nextTicket_++;
    Session* sp = &s;
    pending_[id] = Outstanding{[this, sp](EngineResponse& r) { discovered(*sp, r); }, sp};
    s.probeTicket = id;
    netsnmp_pdu* probe = probePdu();
    if (snmp_sess_async_send(s.sessp, probe, &SnmpEngine::onNetSnmp,
                             reinterpret_cast<void*>(static_cast<uintptr_t>(id))) == 0) {
        snmp_free_pdu(probe);
        pending_.erase(id);
        EngineResponse r;
        r.status = statusTransportFailed;
        discovered(s, r);
    }
}

// The probe's answer: a report names the agent's engine, which the session and its user's
// localised keys take; then the waiting exchanges go out. Anything else fails them.
void SnmpEngine::discovered(Session& s, const EngineResponse& r) {
    s.probeTicket = 0;
    std::vector<Session::Waiting> waiting;
    waiting.swap(s.waiting);
    if (!r.engineId.empty()) {
        useEngineId(s.sessp, r.engineId);
        engineIds_[s.agent] = r.engineId;
        s.discovery = Session::Discovery::Done;
        for (auto& w : waiting)
            if (pending_.count(w.ticket))
                if (int status = sendPdu(s, w.target, w.kind, w.vbs, w.ticket))
                    fail(w.ticket, status);
    } else {
        s.discovery = Session::Discovery::Failed;
        s.failure = r.status != statusSuccess ? r.status : statusUsmUnknownEngineId;
        s.retryAt = std::chrono::steady_clock::now() + s.period;
        for (auto& w : waiting)
            fail(w.ticket, s.failure);
    }
    rearmTimer();
}

// Ends an exchange with a status through its completion, on the event loop.
void SnmpEngine::fail(uint64_t ticket, int status) {
    if (!pending_.count(ticket))
        return;
    EngineResponse r;
    r.status = status;
    ready_.emplace_back(ticket, std::move(r));
    scheduleDispatch();
}

// Runs a completion that is ready, outside the dispatcher (a synchronous wait needs it).
bool SnmpEngine::runReady(uint64_t ticket) {
    auto it = std::find_if(ready_.begin(), ready_.end(),
                           [&](const auto& e) { return e.first == ticket; });
    if (it == ready_.end())
        return false;
    EngineResponse response = std::move(it->second);
    ready_.erase(it);
    auto p = pending_.find(ticket);
    if (p == pending_.end())
        return true;
    EngineCompletion completion = std::move(p->second.completion);
    pending_.erase(p);
    if (completion)
        completion(response);
    return true;
}

int SnmpEngine::sendSync(const EngineTarget& t, PduKind kind, const std::vector<NxSNMPVarBind>& vbs,
                         EngineResponse& response) {
    int status = statusSuccess;
    Session* session = sessionFor(t, status);
    if (!session)
        return status;
    using Discovery = Session::Discovery;
    if (session->discovery == Discovery::Failed &&
        std::chrono::steady_clock::now() >= session->retryAt)
        session->discovery = Discovery::Needed;
    if (session->discovery == Discovery::Needed)
        startDiscovery(*session, t);
    while (session->discovery == Discovery::Pending)
        if (!runReady(session->probeTicket))
            service(*session, false);
    if (session->discovery == Discovery::Failed) {
        response = EngineResponse{};
        response.status = session->failure;
        return statusSuccess;
    }

    const uint64_t ticket = nextTicket_++;
    pending_[ticket] = Outstanding{{}, session};
    status = sendPdu(*session, t, kind, vbs, ticket);
    if (status != statusSuccess) {
        pending_.erase(ticket);
        return status;
    }
    for (;;) {
        auto mine = std::find_if(ready_.begin(), ready_.end(),
                                 [&](const auto& e) { return e.first == ticket; });
        if (mine != ready_.end()) {
            response = std::move(mine->second);
            ready_.erase(mine);
            break;
        }
        service(*session, false);
    }
    pending_.erase(ticket);
    if (!ready_.empty())
        scheduleDispatch();
    rearmTimer();
    return statusSuccess;
}

// Waits for the session's socket or its next time-out (synchronous exchanges), or handles what
// the pump found readable.
void SnmpEngine::service(Session& s, bool readable) {
    netsnmp_large_fd_set fds;
    netsnmp_large_fd_set_init(&fds, FD_SETSIZE);
    int numfds = 0, block = 1;
    timeval tv{0, 0};
    snmp_sess_select_info2_flags(s.sessp, &numfds, &fds, &tv, &block, NETSNMP_SELECT_NOALARMS);
    if (readable) {
        snmp_sess_read2(s.sessp, &fds);
    } else {
        if (block)
            tv = {0, 100000};
        int n = netsnmp_large_fd_set_select(numfds, &fds, nullptr, nullptr, &tv);
        if (n > 0)
            snmp_sess_read2(s.sessp, &fds);
        else if (n == 0)
            snmp_sess_timeout(s.sessp);
    }
    netsnmp_large_fd_set_cleanup(&fds);
}

void SnmpEngine::watch(Session& s) {
    if (s.watched || s.fd < 0 || !pump_)
        return;
    s.watched = true;
    const int fd = s.fd;
    // No completion runs inside another: while one runs, reads only queue their results.
    pump_->Watch(fd, [this, fd] {
        auto it = std::find_if(sessions_.begin(), sessions_.end(),
                               [fd](const auto& p) { return p->fd == fd; });
        if (it == sessions_.end())
            return;
        service(**it, true);
        dispatch();
        rearmTimer();
    });
}

void SnmpEngine::dispatch() {
    if (dispatching_)
        return;
    dispatching_ = true;
    while (!ready_.empty()) {
        auto it = std::find_if(ready_.begin(), ready_.end(), [this](const auto& e) {
            auto p = pending_.find(e.first);
            return p == pending_.end() || p->second.completion;
        });
        if (it == ready_.end())
            break;  // only synchronous answers, taken by their waiters
        auto [ticket, response] = std::move(*it);
        ready_.erase(it);
        auto p = pending_.find(ticket);
        if (p == pending_.end())
            continue;
        EngineCompletion completion = std::move(p->second.completion);
        pending_.erase(p);
        try {
            completion(response);
        } catch (const std::exception& e) {
            std::fprintf(stderr, "SNMP completion failed: %s\n", e.what());
        }
        releaseBackground();
    }
    dispatching_ = false;
    closeRetiredSessions();
}

void SnmpEngine::scheduleDispatch() {
    if (pump_)
        pump_->Post([this] { dispatch(); });
}

void SnmpEngine::rearmTimer() {
    if (!pump_)
        return;
    long best = -1;
    for (auto& s : sessions_) {
        netsnmp_large_fd_set fds;
        netsnmp_large_fd_set_init(&fds, FD_SETSIZE);
        int numfds = 0, block = 1;
        timeval tv{0, 0};
        snmp_sess_select_info2_flags(s->sessp, &numfds, &fds, &tv, &block, NETSNMP_SELECT_NOALARMS);
        netsnmp_large_fd_set_cleanup(&fds);
        if (block)
            continue;
        long ms = tv.tv_sec * 1000 + (tv.tv_usec + 999) / 1000;
        if (best < 0 || ms < best)
            best = ms;
    }
    pump_->Arm(best, [this] { onTimer(); });
}

void SnmpEngine::onTimer() {
    for (auto& s : sessions_)
        snmp_sess_timeout(s->sessp);
    dispatch();
    rearmTimer();
}

uint64_t SnmpEngine::post(EngineCompletion completion) {
    const uint64_t id = nextTicket_++;
    pending_[id] = Outstanding{std::move(completion), nullptr};
    ready_.emplace_back(id, EngineResponse{});
    scheduleDispatch();
    return id;
}

void SnmpEngine::cancel(uint64_t ticket) {
    pending_.erase(ticket);
    for (auto& session : sessions_) {
        std::erase_if(session->waiting, [&](const auto& w) { return w.ticket == ticket; });
        std::erase_if(session->held, [&](const auto& w) { return w.ticket == ticket; });
    }
    ready_.erase(std::remove_if(ready_.begin(), ready_.end(),
                                [&](const auto& e) { return e.first == ticket; }),
                 ready_.end());
    // Held polls wait for an answer that may never come now (dispatch releases them otherwise).
    if (!dispatching_ && pump_)
        pump_->Post([this] { releaseBackground(); });
}

}  // namespace qsx::snmp
