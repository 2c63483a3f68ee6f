// net-snmp's snmpd started on a free loopback port with a generated configuration.
#pragma once

#include <string>
#include <vector>

#include "tests/support/child_process.h"

namespace qsxtest {

struct SnmpdUser {
    std::string name;
    std::string authProtocol;  // "MD5", "SHA" or empty for noAuthNoPriv
    std::string authPass;
    std::string privProtocol;  // snmpd's createUser name ("DES", "AES192C", ...) or empty
    std::string privPass;
};

class SnmpdAgent {
public:
    static constexpr const char* kReadCommunity = "rdpublic";
    static constexpr const char* kWriteCommunity = "wrprivate";

    // The default users: "md5des" (MD5 + DES), "shaonly" (SHA, no privacy), "noauth".
    static std::vector<SnmpdUser> defaultUsers();

    SnmpdAgent() = default;
    ~SnmpdAgent();

    // Starts snmpd with the communities, the users and any extra configuration lines.
    bool start(const std::vector<std::string>& extraConfig = {},
               const std::vector<SnmpdUser>& users = defaultUsers());
    void stop();
    // Stops snmpd and starts it again on the same port with the same engine ID, one boot later.
    bool restart();

    int port() const { return port_; }
    std::string peer() const { return "127.0.0.1:" + std::to_string(port_); }
    const std::string& directory() const { return dir_; }
    std::string output() const { return process_.output(); }  // snmpd's log

private:
    bool run();

    ChildProcess process_;
    int port_ = 0;
    std::string dir_;
};

// A scratch folder removed with the object.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::string& path() const { return path_; }
    std::string file(const std::string& name) const { return path_ + "/" + name; }

private:
    std::string path_;
};

void writeFile(const std::string& path, const std::string& content);
std::string readFile(const std::string& path);

}  // namespace qsxtest
