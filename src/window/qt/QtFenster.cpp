#include "window/qt/QtFenster.h"

#include <QAbstractItemView>
#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QIcon>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSignalBlocker>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QStylePainter>
#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "window/qt/Einpassen.h"
#include "window/qt/QtText.h"
#include "window/qt/desktop/orva.xpm"

namespace orva {

namespace {

// The model counts the caret in characters, QString in UTF-16 units.
int zeichenZuIndex(const QString& text, int zeichen) {
    int i = 0;
    for (int n = 0; n < zeichen && i < text.size(); ++n) i += text.at(i).isHighSurrogate() ? 2 : 1;
    return std::min<int>(i, static_cast<int>(text.size()));
}

int indexZuZeichen(const QString& text, int index) {
    int zeichen = 0;
    for (int i = 0; i < index && i < text.size(); ++i)
        if (!text.at(i).isLowSurrogate()) ++zeichen;
    return zeichen;
}

QFont schrift(const Schrift& s) {
    QFont f;
    // Debian has neither Microsoft font; Liberation Sans has Arial's metrics and stands in for both.
    QStringList familien{qs(s.name)};
    if (s.name == "MS Sans Serif" || s.name == "Arial")
        familien << "Liberation Sans"
                 << "DejaVu Sans";
    f.setFamilies(familien);
    f.setPointSizeF(s.groesse);
    f.setBold(s.fett);
    return f;
}

// A caption spelled out letter by letter for looks ("P R Ü F E N") is read out as the word it spells ("Prüfen").
QString vorleseName(const QString& caption) {
    const QStringList teile = caption.split(' ');
    if (teile.size() < 2 || !std::all_of(teile.begin(), teile.end(), [](const QString& t) { return t.size() == 1; }))
        return {};
    const QString wort = teile.join(QString());
    return wort.left(1) + wort.mid(1).toLower();
}

// The character codes a key gives the KeyPress of a text box; none for keys that only move or delete.
std::vector<int> zeichenCodes(const QKeyEvent& taste) {
    const int key = taste.key();
    const Qt::KeyboardModifiers mod =
        taste.modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    if (key == Qt::Key_Tab || key == Qt::Key_Backtab || key == Qt::Key_Delete) return {};
    if (mod == Qt::ControlModifier || mod == (Qt::ControlModifier | Qt::ShiftModifier)) {
        // Ctrl with a letter gives its control character: Ctrl+C 3, Ctrl+V 22, Ctrl+X 24, Ctrl+Z 26.
        if (key >= Qt::Key_A && key <= Qt::Key_Z) return {key - Qt::Key_A + 1};
        if (key == Qt::Key_Backspace) return {127};
        return {};
    }
    if (key == Qt::Key_Backspace) return {8};
    if (key == Qt::Key_Return || key == Qt::Key_Enter) return {13};
    if (key == Qt::Key_Escape) return {27};
    const QString text = taste.text();
    if (text.isEmpty() || (!text.front().isPrint() && text.front().category() != QChar::Other_Format)) return {};
    std::vector<int> codes;
    for (char32_t c : text.toUcs4()) codes.push_back(static_cast<int>(c));
    return codes;
}

// A drop-down list whose popup takes the list's colours and font when it opens, not at start-up.
class Liste : public QComboBox {
public:
    using QComboBox::QComboBox;
    void showPopup() override {
        // The font follows the entries, which it was fitted to.
        view()->setPalette(palette());
        view()->setFont(font());
        QComboBox::showPopup();
    }
};

// The whole rectangle the layout gives an option button takes its click, not only its circle and text.
class Option : public QRadioButton {
public:
    using QRadioButton::QRadioButton;

protected:
    bool hitButton(const QPoint& punkt) const override { return rect().contains(punkt); }

