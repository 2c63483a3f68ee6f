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

class SwitchSim {
public:
    // Starts the simulator with the image and any further options; waits for "ready".
    bool start(const std::string& image, const Args& options = {});
    int stop() { return process_.stop(); }
    std::string output() const { return process_.output(); }
    int port() const { return port_; }
    std::string peer() const { return "127.0.0.1:" + std::to_string(port_); }

    // Runs snmpget, snmpwalk, snmpset ... with numeric OIDs, one second per try, one retry.
    CommandResult run(const std::string& tool, const Args& security, const Args& args,
                      const Args& toolOptions = {"-t", "1", "-r", "1"}) const;

private:
    ChildProcess process_;
    int port_ = 0;
};

}  // namespace qsxtest
