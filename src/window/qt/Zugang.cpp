#include "window/qt/Zugang.h"

#include <QAccessibleWidget>
#include <QGroupBox>
#include <algorithm>

#include "window/qt/Einpassen.h"

namespace orva {

namespace {

class LesefolgeZugang : public QAccessibleWidget {
public:
    LesefolgeZugang(QWidget* w, QAccessible::Role rolle, const MitLesefolge& folge)
        : QAccessibleWidget(w, rolle), folge_(folge) {}

    QString text(QAccessible::Text art) const override {
        if (art == QAccessible::Name && widget()->accessibleName().isEmpty())
            if (auto* rahmen = qobject_cast<QGroupBox*>(widget())) return rahmen->title();
        return QAccessibleWidget::text(art);
    }

    int childCount() const override { return static_cast<int>(folge_.lesefolge.size()); }

    QAccessibleInterface* child(int index) const override {
        if (index < 0 || index >= childCount()) return nullptr;
        return QAccessible::queryAccessibleInterface(folge_.lesefolge[static_cast<std::size_t>(index)]);
    }

    int indexOfChild(const QAccessibleInterface* kind) const override {
        if (!kind) return -1;
        const auto stelle = std::find(folge_.lesefolge.begin(), folge_.lesefolge.end(), kind->object());
        return stelle == folge_.lesefolge.end() ? -1 : static_cast<int>(stelle - folge_.lesefolge.begin());
    }

private:
    const MitLesefolge& folge_;
};

// A label's whole text, also as text to read character by character; what is drawn may be shortened.
class BeschriftungZugang : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit BeschriftungZugang(Beschriftung* label) : QAccessibleWidget(label, QAccessible::StaticText) {}

    QString text(QAccessible::Text art) const override {
        if (art == QAccessible::Name && widget()->accessibleName().isEmpty()) return label()->text();
        return QAccessibleWidget::text(art);
    }

    void* interface_cast(QAccessible::InterfaceType art) override {
        if (art == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(art);
    }

    QString text(int anfang, int ende) const override { return label()->text().mid(anfang, ende - anfang); }
    int characterCount() const override { return static_cast<int>(label()->text().size()); }
    void selection(int index, int* anfang, int* ende) const override {
        *anfang = *ende = 0;
        if (index == 0 && label()->hasSelectedText()) {
            *anfang = label()->selectionStart();
            *ende = *anfang + static_cast<int>(label()->selectedText().size());
        }
    }
    int selectionCount() const override { return label()->hasSelectedText() ? 1 : 0; }
    void addSelection(int anfang, int ende) override { setSelection(0, anfang, ende); }
    void removeSelection(int /*index*/) override { label()->setSelection(0, 0); }
    void setSelection(int /*index*/, int anfang, int ende) override {
        if (label()->textInteractionFlags() & Qt::TextSelectableByMouse) label()->setSelection(anfang, ende - anfang);
    }
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int /*position*/) override {}
    QRect characterRect(int /*offset*/) const override { return {}; }
    int offsetAtPoint(const QPoint& /*punkt*/) const override { return -1; }
    void scrollToSubstring(int /*anfang*/, int /*ende*/) override {}
    QString attributes(int offset, int* anfang, int* ende) const override {
        *anfang = *ende = offset;
        return {};
    }

private:
    Beschriftung* label() const { return static_cast<Beschriftung*>(widget()); }
};

QAccessibleInterface* zugang(const QString& /*klasse*/, QObject* objekt) {
    auto* w = qobject_cast<QWidget*>(objekt);
    if (!w) return nullptr;
    if (auto* label = dynamic_cast<Beschriftung*>(w)) return new BeschriftungZugang(label);
    if (auto* folge = dynamic_cast<MitLesefolge*>(w))
        return new LesefolgeZugang(w, w->isWindow() ? QAccessible::Window : QAccessible::Grouping, *folge);
    return nullptr;
}

}  // namespace

void richteZugangEin() {
    static const bool eingerichtet = [] {
        QAccessible::installFactory(&zugang);
        return true;
    }();
    (void)eingerichtet;
}

}  // namespace orva