    // The style's circle is taller than the button the layout gives; it is drawn no taller than the button, or its
    // bottom would be cut off.
    void paintEvent(QPaintEvent* /*ereignis*/) override {
        QStylePainter maler(this);
        QStyleOptionButton art;
        initStyleOption(&art);
        QStyleOptionButton kreis = art;
        kreis.rect = style()->subElementRect(QStyle::SE_RadioButtonIndicator, &art, this);
        const int seite = std::min({kreis.rect.width(), kreis.rect.height(), height()});
        kreis.rect = QRect(kreis.rect.left(), (height() - seite) / 2, seite, seite);
        maler.drawPrimitive(QStyle::PE_IndicatorRadioButton, kreis);
        QStyleOptionButton beschriftung = art;
        beschriftung.rect = style()->subElementRect(QStyle::SE_RadioButtonContents, &art, this);
        maler.drawControl(QStyle::CE_RadioButtonLabel, beschriftung);
        if (art.state & QStyle::State_HasFocus) {
            QStyleOptionFocusRect fokus;
            fokus.QStyleOption::operator=(art);
            fokus.rect = style()->subElementRect(QStyle::SE_RadioButtonFocusRect, &art, this);
            maler.drawPrimitive(QStyle::PE_FrameFocusRect, fokus);
        }
    }
};

// A frame is drawn as an etched line through the middle of the caption, which stands on the
// top left and cuts the line. Children are placed from the frame's own top left corner.
class Rahmen : public QGroupBox, public MitLesefolge {
public:
    using QGroupBox::QGroupBox;

    // The room for the caption on the line.
    int titelbreite() const { return width() - 2 * titelRand - 4; }

protected:
    void paintEvent(QPaintEvent* /*ereignis*/) override {
        QPainter maler(this);
        const QFontMetrics masse(font());
        const QRect linie = rect().adjusted(0, masse.height() / 2, -2, -2);
        maler.setPen(palette().color(QPalette::Mid));
        maler.drawRect(linie);
        maler.setPen(palette().color(QPalette::Light));
        maler.drawRect(linie.translated(1, 1));
        if (title().isEmpty()) return;
        const QRect titel(titelRand, 0, masse.horizontalAdvance(title()) + 4, masse.height());
        maler.fillRect(titel, palette().window());
        maler.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
        maler.drawText(titel, Qt::AlignCenter | Qt::TextSingleLine, title());
    }

private:
    static constexpr int titelRand = 6;
};

void zeigeListIndex(const Steuerelement& liste, QComboBox* box) {
    const QSignalBlocker sperre(box);
    const QSignalBlocker sperreFeld(box->lineEdit());
    if (box->currentIndex() != liste.ListIndex()) {
        const int caret = box->lineEdit()->cursorPosition();
        box->setCurrentIndex(liste.ListIndex());
        // Without a selected entry the field keeps what the user typed, and the caret where it was.
        if (liste.ListIndex() < 0) {
            box->setEditText(qs(liste.Text()));
            box->lineEdit()->setCursorPosition(caret);
        }
    } else if (box->currentText() != qs(liste.Text())) {
        box->setEditText(qs(liste.Text()));
    }
}

void zeigeEintraege(const Steuerelement& liste, QComboBox* box) {
    const QSignalBlocker sperre(box);
    const QSignalBlocker sperreFeld(box->lineEdit());
    const int n = liste.ListCount();
    // Entries arrive one AddItem at a time; anything else is a new list.
    if (n == box->count() + 1) {
        box->addItem(qs(liste.List(n - 1)));
    } else {
        box->clear();
        for (const std::string& eintrag : liste.Eintraege()) box->addItem(qs(eintrag));
    }
    zeigeListIndex(liste, box);
}

// The room for an entry in the list's text field.
int feldbreite(const QComboBox& liste) {
    QStyleOptionComboBox art;
    art.initFrom(&liste);
    art.editable = true;
    const QRect feld = liste.style()->subControlRect(QStyle::CC_ComboBox, &art, QStyle::SC_ComboBoxEditField, &liste);
    // A line edit keeps two pixels free on either side of its text.
    return feld.width() - 4;
}

void zeigeWert(const Steuerelement& option, QRadioButton* knopf) {
    const QSignalBlocker sperre(knopf);
    if (knopf->isChecked() != option.Value()) {
        if (option.Value()) {
            knopf->setChecked(true);
        } else {
            // A button of an exclusive group cannot be unchecked by itself.
            knopf->setAutoExclusive(false);
            knopf->setChecked(false);
            knopf->setAutoExclusive(true);
        }
    }
}

}  // namespace

int zuPixeln(int twips, double dpi) { return static_cast<int>(std::lround(twips * dpi / 1440.0)); }

QtFenster::QtFenster(Form1& form)
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                           Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint),
      form_(form),
      dpi_(screen()->logicalDotsPerInch()),
      ansage_(new Ansage(*this)) {
    richteZugangEin();
    baue();
    form_.setzeBeobachter([this](Steuerelement& element, Eigenschaft eigenschaft) { zeige(element, eigenschaft); });
    form_.Laden();
    show();
}

