// Test main for the SNMP library and the layers above it: a Qt application for the event pump
// (a QApplication, offscreen unless a platform is chosen, for widget tests), a private settings
// file, and the library started with its boots counter (and a tool's change journal) in a
// scratch folder.
#include <gtest/gtest.h>

#include <cstdlib>

#ifdef QSX_WIDGET_TESTS
#include <QApplication>
using TestApplication = QApplication;
#else
#include <QCoreApplication>
using TestApplication = QCoreApplication;
#endif

#include "snmp/library.h"
#include "snmp/qt_event_pump.h"
#include "tests/support/snmpd_agent.h"

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    TestApplication app(argc, argv);
    qsx::snmp::QtEventPump pump;
    qsxtest::TempDir dir;
    setenv("QSX_REGISTRY", dir.file("registry.ini").c_str(), 1);
    // The change journal of any tool a test starts stays in the scratch folder too.
    setenv("XDG_STATE_HOME", dir.path().c_str(), 1);
    qsx::snmp::NxSNMPInitialize(dir.path());
    return RUN_ALL_TESTS();
}
