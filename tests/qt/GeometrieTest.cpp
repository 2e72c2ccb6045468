// SPDX-FileCopyrightText: 2026 The ORVA developers
// SPDX-License-Identifier: MIT

// Where the widgets stand, in which fonts and colours: as the layout table says, in pixels.
#include <QFontDatabase>
#include <QGroupBox>
#include <QImage>
#include <QScreen>
#include "Testfenster.h"
#include "window/qt/Einpassen.h"

namespace {

using namespace testfenster;

class Geometrie : public Fenster {};

TEST_F(Geometrie, Command1LiegtUeberPruefung) {
    form_.Pruefung.setVisible(true);
    QWidget* pruefung = w(form_.Pruefung);
    EXPECT_EQ(fenster_->childAt(pruefung->geometry().center()), w(form_.Command1));
    form_.Command1.setVisible(false);
    EXPECT_EQ(fenster_->childAt(pruefung->geometry().center()), pruefung);
}

TEST_F(Geometrie, LageSchriftenFarbenUndTipsWieImModell) {
    const double dpi = fenster_->screen()->logicalDotsPerInch();
    ASSERT_EQ(dpi, 96.0) << "the offscreen platform has 96 dots per inch";
    // 1440 twips are one inch: 15 twips to the pixel here. The lists reach one pixel beyond the client area's
    // right edge, and the window grows by that much.
    EXPECT_EQ(fenster_->size(), QSize(561, 424));
    EXPECT_EQ(fenster_->minimumSize(), fenster_->maximumSize());
    for (Steuerelement* e : form_.Steuerelemente()) {
        SCOPED_TRACE(e->Name());
        const orva::Gestalt& g = e->gestalt();
        QWidget* widget = w(*e);
        EXPECT_EQ(widget->geometry(), QRect(orva::zuPixeln(g.left, dpi), orva::zuPixeln(g.top, dpi),
                                            orva::zuPixeln(g.width, dpi), orva::zuPixeln(g.height, dpi)));
        QWidget* eltern = g.container ? w(*form_.finde(g.container)) : fenster_.get();
        EXPECT_EQ(widget->parentWidget(), eltern);
        EXPECT_TRUE(eltern->rect().contains(widget->geometry()));
        EXPECT_EQ(widget->toolTip().toStdString(), e->ToolTipText());
        // The layout's font where it is installed, else its stand-in; no family that is not installed is asked.
        const QStringList installiert = QFontDatabase::families();
        const QString name = QString::fromStdString(g.schrift.name);
        EXPECT_EQ(widget->font().families().value(0), installiert.contains(name) ? name : "Liberation Sans");
        for (const QString& familie : widget->font().families())
            EXPECT_TRUE(installiert.contains(familie)) << familie.toStdString();
        // A font shrinks only where the text needs it, and never below 7 points, the smallest legible size.
        EXPECT_LE(widget->font().pointSizeF(), g.schrift.groesse);
        EXPECT_GE(widget->font().pointSizeF(), 7.0);
        EXPECT_EQ(widget->font().bold(), g.schrift.fett);
        EXPECT_EQ(widget->palette().color(QPalette::Base) == QColor(255, 255, 192), g.backColor.has_value());
        if (auto* label = qobject_cast<QLabel*>(widget)) {
            EXPECT_EQ(bool(label->alignment() & Qt::AlignRight), g.ausrichtung == orva::Ausrichtung::Rechts);
        }
    }
    EXPECT_EQ(w<QLineEdit>(form_.Text1)->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
    EXPECT_EQ(w<QGroupBox>(form_.Frame2)->title(), "Erläuterung zu Kategorie");
    EXPECT_EQ(w(form_.Label3)->toolTip(), "= gegebene Maßeinheit");
    EXPECT_EQ(w(form_.Label4)->toolTip(), "=gesuchte Maßeinheit");
}

TEST_F(Geometrie, FensterSymbolGleichtDemDesThemas) {
    // The compiled-in pixels, pixel for pixel the theme's 32-pixel icon that the desktop shows for the program.
    const QImage thema = QImage(ORVA_THEMENSYMBOL).convertToFormat(QImage::Format_ARGB32);
    ASSERT_EQ(thema.size(), QSize(32, 32));
    ASSERT_TRUE(fenster_->windowIcon().availableSizes().contains(QSize(32, 32)));
    const QImage symbol = fenster_->windowIcon().pixmap(QSize(32, 32)).toImage().convertToFormat(QImage::Format_ARGB32);
    EXPECT_EQ(symbol, thema);
    // A tile on a transparent ground: what the comparison holds is the icon itself.
    EXPECT_EQ(qAlpha(symbol.pixel(0, 0)), 0);
    EXPECT_EQ(qAlpha(symbol.pixel(16, 16)), 255);
}

TEST(Twips, ZuPixelnBeiFesterAufloesung) {
    struct Fall {
        int twips;
        double dpi;
        int pixel;
    };
    for (const Fall f : {Fall{1440, 96, 96}, Fall{8400, 96, 560}, Fall{15, 96, 1}, Fall{7, 96, 0}, Fall{8, 96, 1},
                         Fall{4215, 96, 281}, Fall{4215, 120, 351}, Fall{1440, 144, 144}, Fall{2412, 192, 322}})
        EXPECT_EQ(orva::zuPixeln(f.twips, f.dpi), f.pixel) << f.twips << " twips at " << f.dpi;
}

TEST_F(Fenster, LaesstDerAnwendungDieSchriftDesDesktops) {
    // The window is built in its own font; the tool tips keep the desktop's.
    EXPECT_EQ(QApplication::font(), QFontDatabase::systemFont(QFontDatabase::GeneralFont));
    EXPECT_NE(QApplication::font(), fenster_->font());
}

}  // namespace
