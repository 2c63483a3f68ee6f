// Command-line options of qsx-switchsim.
#pragma once

#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "sim/models.h"
#include "sim/users.h"

namespace qsxsim {

enum class Misbehaviour {
    NonIncreasingOid,
    WrapToFirstRow,
    WrongType,
    ShortOctets,
    HugeTable,
    RefuseBulk,
    IgnoreSet,  // every SET answered noError, nothing changed
};

struct Options {
    std::string address;  // IPv4 address to listen on
    int port = 0;
    std::string imagePath;
    std::string statePath;
    std::string recordSetsPath;
    std::string stateDumpPath;         // every instance's value, at exit and on SIGUSR2
    std::vector<const Model*> models;  // empty: the units of the image
    double linkDropPercent = 0.5;      // the chance per second that a linked port goes down
    std::string readCommunity = "ravelo";
    std::string writeCommunity = "tembord";
    std::vector<UsmUser> users;  // empty: the default users
    int delayMs = 0;
    int dropPercent = 0;
    int bulkLimit = 0;        // varbinds a GETBULK may ask for before it is answered tooBig; 0: any
    std::set<long> dropAt;    // numbers of incoming messages (from 1) that are never answered
    std::set<long> dropSets;  // numbers of SET requests (from 1, retries too) never answered
    bool manualCounters = false;  // live counters grow only on SIGUSR1
    bool ledZeroOctets = false;   // a dark port's LED colour octet is 0, not 0x04
    std::set<Misbehaviour> misbehaviours;
    std::vector<std::string> ignoredSetSubtrees;  // dotted OIDs whose SETs change nothing
    bool help = false;
    bool version = false;

    bool misbehaves(Misbehaviour m) const { return misbehaviours.count(m) != 0; }
};

struct OptionError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Throws OptionError with a message for the user.
Options parseOptions(const std::vector<std::string>& args);

extern const char* const kUsage;

}  // namespace qsxsim
