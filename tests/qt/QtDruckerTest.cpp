// The real printer service with no printer at all, with and without a CUPS library to load, also as the program
// loads it, and a printer library that cannot be loaded.
#include <gtest/gtest.h>

#include <QFileInfo>
#include <QTemporaryDir>

#include "window/qt/Druckmodul.h"
#include "window/qt/QtDrucker.h"

namespace {

TEST(QtDrucker, OhneDruckerScheitertJederSchritt) {
    // A scheduler that is not there, and none chosen by the environment.
    QTemporaryDir ordner;
    qputenv("CUPS_SERVER", ordner.filePath("kein-cups").toUtf8());
    qunsetenv("PRINTER");
    qunsetenv("LPDEST");
    for (const char* bibliothek : {"cups", "orva-kein-cups"}) {
        SCOPED_TRACE(bibliothek);
        orva::QtDrucker drucker{QString::fromUtf8(bibliothek)};
        EXPECT_FALSE(drucker.Schriftgroesse(12));
        EXPECT_FALSE(drucker.Zeile("x"));
        EXPECT_FALSE(drucker.Abbrechen());
        EXPECT_FALSE(drucker.Dokumentende());
    }
}

TEST(Druckmodul, GeladenOderNichtScheitertOhneDruckerJederSchritt) {
    QTemporaryDir ordner;
    qputenv("CUPS_SERVER", ordner.filePath("kein-cups").toUtf8());
    qunsetenv("PRINTER");
    qunsetenv("LPDEST");
    for (const QString& datei : {QStringLiteral(ORVA_DRUCKMODUL), ordner.filePath("liborva-fehlt.so")}) {
        SCOPED_TRACE(datei.toStdString());
        orva::Druckmodul drucker(datei);
        EXPECT_FALSE(drucker.Schriftgroesse(12));
        EXPECT_FALSE(drucker.Zeile("x"));
        EXPECT_FALSE(drucker.Abbrechen());
        EXPECT_FALSE(drucker.Dokumentende());
    }
}

TEST(Druckmodul, LiegtWoDasProgrammSieSucht) {
    const QFileInfo gesucht(orva::Druckmodul::Standarddatei(QStringLiteral(ORVA_PROGRAMMORDNER)));
    ASSERT_TRUE(gesucht.isFile()) << gesucht.filePath().toStdString();
    EXPECT_EQ(gesucht.canonicalFilePath(), QFileInfo(QStringLiteral(ORVA_DRUCKMODUL)).canonicalFilePath());
}

}  // namespace
