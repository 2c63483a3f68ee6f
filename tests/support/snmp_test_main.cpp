// Test main for the SNMP library: a Qt application for the event pump, a private settings file
// and the library started with its boots counter in a scratch folder.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <cstdlib>

#include "library.h"
#include "snmpd_agent.h"

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    QCoreApplication app(argc, argv);
    qsxtest::TempDir dir;
    setenv("QSX_REGISTRY", dir.file("registry.ini").c_str(), 1);
    qsx::NxSNMPInitialize(dir.path());
    return RUN_ALL_TESTS();
}
