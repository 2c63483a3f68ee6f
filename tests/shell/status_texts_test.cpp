// The hidden status texts, read from the simulated switch.
#include <gtest/gtest.h>

#include <QLabel>
#include <QWidget>
#include <string>
#include <vector>

#include "shell/status_texts.h"
#include "tests/support/session_settings.h"
#include "tests/support/switchsim.h"

using namespace qsx::shell;

TEST(StatusTexts, ReadTheOptionTextsOfTheSwitchAndRaiseWhenTheReadFails) {
    qsxtest::SwitchSim sim;
    ASSERT_TRUE(sim.start(qsxtest::simImage("stack.img"))) << sim.output();
    qsxtest::UseLoopbackAgent(sim.port());
    QWidget window;
    std::vector<std::string> reports;
    StatusTexts texts(&window, &window,
                      [&](const std::string& line, bool) { reports.push_back(line); });
    // Text only gives the value kept from the last Refresh and reads nothing itself, so before any
    // Refresh it is empty.
    EXPECT_EQ(texts.Text(StatusText::RmonState), "");
    EXPECT_EQ(texts.Refresh(StatusText::RmonState), "enabled");
    EXPECT_EQ(texts.Refresh(StatusText::StpVersion), "rstp");
    EXPECT_EQ(texts.Refresh(StatusText::AuthenticationControl), "disabled");
    // Refresh also writes the value it read into a hidden label, found here by its object name
    // under the window.
    EXPECT_EQ(window.findChild<QLabel*>("ST_STPVersion")->text(), "rstp");
    EXPECT_TRUE(window.findChild<QLabel*>("ST_STPVersion")->isHidden());
    ASSERT_FALSE(reports.empty());
    // rfind with position 0 can only match at the start, so this checks that the last report
    // begins with the Ok prefix.
    EXPECT_EQ(reports.back().rfind("Get: (NxSNMP++) Ok!", 0), 0u) << reports.back();

    sim.stop();
    // With the agent stopped the read fails, and Refresh throws instead of returning an empty
    // text.
    EXPECT_THROW(texts.Refresh(StatusText::RmonState), std::exception);
    EXPECT_EQ(texts.Text(StatusText::RmonState), "enabled");  // the last value read stays
}
