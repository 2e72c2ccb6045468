// SPDX-FileCopyrightText: 2026 The ORVA developers
// SPDX-License-Identifier: MIT

// The option buttons of the categories.

#include <QAccessibleWidget>
#include <QGroupBox>
#include <QRadioButton>

#include "window/qt/Zugangsarten.h"

namespace orva {

namespace {

// An option button as Qt presents it, but not labelled by its frame: Qt names no group the buttons are members of,
// so Orca took each arrow step for a step into the frame and said its caption again.
class OptionZugang : public QAccessibleWidget {
public:
    explicit OptionZugang(QRadioButton* knopf) : QAccessibleWidget(knopf, QAccessible::RadioButton) {}

    QString text(QAccessible::Text art) const override {
        if (art == QAccessible::Name && widget()->accessibleName().isEmpty()) return knopf()->text();
        return QAccessibleWidget::text(art);
    }
    QAccessible::State state() const override {
        QAccessible::State zustand = QAccessibleWidget::state();
        zustand.checkable = true;
        zustand.checked = knopf()->isChecked();
        return zustand;
    }
    QList<QPair<QAccessibleInterface*, QAccessible::Relation>> relations(QAccessible::Relation art) const override {
        auto beziehungen = QAccessibleWidget::relations(art);
        beziehungen.removeIf([](const auto& beziehung) {
            return beziehung.second == QAccessible::Label && qobject_cast<QGroupBox*>(beziehung.first->object());
        });
        return beziehungen;
    }
    QStringList actionNames() const override {
        QStringList namen = QAccessibleWidget::actionNames();
        if (knopf()->isEnabled()) namen.prepend(toggleAction());
        return namen;
    }
    void doAction(const QString& aktion) override {
        if (aktion == toggleAction() || aktion == pressAction())
            knopf()->click();
        else
            QAccessibleWidget::doAction(aktion);
    }

private:
    QRadioButton* knopf() const { return static_cast<QRadioButton*>(widget()); }
};

}  // namespace

QAccessibleInterface* optionZugang(QRadioButton& knopf) { return new OptionZugang(&knopf); }

}  // namespace orva