QtFenster::~QtFenster() { form_.setzeBeobachter(nullptr); }

QWidget* QtFenster::widget(const Steuerelement& element) const {
    if (&element == &form_.Fenster) return const_cast<QtFenster*>(this);
    auto w = widgets_.find(&element);
    return w == widgets_.end() ? nullptr : w->second;
}

void QtFenster::baue() {
    const Gestalt& fenster = form_.Fenster.gestalt();
    setFont(schrift(fenster.schrift));
    setWindowTitle(qs(form_.Fenster.Caption()));
    setWindowIcon(QIcon(QPixmap(orva_xpm)));

    // Frames first: they hold other controls, wherever they stand in the window's order.
    for (Steuerelement* e : form_.Steuerelemente()) {
        if (e->typ() != Typ::Rahmen) continue;
        auto* rahmen = new Rahmen(this);
        // Titled only once built: a title set while the frame is still a bare QGroupBox would fix Qt's plain
        // accessibility interface for it, without the reading order.
        rahmen->setTitle(qs(e->Caption()));
        verbinde(*e, rahmen);
    }

    for (Steuerelement* e : form_.Steuerelemente()) {
        const Gestalt& g = e->gestalt();
        QWidget* eltern = g.container ? widget(*form_.Container(*e)) : this;
        const Qt::Alignment waagrecht = g.ausrichtung == Ausrichtung::Rechts ? Qt::AlignRight : Qt::AlignLeft;
        switch (g.typ) {
            case Typ::Fenster:
            case Typ::Rahmen: break;
            case Typ::Beschriftung: {
                // A label with room for two lines wraps its text at word boundaries.
                const QFont grundschrift = schrift(g.schrift);
                const bool umbrechen = zuPixeln(g.height, dpi_) >= 2 * QFontMetrics(grundschrift).lineSpacing();
                auto* label = new Beschriftung(grundschrift, umbrechen, eltern);
                label->setAlignment(waagrecht | Qt::AlignTop);
                verbinde(*e, label);
                label->zeigeText(qs(e->Caption()));
                break;
            }
            case Typ::Schaltflaeche: {
                auto* knopf = new QPushButton(qs(e->Caption()), eltern);
                // Return presses the focused button, as Space does.
                knopf->setAutoDefault(true);
                connect(knopf, &QPushButton::clicked, this, [this, e] {
                    form_.Klick(*e);
                    // The check hides its own button; the keyboard goes on at a "GO" rather than wherever Qt
                    // would pass it, the list's text field, where a stray key clears the unit.
                    if (e == &form_.Pruefung && !form_.KannFokusHalten(*e))
                        for (const Steuerelement* go : {&form_.Command1, &form_.ComRoem})
                            if (form_.KannFokusHalten(*go)) {
                                widget(*go)->setFocus(Qt::OtherFocusReason);
                                break;
                            }
                    nachAktion();
                });
                verbinde(*e, knopf);
                break;
            }
            case Typ::Liste: {
                auto* liste = new Liste(eltern);
                liste->setEditable(true);
                liste->lineEdit()->setMaxLength(std::numeric_limits<int>::max());
                // The text field is the user's, the entries are the program's: typing adds no entry and
                // completes nothing, and leaving the field picks no entry.
                liste->setInsertPolicy(QComboBox::NoInsert);
                liste->setCompleter(nullptr);
                disconnect(liste->lineEdit(), &QLineEdit::editingFinished, liste, nullptr);
                connect(liste, &QComboBox::activated, this, [this, e](int index) {
                    form_.Waehle(*e, index);
                    nachAktion();
                });
                connect(liste->lineEdit(), &QLineEdit::textEdited, this, [this, e, liste](const QString& text) {
                    uebernimmt_ = e;
                    e->tippeInListenfeld(text.toStdString());
                    uebernimmt_ = nullptr;
                    zeigeListIndex(*e, liste);
                    nachAktion();
                });
                verbinde(*e, liste);
                zeigeEintraege(*e, liste);
                break;
            }
            case Typ::Textfeld: {
                auto* feld = new QLineEdit(qs(e->Text()), eltern);
                feld->setAlignment(waagrecht | Qt::AlignVCenter);
                feld->setMaxLength(std::numeric_limits<int>::max());
                feld->setCursorPosition(zeichenZuIndex(feld->text(), e->SelStart()));
                feld->installEventFilter(this);
                // Edits without a character (Delete, a paste from the context menu, dropped text) and caret
                // moves reach the model silently.
                connect(feld, &QLineEdit::textEdited, this, [this] { uebernimmText1(); });
                connect(feld, &QLineEdit::cursorPositionChanged, this, [this] { uebernimmText1(); });
                connect(feld, &QLineEdit::selectionChanged, this, [this] { uebernimmText1(); });
                text1_ = feld;
                verbinde(*e, feld);
                break;
            }
            case Typ::Optionsfeld: {
                auto* knopf = new Option(qs(e->Caption()), eltern);
                knopf->setChecked(e->Value());
                knopf->installEventFilter(this);
                connect(knopf, &QRadioButton::clicked, this, [this, e] {
                    form_.Klick(*e);
                    nachAktion();
                });
                // A screen reader's "Toggle" checks the button without a click; the model hears it as one. A
                // click checks it between pressed and released, and raises its own.
                connect(knopf, &QRadioButton::pressed, this, [this, e] { gedrueckt_ = e; });
                connect(knopf, &QRadioButton::released, this, [this] { gedrueckt_ = nullptr; });
                connect(knopf, &QRadioButton::toggled, this, [this, e](bool an) {
                    if (!an || gedrueckt_ == e || e->Value()) return;
                    form_.Klick(*e);
                    nachAktion();
                });
                optionen_.push_back(e);
                verbinde(*e, knopf);
                zeigeWert(*e, knopf);
                break;
            }
        }
    }
    std::stable_sort(optionen_.begin(), optionen_.end(), [](const Steuerelement* a, const Steuerelement* b) {
        return a->gestalt().top < b->gestalt().top;
    });
    for (Steuerelement* e : form_.Steuerelemente()) {
        if (widget(*e)->focusPolicy() & Qt::TabFocus) bedienbar_.push_back(e);
        passeEin(*e);
    }
    // Qt leaves a control without focus out of the tab order: the order first, then who takes the focus.
    setzeTabFolge();
    setzeFokusregeln();

    // Later controls lie above earlier ones.
    for (Steuerelement* e : form_.Steuerelemente()) widget(*e)->raise();

    // Names for screen readers, taken from the captions in front of the fields.
    const std::pair<Steuerelement*, Steuerelement*> beschriftet[] = {
        {&form_.Combo1, &form_.Label1},
        {&form_.Combo2, &form_.Label2},
        {&form_.Text1, &form_.Label5},
        {&form_.Combo3, &form_.Label6},
    };
    for (auto [feld, beschriftung] : beschriftet) {
        widget(*feld)->setAccessibleName(qs(beschriftung->Caption()));
        if (auto* label = qobject_cast<QLabel*>(widget(*beschriftung))) label->setBuddy(widget(*feld));
    }
    // The result is read out as itself; its frame says what it is.
    widget(form_.Label7)->setAccessibleDescription(qs(form_.Frame3.Caption()));
    auto* ergebnis = static_cast<QLabel*>(widget(form_.Label7));
    ergebnis->setTextInteractionFlags(Qt::TextSelectableByMouse);
    for (Steuerelement* e : form_.Steuerelemente())
        if (e->typ() == Typ::Schaltflaeche) widget(*e)->setAccessibleName(vorleseName(qs(e->Caption())));
    setzeLesefolge();

    // A control that reaches beyond the client area widens the window rather than losing its edge.
    const QRect modell(0, 0, zuPixeln(fenster.width, dpi_), zuPixeln(fenster.height, dpi_));
    setFixedSize(modell.united(childrenRect()).size());
}

