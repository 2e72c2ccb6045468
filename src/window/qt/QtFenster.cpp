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
#include <algorithm>
#include <cmath>
#include <limits>

#include "window/qt/desktop/orva.xpm"

namespace orva {

namespace {

QString qs(const std::string& text) { return QString::fromStdString(text); }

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

bool nimmtFokus(const Steuerelement& e) {
    const Typ t = e.typ();
    return t != Typ::Fenster && t != Typ::Rahmen && t != Typ::Beschriftung;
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

// A drop-down list whose popup takes the list's colours and font when it first opens, not at start-up.
class Liste : public QComboBox {
public:
    using QComboBox::QComboBox;
    void showPopup() override {
        if (!eingerichtet_) {
            eingerichtet_ = true;
            view()->setPalette(palette());
            view()->setFont(font());
        }
        QComboBox::showPopup();
    }

private:
    bool eingerichtet_ = false;
};

// A frame is drawn as an etched line through the middle of the caption, which stands on the
// top left and cuts the line. Children are placed from the frame's own top left corner.
class Rahmen : public QGroupBox {
public:
    using QGroupBox::QGroupBox;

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
        const QRect titel(6, 0, masse.horizontalAdvance(title()) + 4, masse.height());
        maler.fillRect(titel, palette().window());
        maler.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
        maler.drawText(titel, Qt::AlignCenter | Qt::TextSingleLine, title());
    }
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
      dpi_(screen()->logicalDotsPerInch()) {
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
    setFixedSize(zuPixeln(fenster.width, dpi_), zuPixeln(fenster.height, dpi_));
    setWindowTitle(qs(form_.Fenster.Caption()));
    setWindowIcon(QIcon(QPixmap(orva_xpm)));

    // Frames first: they hold other controls, wherever they stand in the window's order.
    for (Steuerelement* e : form_.Steuerelemente())
        if (e->typ() == Typ::Rahmen) verbinde(*e, new Rahmen(qs(e->Caption()), this));

    for (Steuerelement* e : form_.Steuerelemente()) {
        const Gestalt& g = e->gestalt();
        QWidget* eltern = g.container ? widget(*form_.Container(*e)) : this;
        const Qt::Alignment waagrecht = g.ausrichtung == Ausrichtung::Rechts ? Qt::AlignRight : Qt::AlignLeft;
        switch (g.typ) {
            case Typ::Fenster:
            case Typ::Rahmen: break;
            case Typ::Beschriftung: {
                auto* label = new QLabel(eltern);
                label->setTextFormat(Qt::PlainText);
                label->setText(qs(e->Caption()));
                label->setAlignment(waagrecht | Qt::AlignTop);
                // A caption wraps at word boundaries; what does not fit below is cut off.
                label->setWordWrap(e != &form_.Label7);
                verbinde(*e, label);
                break;
            }
            case Typ::Schaltflaeche: {
                auto* knopf = new QPushButton(qs(e->Caption()), eltern);
                // Return presses the focused button, as Space does.
                knopf->setAutoDefault(true);
                connect(knopf, &QPushButton::clicked, this, [this, e] {
                    form_.Klick(*e);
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
                auto* knopf = new QRadioButton(qs(e->Caption()), eltern);
                knopf->setChecked(e->Value());
                knopf->installEventFilter(this);
                connect(knopf, &QRadioButton::clicked, this, [this, e] {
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
    setzeGruppenhalt();

    // Later controls lie above earlier ones.
    for (Steuerelement* e : form_.Steuerelemente()) widget(*e)->raise();
    setzeTabFolge();

    // Names for screen readers, taken from the captions in front of the fields.
    const std::pair<Steuerelement*, Steuerelement*> beschriftet[] = {
        {&form_.Combo1, &form_.Label1}, {&form_.Combo2, &form_.Label2}, {&form_.Text1, &form_.Label5},
        {&form_.Combo3, &form_.Label6}, {&form_.Label7, &form_.Frame3},
    };
    for (auto [feld, beschriftung] : beschriftet) {
        widget(*feld)->setAccessibleName(qs(beschriftung->Caption()));
        if (auto* label = qobject_cast<QLabel*>(widget(*beschriftung))) label->setBuddy(widget(*feld));
    }
    auto* ergebnis = static_cast<QLabel*>(widget(form_.Label7));
    ergebnis->setTextInteractionFlags(Qt::TextSelectableByMouse);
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
    w->setHidden(!element.Visible());
    w->setEnabled(element.Enabled());
    widgets_[&element] = w;
    elemente_[w] = &element;
}

void QtFenster::setzeTabFolge() {
    std::vector<Steuerelement*> folge;
    for (Steuerelement* e : form_.Steuerelemente())
        if (nimmtFokus(*e)) folge.push_back(e);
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
            if (auto* label = qobject_cast<QLabel*>(w))
                label->setText(qs(element.Caption()));
            else if (auto* rahmen = qobject_cast<QGroupBox*>(w))
                rahmen->setTitle(qs(element.Caption()));
            else if (auto* knopf = qobject_cast<QAbstractButton*>(w))
                knopf->setText(qs(element.Caption()));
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
        case Eigenschaft::Visible: w->setVisible(element.Visible()); break;
        case Eigenschaft::Enabled: w->setEnabled(element.Enabled()); break;
        case Eigenschaft::Value:
            if (auto* knopf = qobject_cast<QRadioButton*>(w)) {
                zeigeWert(element, knopf);
                setzeGruppenhalt();
            }
            break;
        case Eigenschaft::Eintraege:
            if (auto* liste = qobject_cast<QComboBox*>(w)) zeigeEintraege(element, liste);
            break;
        case Eigenschaft::ListIndex:
            if (auto* liste = qobject_cast<QComboBox*>(w)) zeigeListIndex(element, liste);
            break;
        case Eigenschaft::ToolTipText: w->setToolTip(qs(element.ToolTipText())); break;
    }
}

void QtFenster::setzeGruppenhalt() {
    // The group is one stop in the tab order: its selected button, or while none is selected the first one.
    const Steuerelement* halt = nullptr;
    for (const Steuerelement* option : optionen_) {
        if (option->Value()) {
            halt = option;
            break;
        }
        if (!halt || option->gestalt().tabIndex < halt->gestalt().tabIndex) halt = option;
    }
    for (const Steuerelement* option : optionen_)
        widget(*option)->setFocusPolicy(option == halt ? Qt::StrongFocus : Qt::ClickFocus);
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

bool QtFenster::text1Eingabe(const QString& text) {
    uebernimmText1();
    int markiert = text1_->hasSelectedText()
                       ? indexZuZeichen(text1_->selectedText(), static_cast<int>(text1_->selectedText().size()))
                       : 0;
    for (char32_t c : text.toUcs4()) {
        form_.Taste(static_cast<int>(c), markiert);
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
        if (naechste->Visible() && naechste->Enabled()) {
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
                if (!eingabe->commitString().isEmpty()) return text1Eingabe(eingabe->commitString());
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
            if (element.typ() == Typ::Optionsfeld && !element.Value() &&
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
}

}  // namespace orva
