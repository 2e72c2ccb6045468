// SPDX-FileCopyrightText: 2026 The ORVA developers
// SPDX-License-Identifier: MIT

#include "window/qt/Zugang.h"

#include <QHelpEvent>
#include <QLineEdit>
#include <QRadioButton>
#include <QToolTip>

#include "window/qt/Ansage.h"
#include "window/qt/Einpassen.h"
#include "window/qt/ZugangWeg.h"
#include "window/qt/Zugangsarten.h"

namespace orva {

namespace {

// By the object's type, not the class name Qt asks with: Qt asks for the object's own class first (ours, by name, since
// they have Q_OBJECT), then for each base class up to QObject, and takes the first answer; for a class of ours without
// an interface of its own, the answer for its Qt base class is Qt's.
QAccessibleInterface* zugang(const QString& /*klasse*/, QObject* objekt) {
    if (auto* ansage = qobject_cast<Ansage*>(objekt)) return ansageZugang(*ansage);
    if (auto* leiste = qobject_cast<Ansageleiste*>(objekt)) return leisteZugang(*leiste);
    auto* w = qobject_cast<QWidget*>(objekt);
    if (!w) return nullptr;
    if (auto* label = qobject_cast<Beschriftung*>(w)) return beschriftungZugang(*label);
    if (auto* feld = qobject_cast<QLineEdit*>(w)) return feldZugang(*feld);
    if (auto* knopf = qobject_cast<QRadioButton*>(w)) return optionZugang(*knopf);
    if (auto* folge = qobject_cast<MitLesefolge*>(w)) return lesefolgeZugang(*w, *folge);
    return nullptr;
}

}  // namespace

bool EigenerTip::eventFilter(QObject* objekt, QEvent* ereignis) {
    if (ereignis->type() != QEvent::ToolTip || !static_cast<QWidget*>(objekt)->toolTip().isEmpty()) return false;
    QToolTip::hideText();
    // Accepted, the request goes no further up.
    ereignis->accept();
    return true;
}

void nurEigenerTip(QWidget& widget) { widget.installEventFilter(new EigenerTip(&widget)); }

void richteZugangEin() {
    static const bool eingerichtet = [] {
        QAccessible::installFactory(&zugang);
        Zugangsweg::richteEin();
        return true;
    }();
    (void)eingerichtet;
}

}  // namespace orva