void QtFenster::verbinde(Steuerelement& element, QWidget* w) {
    const Gestalt& g = element.gestalt();
    w->setGeometry(zuPixeln(g.left, dpi_), zuPixeln(g.top, dpi_), zuPixeln(g.width, dpi_), zuPixeln(g.height, dpi_));
    w->setFont(schrift(g.schrift));
    if (g.backColor) {
        QPalette farben = w->palette();
        farben.setColor(QPalette::Base, QColor(g.backColor->rot, g.backColor->gruen, g.backColor->blau));
        w->setPalette(farben);
    }
    w->setToolTip(qs(element.ToolTipText()));
    nurEigenerTip(*w);
    w->setHidden(!element.Visible());
    w->setEnabled(element.Enabled());
    widgets_[&element] = w;
    elemente_[w] = &element;
}

void QtFenster::setzeTabFolge() {
    std::vector<Steuerelement*> folge = bedienbar_;
    std::stable_sort(folge.begin(), folge.end(), [](const Steuerelement* a, const Steuerelement* b) {
        return a->gestalt().tabIndex < b->gestalt().tabIndex;
    });
    for (std::size_t i = 1; i < folge.size(); ++i) setTabOrder(widget(*folge[i - 1]), widget(*folge[i]));
}

void QtFenster::zeige(Steuerelement& element, Eigenschaft eigenschaft) {
    if (&element == uebernimmt_) return;
    if (&element == &form_.Fenster) {
        if (eigenschaft == Eigenschaft::Caption) setWindowTitle(qs(element.Caption()));
        return;
    }
    QWidget* w = widget(element);
    if (!w) return;
    const QSignalBlocker sperre(w);
    switch (eigenschaft) {
        case Eigenschaft::Caption:
            if (auto* label = dynamic_cast<Beschriftung*>(w)) {
                label->zeigeText(qs(element.Caption()));
                if (&element == &form_.Label7) ergebnisNeu_ = true;
            } else if (auto* rahmen = qobject_cast<QGroupBox*>(w)) {
                rahmen->setTitle(qs(element.Caption()));
                passeEin(element);
            } else if (auto* knopf = qobject_cast<QAbstractButton*>(w)) {
                knopf->setText(qs(element.Caption()));
                passeEin(element);
            }
            break;
        case Eigenschaft::Text:
        case Eigenschaft::SelStart:
            if (auto* feld = qobject_cast<QLineEdit*>(w)) {
                if (feld->text() != qs(element.Text())) feld->setText(qs(element.Text()));
                feld->setCursorPosition(zeichenZuIndex(feld->text(), element.SelStart()));
            } else if (auto* liste = qobject_cast<QComboBox*>(w)) {
                const QSignalBlocker sperreFeld(liste->lineEdit());
                if (liste->currentText() != qs(element.Text())) liste->setEditText(qs(element.Text()));
            }
            break;
        case Eigenschaft::Visible:
            w->setVisible(element.Visible());
            setzeFokusregeln();
            break;
        case Eigenschaft::Enabled:
            w->setEnabled(element.Enabled());
            setzeFokusregeln();
            break;
        case Eigenschaft::Value:
            if (auto* knopf = qobject_cast<QRadioButton*>(w)) {
                zeigeWert(element, knopf);
                setzeFokusregeln();
            }
            break;
        case Eigenschaft::Eintraege:
            if (auto* liste = qobject_cast<QComboBox*>(w)) {
                const bool angehaengt = element.ListCount() == liste->count() + 1;
                zeigeEintraege(element, liste);
                // An entry added that fits at the list's font changes nothing: a set-up adding one entry at a time
                // measures each once.
                if (!angehaengt ||
                    !passtInZeile({liste->itemText(liste->count() - 1)}, liste->font(), feldbreite(*liste)))
                    passeEin(element);
            }
            break;
        case Eigenschaft::ListIndex:
            if (auto* liste = qobject_cast<QComboBox*>(w)) zeigeListIndex(element, liste);
            break;
        case Eigenschaft::ToolTipText: w->setToolTip(qs(element.ToolTipText())); break;
    }
}

