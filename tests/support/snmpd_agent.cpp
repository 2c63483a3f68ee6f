/*
 * Starts a real net-snmp snmpd for tests. TempDir provides a scratch folder that deletes itself.
 * SnmpdAgent::start writes an snmpd.conf with the communities and USM users, and run() starts
 * snmpd through ChildProcess on a free loopback port, then waits until it answers. restart()
 * reruns it on the same port and state folder, and stop() ends it and removes the folder.
 */
#include "tests/support/snmpd_agent.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace qsxtest {

// mkdtemp fills in the XXXXXX in place. On failure path_ stays empty, and the destructor removes
// nothing.
TempDir::TempDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "qsxtest.XXXXXX").string();
    if (mkdtemp(pattern.data()))
        path_ = pattern;
}

TempDir::~TempDir() {
    std::error_code ec;
    if (!path_.empty())
        std::filesystem::remove_all(path_, ec);
}

void writeFile(const std::string& path, const std::string& content) {
    std::ofstream(path, std::ios::binary) << content;
}

// A missing file gives an empty string.
std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Three users: one with authentication and privacy, one with authentication only, and one with
// neither.
std::vector<SnmpdUser> SnmpdAgent::defaultUsers() {
    return {{"md5des", "MD5", "md5authpass", "DES", "desprivpass"},
            {"shaonly", "SHA", "shaauthpass", "", ""},
            {"noauth", "", "", "", ""}};
}

SnmpdAgent::~SnmpdAgent() {
    stop();
}

bool SnmpdAgent::start(const std::vector<std::string>& extraConfig,
                       const std::vector<SnmpdUser>& users) {
    std::string pattern = (std::filesystem::temp_directory_path() / "qsxsnmpd.XXXXXX").string();
    if (!mkdtemp(pattern.data()))
        return false;
    dir_ = pattern;
    std::ostringstream conf;
    conf << "rocommunity " << kReadCommunity << " 127.0.0.1\n"
         << "rwcommunity " << kWriteCommunity << " 127.0.0.1\n"
         << "sysLocation lab\nsysName qsxtest\ndontLogTCPWrappersConnects yes\n";
    for (const auto& u : users) {
        conf << "createUser " << u.name;
        if (!u.authProtocol.empty())
            conf << " " << u.authProtocol << " \"" << u.authPass << "\"";
        if (!u.privProtocol.empty())
            conf << " " << u.privProtocol << " \"" << u.privPass << "\"";
        // The level follows from the protocols given. For example, shaonly has SHA and no privacy
        // protocol, so it gets "auth".
        const char* level = u.authProtocol.empty()   ? "noauth"
                            : u.privProtocol.empty() ? "auth"
                                                     : "priv";
        conf << "\nrwuser " << u.name << " " << level << "\n";
    }
    for (const auto& line : extraConfig)
        conf << line << "\n";
    writeFile(dir_ + "/snmpd.conf", conf.str());

    // The state snmpd keeps (its engine ID and boots) lives apart from the configuration, which
    // it would otherwise overwrite when it stops.
    std::filesystem::create_directory(dir_ + "/state");
    // A few tries: the free port may be taken between the look-up and snmpd's bind.
    for (int attempt = 0; attempt < 3; ++attempt) {
        // Each attempt takes a fresh port.
        port_ = freeUdpPort();
        if (run())
            return true;
    }
    return false;
}

bool SnmpdAgent::run() {
    // -C reads no file but those named: the state of an earlier run is named when there is one.
    std::string config = dir_ + "/snmpd.conf";
    if (std::filesystem::exists(dir_ + "/state/snmpd.conf"))
        config += "," + dir_ + "/state/snmpd.conf";
    // env starts snmpd with SNMP_PERSISTENT_DIR set; -f keeps snmpd in the foreground so
    // ChildProcess can wait for and stop it, and -Lo sends its log to the ChildProcess output
    // file.
    std::vector<std::string> argv = {"env",
                                     "SNMP_PERSISTENT_DIR=" + dir_ + "/state",
                                     "MIBS=",
                                     "/usr/sbin/snmpd",
                                     "-f",
                                     "-Lo",
                                     "-C",
                                     "-c",
                                     config,
                                     "-p",
                                     dir_ + "/snmpd.pid",
                                     "udp:127.0.0.1:" + std::to_string(port_)};
    if (!process_.start(argv))
        return false;
    if (waitForAgent(port_, kReadCommunity))
        return true;
    // The failed process is stopped before the next port is tried.
    process_.stop();
    return false;
}

bool SnmpdAgent::restart() {
    // Keeps port_ and dir_, so the new run reads the state file the previous run left.
    process_.stop();
    return run();
}

void SnmpdAgent::stop() {
    process_.stop();
    std::error_code ec;
    if (!dir_.empty())
        std::filesystem::remove_all(dir_, ec);
    // Clearing dir_ means the destructor's stop() does not try to remove the folder again.
    dir_.clear();
}

}  // namespace qsxtest
