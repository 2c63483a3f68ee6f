/*
 * Starts qsx-switchsim on a loopback UDP port and waits until it prints "ready", keeping the port
 * and options so a restart comes back at the same address. It also points net-snmp's command-line
 * tools at that address, and it parses the tab-separated file of SETs the simulator records. start
 * picks the port and builds the option list, and the private run launches the process from the
 * current port_ and args_. restart reuses both, so it only works after a successful start.
 */
#include "tests/support/switchsim.h"

#include <fstream>
#include <sstream>

namespace qsxtest {

std::string simImage(const std::string& name) {
    return std::string(QSX_SIM_IMAGES) + "/" + name;
}

// Reads a missing or unreadable file as no sets, because getline fails at once. An empty line
// still yields an empty set, so line k always maps to sets[k].
std::vector<RecordedSet> recordedSets(const std::string& path) {
    std::vector<RecordedSet> sets;
    std::ifstream in(path);
    for (std::string line; std::getline(in, line);) {
        std::vector<std::string> fields;
        std::istringstream split(line);
        for (std::string field; std::getline(split, field, '\t');)
            fields.push_back(field);
        // getline returns no empty token after a final tab. For example, "1.3.6\tNULL\t" splits
        // into two fields, and this adds the third so the varbind is kept.
        if (!line.empty() && line.back() == '\t')
            fields.emplace_back();  // the empty value of a last NULL
        RecordedSet set;
        // Takes fields three at a time, so a line of 7 fields gives two varbinds and the seventh
        // field is dropped.
        for (size_t i = 0; i + 2 < fields.size(); i += 3)
            set.push_back({fields[i], fields[i + 1], fields[i + 2]});
        sets.push_back(set);
    }
    return sets;
}

bool SwitchSim::start(const std::string& image, const Args& options) {
    // A few tries: the free port may be taken between the look-up and the bind.
    args_ = {"--image", image};
    args_.insert(args_.end(), options.begin(), options.end());
    // Each try looks up a new port. After three failed launches start gives up, leaving port_ at
    // the last port tried.
    for (int attempt = 0; attempt < 3; ++attempt) {
        port_ = freeUdpPort();
        if (run())
            return true;
    }
    return false;
}

bool SwitchSim::run() {
    // The simulator listens on the exact address that peer() reports to tools and tests.
    Args argv = {QSX_SWITCHSIM, "--listen", peer()};
    argv.insert(argv.end(), args_.begin(), args_.end());
    if (!process_.start(argv))
        return false;
    if (process_.waitForOutput("ready"))
        return true;
    // A process that started but never printed "ready" is stopped, so a retry does not leave it
    // running on the old port.
    process_.stop();
    return false;
}

bool SwitchSim::restart(const Args& moreOptions) {
    process_.stop();
    // Options accumulate: each restart keeps the options of every earlier start and restart.
    args_.insert(args_.end(), moreOptions.begin(), moreOptions.end());
    // No port retry here. If the old port was taken in the meantime, restart returns false.
    return run();
}

CommandResult SwitchSim::run(const std::string& tool, const Args& security, const Args& args,
                             const Args& toolOptions) const {
    // -On makes the tools print numeric OIDs, so output can be compared with the numeric OIDs the
    // tests use.
    Args argv = {tool, "-On"};
    argv.insert(argv.end(), security.begin(), security.end());
    argv.insert(argv.end(), toolOptions.begin(), toolOptions.end());
    // Options go before the agent address and the OIDs after it, the order net-snmp's tools parse
    // them in.
    argv.push_back(peer());
    argv.insert(argv.end(), args.begin(), args.end());
    return runCommand(argv, std::chrono::seconds(60));
}

}  // namespace qsxtest
