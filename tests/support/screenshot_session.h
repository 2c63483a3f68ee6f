// The common start of the screenshot tools ("TOOL OUTPUT-FOLDER [1.25]"): the offscreen platform
// unless another is asked for, the application with fonts a quarter larger at 1.25 (as on a
// 120 dpi screen), the SNMP event pump, a settings file of its own, and the simulated stack on a
// free loopback port as the session's agent. The pictures are for looking at, not kept.
#pragma once

#include <QApplication>
#include <QDir>
#include <QFont>
#include <QWidget>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "generic/main_window_state.h"
#include "snmp/library.h"
#include "snmp/qt_event_pump.h"
#include "tests/support/session_settings.h"
#include "tests/support/snmpd_agent.h"
#include "tests/support/switchsim.h"

namespace qsxtest {

class ScreenshotSession {
public:
    // Ends the program with the usage, or when the simulated switch does not start.
    ScreenshotSession(int& argc, char** argv)
        : large_(prepare(argc, argv)), app_(argc, argv), folder_(argv[1]) {
        if (large_) {
            QFont font = QApplication::font();
            font.setPointSizeF(font.pointSizeF() * 1.25);
            QApplication::setFont(font);
        }
        setenv("QSX_REGISTRY", dir_.file("registry.ini").c_str(), 1);
        qsx::snmp::NxSNMPInitialize(dir_.path());
        qsx::generic::AppState().scale = large_ ? 1.25f : 1.0f;
        qsx::generic::AppState().largeFonts = large_;
        qsx::generic::AppState().deviceAddress = "127.0.0.1";
        if (!sim_.start(simImage("stack.img"))) {
            std::fprintf(stderr, "the simulated switch did not start: %s\n", sim_.output().c_str());
            std::exit(1);
        }
        UseLoopbackAgent(sim_.port());
    }

    // Saves the widget's picture as FOLDER/NAME-100.png (-125 at 1.25) and prints where.
    void Save(QWidget* widget, const QString& name) const {
        const QString file = QDir(folder_).filePath(name + (large_ ? "-125" : "-100") + ".png");
        if (!widget->grab().save(file))
            std::fprintf(stderr, "cannot write %s\n", qPrintable(file));
        else
            std::printf("%s (%dx%d)\n", qPrintable(file), widget->width(), widget->height());
    }

private:
    // Before the application exists: the arguments and the platform.
    static bool prepare(int argc, char** argv) {
        if (argc < 2) {
            std::fprintf(stderr, "usage: %s OUTPUT-FOLDER [1.25]\n", argv[0]);
            std::exit(2);
        }
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        return argc > 2 && std::string(argv[2]) == "1.25";
    }

    bool large_;
    QApplication app_;
    qsx::snmp::QtEventPump pump_;
    QString folder_;
    TempDir dir_;
    SwitchSim sim_;
};

}  // namespace qsxtest
