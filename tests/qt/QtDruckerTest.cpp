// The real printer service with no printer at all, with and without a CUPS library to load.
#include <gtest/gtest.h>

#include <QTemporaryDir>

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

}  // namespace