void QtFenster::setzeFokusregeln() {
    // The group is one stop in the tab order: its selected button, or while none is selected the first one.
    const Steuerelement* halt = nullptr;
    for (const Steuerelement* option : optionen_) {
        if (option->Value()) {
            halt = option;
            break;
        }
        if (!halt || option->gestalt().tabIndex < halt->gestalt().tabIndex) halt = option;
    }
    for (const Steuerelement* e : bedienbar_) {
        Qt::FocusPolicy regel = Qt::StrongFocus;
        if (!form_.KannFokusHalten(*e))
            regel = Qt::NoFocus;
        else if (e->typ() == Typ::Optionsfeld && e != halt)
            regel = Qt::ClickFocus;
        widget(*e)->setFocusPolicy(regel);
    }
}

void QtFenster::setzeLesefolge() {
    // Top to bottom, then left to right; a caption comes just before the field it names.
    auto folge = [this](const QWidget* container) {
        std::vector<Steuerelement*> kinder;
        for (Steuerelement* e : form_.Steuerelemente())
            if (e != &form_.Fenster && widget(*e)->parentWidget() == container) kinder.push_back(e);
        std::stable_sort(kinder.begin(), kinder.end(), [](const Steuerelement* a, const Steuerelement* b) {
            return std::pair(a->gestalt().top, a->gestalt().left) < std::pair(b->gestalt().top, b->gestalt().left);
        });
        std::vector<QWidget*> widgets;
        widgets.reserve(kinder.size());
        for (Steuerelement* e : kinder) widgets.push_back(widget(*e));
        for (Steuerelement* e : kinder) {
            auto* label = qobject_cast<QLabel*>(widget(*e));
            if (!label || !label->buddy()) continue;
            widgets.erase(std::find(widgets.begin(), widgets.end(), label));
            widgets.insert(std::find(widgets.begin(), widgets.end(), label->buddy()), label);
        }
        return widgets;
    };
    lesefolge = folge(this);
    for (Steuerelement* e : form_.Steuerelemente())
        if (auto* rahmen = dynamic_cast<Rahmen*>(widget(*e))) rahmen->lesefolge = folge(rahmen);
}

