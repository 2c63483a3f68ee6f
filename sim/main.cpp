// qsx-switchsim: a simulated switch stack that serves a device image over SNMP.
#include <csignal>
#include <cstdio>
#include <filesystem>

#include "platform/program_start.h"
#include "sim/agent.h"
#include "sim/followers.h"
#include "sim/image_search.h"
#include "sim/live.h"
#include "sim/snmp_group.h"

namespace {

// Set by SIGINT or SIGTERM and handed to agent.run as the flag that ends its loop.
volatile std::sig_atomic_t stopRequested = 0;
// Counts SIGUSR1 signals; the loop below keeps its own count of steps done, so every signal since
// its last pass still gives one step.
volatile std::sig_atomic_t counterSteps = 0;
// Counts SIGUSR2 signals; several that arrive between two passes of the loop give a single dump.
volatile std::sig_atomic_t dumpsAsked = 0;

void requestStop(int) {
    stopRequested = 1;
}

void requestCounterStep(int) {
    counterSteps = counterSteps + 1;
}

void requestDump(int) {
    dumpsAsked = dumpsAsked + 1;
}

// Without SA_RESTART, so the agent's select() returns at once.
void catchSignals() {
    struct sigaction action = {};
    action.sa_handler = requestStop;
    sigemptyset(&action.sa_mask);
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGTERM, &action, nullptr);
    // The SIGUSR1 and SIGUSR2 actions copy this one, keeping its empty mask and zero flags.
    struct sigaction step = action;
    step.sa_handler = requestCounterStep;
    sigaction(SIGUSR1, &step, nullptr);
    struct sigaction dump = action;
    dump.sa_handler = requestDump;
    sigaction(SIGUSR2, &dump, nullptr);
}

}  // namespace

int main(int argc, char** argv) {
    using namespace qsxsim;
    Options options;
    try {
        options = parseOptions(std::vector<std::string>(argv + 1, argv + argc));
    } catch (const OptionError& e) {
        std::fprintf(stderr, "qsx-switchsim: %s\n%s", e.what(), kUsage);
        // Bad options exit with 2 and the usage text; failures after parsing exit with 1.
        return 2;
    }
    if (options.help) {
        std::fputs(kUsage, stdout);
        return 0;
    }
    if (options.version) {
        std::puts("qsx-switchsim " QSX_VERSION);
        return 0;
    }
    try {
        Image image = loadImage(findImage(options.imagePath, qsx::platform::ExecutableFolder()),
                                options.models);
        // The group is added to the image before the store moves it in.
        addSnmpGroup(image);
        MibStore store(std::move(image));
        // Grown before rebase(), so the extra rows become part of the baseline and are never saved
        // as state.
        if (options.misbehaves(Misbehaviour::HugeTable))
            store.growHugeTable();
        // Objects that follow others (the current VLANs) start as the image's others say.
        store.apply(followUp(store, 0));
        // The followed values and any grown rows become the baseline, so changesSinceImage()
        // leaves them out.
        store.rebase();
        // Applied after rebase(), so the restored instances stay touched and are written again
        // with the next saved state.
        if (!options.statePath.empty() && std::filesystem::exists(options.statePath)) {
            std::vector<Change> changes;
            for (auto& [name, value] : loadState(options.statePath))
                changes.push_back({name, value});
            store.apply(changes);
            // Followers run again, because restored values may change what they should show.
            store.apply(followUp(store, 0));
        }
        // Signals are caught only once loading has succeeded.
        catchSignals();
        Agent agent(store, options);
        agent.start();
        LiveBehaviour live(store, options.linkDropPercent / 100, options.manualCounters,
                           options.ledZeroOctets);
        live.schedule();
        // Flushed so that a program reading stdout through a pipe sees "ready" as soon as the
        // agent is serving.
        std::printf("ready\n");
        std::fflush(stdout);
        // Each SIGUSR1 is one exact step of the manual counters.
        std::sig_atomic_t stepsDone = 0;
        std::sig_atomic_t dumpsDone = 0;
        // Runs inside the agent's loop, outside the signal handlers, so the counters and dumps
        // never change during a request.
        agent.run(stopRequested, [&] {
            for (; stepsDone != counterSteps; ++stepsDone)
                live.stepCounters();
            if (dumpsDone != dumpsAsked) {
                dumpsDone = dumpsAsked;
                agent.dumpState();
            }
        });
        // One last dump after the loop stops.
        agent.dumpState();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "qsx-switchsim: %s\n", e.what());
        return 1;
    }
    return 0;
}
