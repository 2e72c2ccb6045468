// SPDX-FileCopyrightText: 2026 The ORVA developers
// SPDX-License-Identifier: MIT

// The real printer service with no printer at all, with and without a CUPS library to load, also as the program
// loads it, and a printer library that cannot be loaded.
#include <gtest/gtest.h>

#include <QFileInfo>
#include <QTemporaryDir>
#include <functional>
#include <memory>
#include <utility>

#include "window/qt/Druckmodul.h"
#include "window/qt/QtDrucker.h"

namespace {

TEST(QtDrucker, OhneDruckerScheitertJederSchritt) {
    // A scheduler that is not there, and none chosen by the environment.
    QTemporaryDir ordner;
    qputenv("CUPS_SERVER", ordner.filePath("kein-cups").toUtf8());
    qunsetenv("PRINTER");
    qunsetenv("LPDEST");
    const std::pair<const char*, std::function<std::unique_ptr<orva::Drucker>()>> drucker[] = {
        {"with libcups", [] { return std::make_unique<orva::QtDrucker>(QStringLiteral("cups")); }},
        {"without libcups", [] { return std::make_unique<orva::QtDrucker>(QStringLiteral("orva-kein-cups")); }},
        {"loaded as the program loads it",
         [] { return std::make_unique<orva::Druckmodul>(QStringLiteral(ORVA_DRUCKMODUL)); }},
        {"library not there",
         [&ordner] { return std::make_unique<orva::Druckmodul>(ordner.filePath("liborva-fehlt.so")); }},
    };
    for (const auto& [wie, neu] : drucker) {
        SCOPED_TRACE(wie);
        const std::unique_ptr<orva::Drucker> d = neu();
        EXPECT_FALSE(d->Schriftgroesse(12));
        EXPECT_FALSE(d->Zeile("x"));
        EXPECT_FALSE(d->Abbrechen());
        EXPECT_FALSE(d->Dokumentende());
    }
}

TEST(Druckmodul, LiegtWoDasProgrammSieSucht) {
    const QFileInfo gesucht(orva::Druckmodul::Standarddatei(QStringLiteral(ORVA_PROGRAMMORDNER)));
    ASSERT_TRUE(gesucht.isFile()) << gesucht.filePath().toStdString();
    EXPECT_EQ(gesucht.canonicalFilePath(), QFileInfo(QStringLiteral(ORVA_DRUCKMODUL)).canonicalFilePath());
}

}  // namespace
