// SPDX-FileCopyrightText: 2026 The ORVA developers
// SPDX-License-Identifier: MIT

// Real message boxes over the window: modal, with one "OK", in the window's font, titled.
#include <QFontDatabase>
#include "MeldungSchliesser.h"
#include "Testfenster.h"
#include "window/qt/QtDienste.h"

namespace {

using namespace testfenster;

class EchteMeldung : public Fenster {
protected:
    // The base receives the address of a member that is constructed only after it, so until this
    // constructor runs the pointer may be stored but not called through.
    EchteMeldung() : Fenster(&meldungen_) {}
    void SetUp() override {
        Fenster::SetUp();
        meldungen_.zeigeUeber(fenster_.get());
    }
    orva::QtMeldungen meldungen_;
};

TEST_F(EchteMeldung, BeendenZeigtEineModaleMeldungMitOk) {
    // Must exist before the click: the modal box holds up mouseClick until it is closed, and the
    // closer's 10 ms timer, running in the box's own event loop, presses "OK".
    MeldungSchliesser schliesser;
    QTest::mouseClick(w(form_.Command5), Qt::LeftButton);
    ASSERT_EQ(schliesser.meldungen.size(), 1u);
    const auto& m = schliesser.meldungen[0];
    EXPECT_EQ(m.titel, "Update unter https://orva.invalid/");
    EXPECT_EQ(m.text, "feedback an orva@users.invalid");
    EXPECT_EQ(m.symbol, QMessageBox::NoIcon);
    EXPECT_EQ(m.knoepfe, 1);
    EXPECT_EQ(m.knopf, QMessageBox::Ok);
    // The whole log is compared, so a second "end" or any other entry fails too.
    EXPECT_EQ(protokoll_.str(), "end\n");
    EXPECT_FALSE(fenster_->isVisible());
}

TEST_F(EchteMeldung, OhneTitelZeigtSieDenAnwendungstitel) {
    MeldungSchliesser schliesser;
    meldungen_.MsgBox("Bitte eine gültige Zahl eingeben", "");
    ASSERT_EQ(schliesser.meldungen.size(), 1u);
    EXPECT_EQ(schliesser.meldungen[0].titel, "ORVA");
    EXPECT_EQ(schliesser.meldungen[0].text, "Bitte eine gültige Zahl eingeben");
}

}  // namespace
