// SPDX-FileCopyrightText: 2026 The ORVA developers
// SPDX-License-Identifier: MIT

// Runs the window tests with real widgets, headless unless a platform is chosen.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <QApplication>

#include "window/qt/QtDienste.h"
#ifdef ORVA_LSAN_UNTERDRUECKUNG
// Also for the test list read at build time, which runs without the tests' environment.
extern "C" const char* __lsan_default_options() { return "suppressions=" ORVA_LSAN_UNTERDRUECKUNG; }
#endif

int main(int argc, char** argv) {
    // Set before the application exists: test discovery at build time runs without the test's environment.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    if (!qEnvironmentVariableIsSet("XDG_RUNTIME_DIR")) {
        char ordner[] = "/tmp/orva-qt-tests-XXXXXX";
        if (mkdtemp(ordner)) qputenv("XDG_RUNTIME_DIR", ordner);
    }
    QApplication anwendung(argc, argv);
    orva::ladeDeutscheQtTexte(anwendung);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
