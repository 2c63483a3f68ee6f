// Test main of the shell: the module's own application object (offscreen, on a desk screen of
// 1280 x 1024, unless another platform is chosen), a private settings file, and the SNMP library
// started with its boots counter in a scratch folder.
#include <gtest/gtest.h>

#include <cstdlib>

#include "shell/module_application.h"
#include "snmp/library.h"
#include "tests/support/snmpd_agent.h"

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    // The main window keeps within its screen: the plugin's own 800 x 600 would cut it.
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    if (platform.isEmpty() || platform == "offscreen")
        qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" QSX_DESK_SCREEN);
    qsx::shell::ModuleApplication app(argc, argv);
    qsxtest::TempDir dir;
    setenv("QSX_REGISTRY", dir.file("registry.ini").c_str(), 1);
    qsx::snmp::NxSNMPInitialize(dir.path());
    return RUN_ALL_TESTS();
}