void QtFenster::passeEin(const Steuerelement& element) {
    QWidget* w = widget(element);
    const QFont grundschrift = schrift(element.gestalt().schrift);
    if (auto* rahmen = dynamic_cast<Rahmen*>(w)) {
        passeSchriftEin(*rahmen, grundschrift, {rahmen->title()}, rahmen->titelbreite());
    } else if (auto* knopf = qobject_cast<QAbstractButton*>(w)) {
        QStyleOptionButton art;
        art.initFrom(knopf);
        art.text = knopf->text();
        const QStyle::SubElement inhalt =
            qobject_cast<QRadioButton*>(knopf) ? QStyle::SE_RadioButtonContents : QStyle::SE_PushButtonContents;
        passeSchriftEin(*knopf, grundschrift, {knopf->text()},
                        knopf->style()->subElementRect(inhalt, &art, knopf).width());
    } else if (auto* liste = qobject_cast<QComboBox*>(w)) {
        QStringList eintraege;
        for (int i = 0; i < liste->count(); ++i) eintraege << liste->itemText(i);
        passeSchriftEin(*liste, grundschrift, eintraege, feldbreite(*liste));
    }
}

void QtFenster::uebernimmText1() {
    Steuerelement& text1 = form_.Text1;
    if (form_.Beendet() || uebernimmt_ == &text1) return;
    const QString text = text1_->text();
    const int index = text1_->hasSelectedText() ? text1_->selectionStart() : text1_->cursorPosition();
    uebernimmt_ = &text1;
    if (qs(text1.Text()) != text) text1.setText(text.toStdString());
    text1.setSelStart(indexZuZeichen(text, index));
    uebernimmt_ = nullptr;
}

bool QtFenster::text1Taste(QKeyEvent* taste) {
    const std::vector<int> codes = zeichenCodes(*taste);
    if (codes.empty()) return false;
    return gibEin(codes);
}

