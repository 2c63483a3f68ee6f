// On a screen of 120 dots per inch, with the toolkit's own scaling off, the module takes the
// large-fonts scale and multiplies its designed sizes by it.
#include <gtest/gtest.h>

#include <QLabel>
#include <QProgressBar>
#include <QScreen>
#include <QStatusBar>

#include "generic/main_window_state.h"
#include "shell/main_form.h"
#include "shell/module_application.h"
#include "shell/progress_forms.h"
#include "shell/waiting_form.h"
#include "snmp/library.h"
#include "tests/support/snmpd_agent.h"

using namespace qsx::snmp;
using namespace qsx::generic;
using namespace qsx::shell;

TEST(LargeFonts, DesignedSizesGrowByAQuarter) {
    ASSERT_EQ(QGuiApplication::primaryScreen()->logicalDotsPerInch(), 120);
    auto* form = new TMainForm({});
    EXPECT_TRUE(AppState().largeFonts);
    EXPECT_EQ(AppState().scale, 1.25f);
    EXPECT_EQ(form->StatusBar->height(), 25);
    EXPECT_EQ(form->ClientSize(), QSize(800, 163 + 25));  // the width is set, not designed

    TWaitingForm waiting(nullptr, [] {});
    EXPECT_EQ(waiting.size(), QSize(495, 30));
    TProgressForm2 progress(nullptr);
    EXPECT_EQ(progress.size(), QSize(447, 82));
    EXPECT_EQ(progress.ProgressBar->geometry(), QRect(20, 40, 411, 20));
    EXPECT_EQ(progress.LB_Prompt->pos(), QPoint(20, 8));
    delete form;
}

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" QSX_LARGE_SCREEN);
    qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
    ModuleApplication app(argc, argv);
    qsxtest::TempDir dir;
    setenv("QSX_REGISTRY", dir.file("registry.ini").c_str(), 1);
    NxSNMPInitialize(dir.path());
    return RUN_ALL_TESTS();
}
