# Precompiled headers: the standard and Qt Widgets headers nearly every source of the window
# libraries includes (and GoogleTest for the tests) are parsed once per target instead of once
# per source. Only headers from outside the repository: a change of ours never rebuilds them.
option(QSX_PCH "Precompile the Qt, standard and GoogleTest headers" ON)

set(QSX_PCH_STD <algorithm> <array> <cstdint> <functional> <map> <memory> <set> <string> <vector>)
set(QSX_PCH_QT
    <QAction> <QApplication> <QCheckBox> <QComboBox> <QDialog> <QElapsedTimer> <QHeaderView>
    <QLabel> <QLineEdit> <QMenu> <QPlainTextEdit> <QPointer> <QPushButton> <QStatusBar>
    <QString> <QTabWidget> <QTimer> <QTreeView> <QVBoxLayout> <QWidget>)

# A window library (or program) whose sources include Qt Widgets.
function(qsx_precompile target)
    if(QSX_PCH)
        target_precompile_headers(${target} PRIVATE ${QSX_PCH_STD} ${QSX_PCH_QT})
    endif()
endfunction()

# The tests share one precompiled header, made once by a target of its own.
function(qsx_precompile_test target)
    if(NOT QSX_PCH)
        return()
    endif()
    if(NOT TARGET qsx_test_pch)
        # QtTest is left out: it defines the test's own folder, which differs per target.
        file(WRITE ${PROJECT_BINARY_DIR}/qsx_test_pch.cpp "// The tests' precompiled header.\n")
        add_library(qsx_test_pch OBJECT ${PROJECT_BINARY_DIR}/qsx_test_pch.cpp)
        set_target_properties(qsx_test_pch PROPERTIES AUTOMOC OFF)
        target_link_libraries(qsx_test_pch PRIVATE Qt6::Widgets GTest::gtest GTest::gmock)
        target_precompile_headers(qsx_test_pch PRIVATE ${QSX_PCH_STD} ${QSX_PCH_QT}
                                  <gtest/gtest.h> <gmock/gmock.h>)
    endif()
    target_precompile_headers(${target} REUSE_FROM qsx_test_pch)
endfunction()
