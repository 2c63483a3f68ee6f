// What the dialog tests share: the simulated stack on loopback with its SETs recorded, the
// main window's state of that stack, recording prompts, and waits that run the event loop
// until an asynchronous exchange has ended.
#pragma once

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "generic/main_window_state.h"
#include "tests/sim/tool_values.h"
#include "tests/support/recording_prompts.h"
#include "tests/support/session_settings.h"
#include "tests/support/snmpd_agent.h"
#include "tests/support/switchsim.h"

namespace qsxtest {

// Runs the event loop until the condition holds (true) or the time is up (false).
inline bool waitUntil(const std::function<bool()>& done, int ms = 10000) {
    QElapsedTimer clock;
    clock.start();
    while (!done()) {
        if (clock.elapsed() > ms)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    return true;
}

class DialogTest : public ::testing::Test {
protected:
    // The stack of the shipped image: units 1, 2 and 4, unit 3 an empty slot.
    void startSim(const Args& options = {}) {
        Args all = {"--record-sets", records()};
        all.insert(all.end(), options.begin(), options.end());
        ASSERT_TRUE(sim.start(simImage("stack.img"), all)) << sim.output();
        UseLoopbackAgent(sim.port());
    }
    void SetUp() override {
        saved_ = qsx::generic::AppState();
        auto& state = qsx::generic::AppState();
        state.deviceAddress = "127.0.0.1";
        state.stackingText = "enabled";
        state.units = {{1, "QSX-5020"}, {2, "QSX-5040"}, {3, "NOT_EXIST"}, {4, "QSX-4020W"}};
        state.scale = 1.0f;
        state.largeFonts = false;
    }
    void TearDown() override {
        qsx::generic::AppState() = saved_;
        sim.stop();
    }

    // What net-snmp's tools read back from the switch, and a write of theirs.
    std::map<std::string, std::string> get(const Args& oids) const {
        return valuesOf(sim.run("snmpget", kV2cRead, oids).out);
    }
    void snmpset(const Args& varbinds) const {
        ASSERT_EQ(sim.run("snmpset", kV2cWrite, varbinds).exitCode, 0);
    }

    std::string records() const { return dir.file("sets"); }
    std::vector<RecordedSet> sets() const { return recordedSets(records()); }
    // The messages the user was shown, in order.
    std::vector<std::string> shownTexts() const {
        std::vector<std::string> texts;
        for (const auto& s : prompts.shown)
            texts.push_back(s.text);
        return texts;
    }

    TempDir dir;
    SwitchSim sim;
    RecordingPrompts prompts;

private:
    qsx::generic::MainWindowState saved_;
};

}  // namespace qsxtest