bool QtFenster::gibEin(const std::vector<int>& codes) {
    uebernimmText1();
    int markiert = text1_->hasSelectedText()
                       ? indexZuZeichen(text1_->selectedText(), static_cast<int>(text1_->selectedText().size()))
                       : 0;
    for (int code : codes) {
        form_.Taste(code, markiert);
        markiert = 0;
    }
    nachAktion();
    return true;
}

bool QtFenster::optionTaste(Steuerelement& option, QKeyEvent* taste) {
    if (taste->modifiers() & ~Qt::KeypadModifier) return false;
    int schritt = 0;
    if (taste->key() == Qt::Key_Down || taste->key() == Qt::Key_Right) schritt = 1;
    if (taste->key() == Qt::Key_Up || taste->key() == Qt::Key_Left) schritt = -1;
    if (schritt == 0) return false;
    // The arrows go round the category buttons from top to bottom, and from the last to the first.
    const int n = static_cast<int>(optionen_.size());
    const auto stelle = std::find(optionen_.begin(), optionen_.end(), &option);
    int i = static_cast<int>(stelle - optionen_.begin());
    for (int versuch = 1; versuch < n; ++versuch) {
        i = (i + schritt + n) % n;
        Steuerelement* naechste = optionen_[static_cast<std::size_t>(i)];
        if (form_.KannFokusHalten(*naechste)) {
            widget(*naechste)->setFocus(Qt::OtherFocusReason);
            break;
        }
    }
    return true;
}

bool QtFenster::eventFilter(QObject* objekt, QEvent* ereignis) {
    auto e = elemente_.find(objekt);
    if (e == elemente_.end()) return QWidget::eventFilter(objekt, ereignis);
    Steuerelement& element = *e->second;
    switch (ereignis->type()) {
        case QEvent::KeyPress:
            if (&element == &form_.Text1) return text1Taste(static_cast<QKeyEvent*>(ereignis));
            if (element.typ() == Typ::Optionsfeld) return optionTaste(element, static_cast<QKeyEvent*>(ereignis));
            break;
        case QEvent::InputMethod:
            if (&element == &form_.Text1) {
                auto* eingabe = static_cast<QInputMethodEvent*>(ereignis);
                std::vector<int> codes;
                for (char32_t c : eingabe->commitString().toUcs4()) codes.push_back(static_cast<int>(c));
                if (!codes.empty()) return gibEin(codes);
            }
            break;
        case QEvent::MouseButtonRelease:
            if (&element == &form_.Text1 && static_cast<QMouseEvent*>(ereignis)->button() == Qt::LeftButton &&
                text1_->rect().contains(static_cast<QMouseEvent*>(ereignis)->position().toPoint())) {
                form_.Klick(element);
                nachAktion();
            }
            break;
        case QEvent::FocusIn:
            // Focus by keyboard selects the button and raises its Click; a mouse click does that itself.
            if (element.typ() == Typ::Optionsfeld &&
                static_cast<QFocusEvent*>(ereignis)->reason() != Qt::MouseFocusReason) {
                form_.Fokus(element);
                nachAktion();
            }
            break;
        default: break;
    }
    return QWidget::eventFilter(objekt, ereignis);
}

void QtFenster::showEvent(QShowEvent* ereignis) {
    QWidget::showEvent(ereignis);
    if (form_.Gezeigt()) return;
    form_.Zeigen();
    // The widget takes the model's first focus.
    if (Steuerelement* erster = form_.ErsterFokus()) widget(*erster)->setFocus(Qt::OtherFocusReason);
    // Without a window manager nobody else gives the window the keyboard.
    activateWindow();
    nachAktion();
}

void QtFenster::closeEvent(QCloseEvent* ereignis) {
    form_.Schliessen();
    ereignis->accept();
}

void QtFenster::nachAktion() {
    if (form_.Beendet() && isVisible()) hide();
    // A result shown is said once with its unit, when the action is done (its messages answered), also when the
    // same result is shown again.
    if (std::exchange(ergebnisNeu_, false) && !form_.Label7.Caption().empty())
        ansage_->sage(qs(form_.Label7.Caption() + " " + form_.Label4.Caption()));
}

}  // namespace orva
