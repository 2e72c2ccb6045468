// SPDX-FileCopyrightText: 2026 The ORVA developers
// SPDX-License-Identifier: MIT

// The containers: the window and its frames, their children in reading order.

#include <QAccessibleWidget>
#include <QGroupBox>
#include <algorithm>

#include "window/qt/Zugang.h"
#include "window/qt/Zugangsarten.h"

namespace orva {

namespace {

// Position in the list and child index are the same number: with a, b, c in the reading order,
// child(1) is b and indexOfChild of b is 1. Keep the three overrides below in step.
class LesefolgeZugang : public QAccessibleWidget {
public:
    LesefolgeZugang(QWidget* w, QAccessible::Role rolle, const MitLesefolge& folge)
        : QAccessibleWidget(w, rolle), folge_(folge) {}

    QString text(QAccessible::Text art) const override {
        // An accessible name set on the widget goes first, then a frame's caption; a window gets
        // the base class's answer.
        if (art == QAccessible::Name && widget()->accessibleName().isEmpty())
            if (auto* rahmen = qobject_cast<QGroupBox*>(widget())) return rahmen->title();
        return QAccessibleWidget::text(art);
    }

    int childCount() const override { return static_cast<int>(folge_.lesefolge.size()); }

    QAccessibleInterface* child(int index) const override {
        if (index < 0 || index >= childCount()) return nullptr;
        return QAccessible::queryAccessibleInterface(folge_.lesefolge[static_cast<std::size_t>(index)]);
    }

    // Finds direct entries only: a widget listed by a frame inside the window gives -1 when the
    // window is asked.
    int indexOfChild(const QAccessibleInterface* kind) const override {
        if (!kind) return -1;
        const auto stelle = std::find(folge_.lesefolge.begin(), folge_.lesefolge.end(), kind->object());
        return stelle == folge_.lesefolge.end() ? -1 : static_cast<int>(stelle - folge_.lesefolge.begin());
    }

private:
    // A reference into the widget itself, so later changes to its list count at the next question.
    const MitLesefolge& folge_;
};

}  // namespace

QAccessibleInterface* lesefolgeZugang(QWidget& behaelter, const MitLesefolge& folge) {
    // The role is settled once, when the interface is made.
    return new LesefolgeZugang(&behaelter, behaelter.isWindow() ? QAccessible::Window : QAccessible::Grouping, folge);
}

}  // namespace orva
