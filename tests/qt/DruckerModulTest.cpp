// The printer service that loads its module at the first printer operation.
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "window/qt/NachgeladenerDrucker.h"

namespace {

TEST(NachgeladenerDrucker, LaedtDasModulErstBeimErstenAuftrag) {
    // A scheduler that is not there: no printer at all.
    QTemporaryDir ordner;
    qputenv("CUPS_SERVER", ordner.filePath("kein-cups").toUtf8());
    qunsetenv("PRINTER");
    qunsetenv("LPDEST");
    orva::NachgeladenerDrucker drucker({ordner.path(), ORVA_DRUCKERMODUL});
    EXPECT_FALSE(drucker.Geladen());
    EXPECT_FALSE(drucker.Schriftgroesse(12));
    EXPECT_TRUE(drucker.Geladen());
    EXPECT_FALSE(drucker.Zeile("x"));
    EXPECT_FALSE(drucker.Abbrechen());
    EXPECT_FALSE(drucker.Dokumentende());
}

TEST(NachgeladenerDrucker, OhneModulScheitertJederSchritt) {
    QTemporaryDir leer;
    orva::NachgeladenerDrucker drucker({leer.path()});
    EXPECT_FALSE(drucker.Schriftgroesse(12));
    EXPECT_FALSE(drucker.Zeile("x"));
    EXPECT_FALSE(drucker.Dokumentende());
    EXPECT_FALSE(drucker.Abbrechen());
    EXPECT_FALSE(drucker.Geladen());
}

}  // namespace
