// qsx-switchsim started on a free loopback port, and net-snmp's tools pointed at it.
#pragma once

#include <string>
#include <vector>

#include "tests/support/child_process.h"

namespace qsxtest {

using Args = std::vector<std::string>;

std::string simImage(const std::string& name);  // a shipped image by file name

// Security arguments of net-snmp's tools.
inline const Args kV1Read = {"-v1", "-c", "ravelo"};
inline const Args kV2cRead = {"-v2c", "-c", "ravelo"};
inline const Args kV2cWrite = {"-v2c", "-c", "tembord"};
inline const Args kV3AuthPriv = {"-v3", "-u",  "md5des",     "-l",          "authPriv",
                                 "-a",  "MD5", "-A",         "md5authpass", "-x",
                                 "DES", "-X",  "desprivpass"};

// The SETs that qsx-switchsim --record-sets wrote to the file, one a line: each varbind as
// its OID, type word and value (octet strings in hex), in the order the PDU held them.
struct RecordedVarbind {
    std::string oid, type, value;
    bool operator==(const RecordedVarbind&) const = default;
};
using RecordedSet = std::vector<RecordedVarbind>;
std::vector<RecordedSet> recordedSets(const std::string& path);

class SwitchSim {
public:
    // Starts the simulator with the image and any further options; waits for "ready".
    bool start(const std::string& image, const Args& options = {});
    int stop() { return process_.stop(); }
    // Stops the simulator and starts it again on the same port with the same options and any
    // further ones: a switch that restarted, with a new engine ID.
    bool restart(const Args& moreOptions = {});
    std::string output() const { return process_.output(); }
    int port() const { return port_; }
    pid_t pid() const { return process_.pid(); }
    std::string peer() const { return "127.0.0.1:" + std::to_string(port_); }

    // Runs snmpget, snmpwalk, snmpset ... with numeric OIDs, one second per try, one retry.
    CommandResult run(const std::string& tool, const Args& security, const Args& args,
                      const Args& toolOptions = {"-t", "1", "-r", "1"}) const;

private:
    bool run();

    ChildProcess process_;
    int port_ = 0;
    Args args_;
};

}  // namespace qsxtest
