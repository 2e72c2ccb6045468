// SPDX-FileCopyrightText: 2026 The ORVA developers
// SPDX-License-Identifier: MIT

#include "Skript.h"

#include <charconv>
#include <iterator>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "Aufzeichnung.h"
#include "print/Druckschritte.h"
#include "values/Fehler.h"
#include "values/Punktform.h"
#include "values/Utf8.h"
#include "window/Benennung.h"
#include "window/Form1.h"
#include "window/Lesefolge.h"
#include "window/Tastatur.h"
#include "window/Twips.h"

namespace orva {

namespace {

// A word of a script line with its escapes already resolved. zitiert survives the split because
// passt demands quotes for some words, and because an empty quoted word is still a word.
struct Wort {
    std::string text;
    bool zitiert = false;
};

// Splits a line into words; a quoted word may hold blanks and the escapes \" \\ \n.
std::optional<std::vector<Wort>> zerlege(const std::string& zeile) {
    std::vector<Wort> woerter;
    std::size_t i = 0;
    while (i < zeile.size()) {
        // The carriage return counts as a blank, so a script with Windows line ends reads the same
        // where getline leaves one at the end of the line.
        if (zeile[i] == ' ' || zeile[i] == '\t' || zeile[i] == '\r') {
            ++i;
            continue;
        }
        Wort w;
        // Only a quote at the start of a word opens a quoted one. Inside a bare word it is an
        // ordinary character: ab"c d" splits into ab"c and d". A closing quote ends its word at
        // once, so "a"b gives the two words a and b.
        if (zeile[i] == '"') {
            w.zitiert = true;
            ++i;
            bool geschlossen = false;
            while (i < zeile.size()) {
                char c = zeile[i++];
                if (c == '"') {
                    geschlossen = true;
                    break;
                }
                // Apart from n, the character after a backslash stands for itself, so \t gives a
                // plain t. A backslash that ends the line has nothing to escape and is kept, but
                // then the quote is still open and the line is refused below.
                if (c == '\\' && i < zeile.size()) {
                    char e = zeile[i++];
                    w.text += e == 'n' ? '\n' : e;
                } else {
                    w.text += c;
                }
            }
            // One open quote discards the whole line, also the words already split off; lauf
            // reports it.
            if (!geschlossen) return std::nullopt;
        } else {
            while (i < zeile.size() && zeile[i] != ' ' && zeile[i] != '\t' && zeile[i] != '\r') w.text += zeile[i++];
        }
        woerter.push_back(std::move(w));
    }
    return woerter;
}

// The whole text must be the number: an empty text, "12x", "+5", " 5" and a value too large for
// int all give none. A minus sign is accepted, so callers check the range themselves.
std::optional<int> ganzzahl(std::string_view s) {
    int n = 0;
    auto [ende, fehler] = std::from_chars(s.data(), s.data() + s.size(), n);
    if (fehler != std::errc() || ende != s.data() + s.size()) return std::nullopt;
    return n;
}

// The text between an opening word such as "List(" and a closing parenthesis at the end: "3" of "List(3)".
std::optional<std::string_view> inKlammern(std::string_view text, std::string_view vorne) {
    // The size check comes before back(), which must not be called on an empty text. For "List(3)"
    // and "List(" the result starts at 5 and is 7 - 5 - 1 = 1 character long. "List()" yields an
    // empty view, which ganzzahl then refuses. The view points into text and must not outlive it.
    if (!text.starts_with(vorne) || text.size() == vorne.size() || text.back() != ')') return std::nullopt;
    return text.substr(vorne.size(), text.size() - vorne.size() - 1);
}

// A property's value as the driver prints it; none when the control has no such property.
using Anzeige = std::optional<std::string>;

std::string wahr(bool b) { return b ? "True" : "False"; }

// The shortest text that reads back to the same double.
Anzeige zahl(double x) {
    char puffer[32];
    auto [ende, fehler] = punktform::Kuerzest(std::begin(puffer), std::end(puffer), x);
    // A failed conversion is handled like a missing property: "no property" when asked for by
    // name, "?" in a Layout line.
    if (fehler != std::errc()) return std::nullopt;
    return std::string(std::begin(puffer), ende);
}

std::string beschreibe(const Wert& w) { return w.istText() ? "String " + Zitat(w.text()) : WertBeschreibung(w); }

// Per kind of control, in the order of Typ: the name of its class in the toolkit the window was first drawn
// with, and the property `show NAME` prints, the one a user looks at first.
struct Artzeile {
    Typ typ;
    std::string_view klasse;
    // Must name a row of Merkmale or Regelmerkmale that this kind has, otherwise `show NAME` ends
    // in "no property".
    std::string_view hauptwert;
};

// clang-format off
constexpr Artzeile Arten[] = {
    {Typ::Fenster,       "Form",          "Caption"},
    {Typ::Rahmen,        "Frame",         "Caption"},
    {Typ::Beschriftung,  "Label",         "Caption"},
    {Typ::Schaltflaeche, "CommandButton", "Caption"},
    {Typ::Liste,         "ComboBox",      "ListIndex"},
    {Typ::Textfeld,      "TextBox",       "Text"},
    {Typ::Optionsfeld,   "OptionButton",  "Value"},
};
// clang-format on

constexpr bool artenInReihe() {
    // Evaluated while compiling: each row's Typ must equal its position, so a swapped row stops
    // the build. It looks only at the rows that exist; a kind added to Typ needs its row here as
    // well.
    for (std::size_t i = 0; i < std::size(Arten); ++i)
        if (static_cast<std::size_t>(Arten[i].typ) != i) return false;
    return true;
}
static_assert(artenInReihe(), "Arten is indexed by Typ");

// Plain indexing without a search or a bounds check, which is why Arten must follow the order of
// Typ.
const Artzeile& art(Typ typ) { return Arten[static_cast<std::size_t>(typ)]; }

// Which kinds of control a property belongs to, one bit a kind.
using Artmaske = unsigned;
// The kind's number is its bit. By the order of Arten, Liste is 4 and Textfeld 5, so mitText is 16
// | 32 = 48, and a mask has the kind when the AND with its bit is not zero.
constexpr Artmaske bit(Typ typ) { return 1U << static_cast<unsigned>(typ); }
// All bits are set, also those without a kind today, so a kind added later has these properties at
// once. The same holds for ohneFenster and ~mitText.
constexpr Artmaske jede = ~0U;
constexpr Artmaske mitText = bit(Typ::Textfeld) | bit(Typ::Liste);
constexpr Artmaske ohneFenster = ~bit(Typ::Fenster);

// A null container means that the control lies directly on the window.
Anzeige container(const Steuerelement& e) { return e.gestalt().container ? e.gestalt().container : "Form1"; }

Anzeige tabIndex(const Steuerelement& e) {
    // A negative index stands for no place in the tab order; the property is then absent rather
    // than printed as a number.
    if (e.gestalt().tabIndex < 0) return std::nullopt;
    return std::to_string(e.gestalt().tabIndex);
}

Anzeige ausrichtung(const Steuerelement& e) {
    return e.gestalt().ausrichtung == Ausrichtung::Rechts ? "Right" : "Left";
}

Anzeige backColor(const Steuerelement& e) {
    // Without a colour of its own the control shows the word Default, unquoted, so it cannot be
    // taken for a colour value, which stands in quotes.
    if (!e.gestalt().backColor) return "Default";
    const Farbe& f = *e.gestalt().backColor;
    // Appended piece by piece: g++ 12 at -O3 warns falsely (-Wrestrict) about "\"" + std::to_string(...).
    std::string text(1, '"');
    // Each part brings a blank behind it, and the last blank is then overwritten by the closing
    // quote: 255, 255, 192 becomes "255 255 192".
    for (int teil : {f.rot, f.gruen, f.blau}) text += std::to_string(teil) + ' ';
    text.back() = '"';
    return text;
}

// Declared ahead because the table below points to it, while its body looks its values up in that
// same table through eigenschaftText.
Anzeige gestaltText(const Steuerelement& e);

// The properties `show NAME.PROPERTY` knows besides List(N) and LabeledBy: its name, the kinds of control
// that have it, and how its value is printed.
struct Merkmal {
    std::string_view name;
    Artmaske arten;
    // A plain function pointer keeps the table constexpr; for that the lambdas in it must capture
    // nothing. It is called only after the mask has matched, so a reader need not check the kind
    // of control.
    Anzeige (*lesen)(const Steuerelement&);
};

using E = const Steuerelement&;

// clang-format off
constexpr Merkmal Merkmale[] = {
    {"Caption",     ~mitText,               [](E e) -> Anzeige { return Zitat(e.Caption()); }},
    {"Text",        mitText,                [](E e) -> Anzeige { return Zitat(e.Text()); }},
    {"SelStart",    bit(Typ::Textfeld),     [](E e) -> Anzeige { return std::to_string(e.SelStart()); }},
    {"Value",       bit(Typ::Optionsfeld),  [](E e) -> Anzeige { return wahr(e.Value()); }},
    {"ListIndex",   bit(Typ::Liste),        [](E e) -> Anzeige { return std::to_string(e.ListIndex()); }},
    {"ListCount",   bit(Typ::Liste),        [](E e) -> Anzeige { return std::to_string(e.ListCount()); }},
    {"Visible",     jede,                   [](E e) -> Anzeige { return wahr(e.Visible()); }},
    {"Enabled",     jede,                   [](E e) -> Anzeige { return wahr(e.Enabled()); }},
    {"ToolTipText", ohneFenster,            [](E e) -> Anzeige { return Zitat(e.ToolTipText()); }},
    {"Kind",        jede,                   [](E e) -> Anzeige { return std::string(art(e.typ()).klasse); }},
    {"Container",   ohneFenster,            &container},
    {"Left",        jede,                   [](E e) -> Anzeige { return std::to_string(e.gestalt().left); }},
    {"Top",         jede,                   [](E e) -> Anzeige { return std::to_string(e.gestalt().top); }},
    {"Width",       jede,                   [](E e) -> Anzeige { return std::to_string(e.gestalt().width); }},
    {"Height",      jede,                   [](E e) -> Anzeige { return std::to_string(e.gestalt().height); }},
    {"TabIndex",    jede,                   &tabIndex},
    {"FontName",    jede,                   [](E e) -> Anzeige { return Zitat(e.gestalt().schrift.name); }},
    {"FontSize",    jede,                   [](E e) { return zahl(e.gestalt().schrift.groesse); }},
    {"FontBold",    jede,                   [](E e) -> Anzeige { return wahr(e.gestalt().schrift.fett); }},
    {"Alignment",   jede,                   &ausrichtung},
    {"BackColor",   jede,                   &backColor},
    {"Layout",      jede,                   &gestaltText},
};
// clang-format on

// List(N): the list's entry N.
Anzeige listeneintrag(const Steuerelement& e, std::string_view eigenschaft) {
    const auto nummer = inKlammern(eigenschaft, "List(");
    // Entries count from 0, so a list of three has List(0) to List(2). A wrong index, an
    // unreadable number and a control that is no list all give none, and the driver reports each
    // as a missing property.
    if (!nummer || e.typ() != Typ::Liste) return std::nullopt;
    const auto i = ganzzahl(*nummer);
    if (!i || *i < 0 || *i >= e.ListCount()) return std::nullopt;
    return Zitat(e.List(*i));
}

// Pixels(DPI): the control's place and size on a screen of DPI dots per inch, as every binding lays it out.
Anzeige pixel(const Steuerelement& e, std::string_view eigenschaft) {
    const auto dpi = inKlammern(eigenschaft, "Pixels(");
    if (!dpi) return std::nullopt;
    const auto d = ganzzahl(*dpi);
    // Zero and negative resolutions are refused along with those above 9600; the accepted range
    // includes 1 and 9600.
    if (!d || *d < 1 || *d > 9600) return std::nullopt;
    const Gestalt& g = e.gestalt();
    std::string text;
    // The order is left, top, width, height. Each number is followed by a blank, and the last one
    // is taken off afterwards.
    for (int twips : {g.left, g.top, g.width, g.height}) text += std::to_string(zuPixeln(twips, *d)) + ' ';
    text.pop_back();
    return text;
}

Anzeige eigenschaftText(const Steuerelement& e, std::string_view eigenschaft) {
    // The first row of that name decides. If the control's kind is not in its mask, the answer is
    // none at once, without trying the forms with parentheses. The match is exact, including upper
    // and lower case.
    for (const Merkmal& m : Merkmale)
        if (m.name == eigenschaft) return (m.arten & bit(e.typ())) ? m.lesen(e) : std::nullopt;
    if (auto p = pixel(e, eigenschaft)) return p;
    return listeneintrag(e, eigenschaft);
}

// Names of controls, separated by commas.
std::string namen(const std::vector<Steuerelement*>& elemente) {
    std::string text;
    for (const Steuerelement* e : elemente) text += std::string(text.empty() ? "" : ", ") + e->Name();
    return text;
}

// The name or the description the window gives a control for screen readers; empty for none.
std::string benennung(Form1& form, const Steuerelement& e, Benennungsart art) {
    // Matches by address, so e must be the form's own control and not a copy. The first entry of
    // the wanted art counts.
    for (const Benennung& b : Benennungen(form))
        if (b.element == &e && b.art == art) return b.text;
    return {};
}

// The properties that the window's rules give a control: the reading order in a container, whether Tab stops at it,
// and what a screen reader is told of it.
struct Regelmerkmal {
    // Kept apart from Merkmale because these readers need the form as well as the control, and
    // neither of them const.
    std::string_view name;
    Artmaske arten;
    Anzeige (*lesen)(Form1&, Steuerelement&);
};

using FR = Form1&;
using ER = Steuerelement&;

// clang-format off
constexpr Regelmerkmal Regelmerkmale[] = {
    {"Order",                 bit(Typ::Fenster) | bit(Typ::Rahmen), [](FR f, ER e) -> Anzeige { return namen(Lesefolge(f, e)); }},
    {"TabStop",               ohneFenster, [](FR f, ER e) -> Anzeige { return wahr(IstTabstopp(f, e)); }},
    {"AccessibleName",        ohneFenster, [](FR f, ER e) -> Anzeige { return Zitat(benennung(f, e, Benennungsart::Name)); }},
    {"AccessibleDescription", ohneFenster, [](FR f, ER e) -> Anzeige { return Zitat(benennung(f, e, Benennungsart::Beschreibung)); }},
};
// clang-format on

Anzeige regeltext(Form1& form, Steuerelement& e, std::string_view eigenschaft) {
    // The rules' names are tried first; every other name goes on to eigenschaftText. A name placed
    // in both tables would be answered from here only.
    for (const Regelmerkmal& m : Regelmerkmale)
        if (m.name == eigenschaft) return (m.arten & bit(e.typ())) ? m.lesen(form, e) : std::nullopt;
    return eigenschaftText(e, eigenschaft);
}

// The place, looks and first value of a control on one line: the properties of its kind, named, in a fixed order.
Anzeige gestaltText(const Steuerelement& e) {
    // Each name in these lists must be a property the kind has, or its value prints as "?". Layout
    // itself must stay out of them: its reader is this function, so it would call itself without
    // end.
    static constexpr std::string_view fenster[] = {"Kind",     "Width",    "Height",   "Caption",
                                                   "FontName", "FontSize", "FontBold", "BackColor"};
    static constexpr std::string_view ort[] = {"Kind", "Container", "Left", "Top", "Width", "Height", "TabIndex"};
    static constexpr std::string_view aussehen[] = {"FontName",  "FontSize", "FontBold", "Alignment",
                                                    "BackColor", "Visible",  "Enabled",  "ToolTipText"};
    std::vector<std::string_view> namen;
    if (e.typ() == Typ::Fenster) {
        namen.assign(std::begin(fenster), std::end(fenster));
    } else {
        namen.assign(std::begin(ort), std::end(ort));
        if (e.typ() == Typ::Liste)
            namen.insert(namen.end(), {"ListCount", "ListIndex"});
        else if (e.typ() == Typ::Textfeld)
            namen.emplace_back("Text");
        else
            namen.emplace_back("Caption");
        // An option button has both a Caption, added by the last branch above, and a Value, so
        // this is a separate test and not another branch.
        if (e.typ() == Typ::Optionsfeld) namen.emplace_back("Value");
        namen.insert(namen.end(), std::begin(aussehen), std::end(aussehen));
    }
    std::string zeile;
    for (std::string_view name : namen) {
        if (!zeile.empty()) zeile += ", ";
        // Some values are absent for a single control, such as TabIndex when its index is
        // negative. The "?" keeps the name on the line, so controls of one kind show the same
        // columns.
        zeile += std::string(name) + ' ' + eigenschaftText(e, name).value_or("?");
    }
    return zeile;
}

// One script run: it owns the recording services and the form, reads commands line by line and
// writes what they cause to one stream. An error is written and remembered, but the run goes on
// with the next line.
class Sitzung {
public:
    explicit Sitzung(std::ostream& aus) : aus_(aus), dienste_(aus), form_(dienste_.dienste()) {}

    int lauf(std::istream& ein) {
        std::string zeile;
        bool erster = true;
        while (std::getline(ein, zeile)) {
            // Blank lines and lines whose first visible character is # are skipped before anything
            // else, so they may also stand ahead of load. A # further on in a line is an ordinary
            // character.
            const auto anfang = zeile.find_first_not_of(" \t\r");
            if (anfang == std::string::npos || zeile[anfang] == '#') continue;
            auto woerter = zerlege(zeile);
            // The form is loaded only when the first command arrives. A lone load is used up here
            // and leaves the window hidden, so the script can look at it or set it up before a
            // bare show. Any other first line, even one with an open quote, shows the window first
            // and is then handled like the rest.
            if (erster) {
                erster = false;
                form_.Laden();
                if (!woerter || woerter->empty() || woerter->front().text != "load" || woerter->size() != 1)
                    form_.Zeigen();
                else
                    continue;
            }
            if (!woerter) {
                fehler("unclosed quote");
                continue;
            }
            // The line has a visible character, so there is at least one word and w[0] can be read
            // without a check.
            befehl(*woerter);
        }
        // A script without any command still loads and shows the window, so its startup appears in
        // the transcript.
        if (erster) {
            form_.Laden();
            form_.Zeigen();
        }
        // One failed command is enough for 2, however many succeeded after it.
        return gescheitert_ ? 2 : 0;
    }

private:
    // Returns nothing, so that a command can report and leave in one statement: return
    // fehler(...). The flag is never reset.
    void fehler(const std::string& grund) {
        aus_ << "! " << grund << '\n';
        gescheitert_ = true;
    }

    // Reports an unknown name itself; callers only have to return on null, or the error would be
    // written twice.
    Steuerelement* element(const std::string& name) {
        Steuerelement* e = form_.finde(name);
        if (!e) fehler("unknown control " + name);
        return e;
    }

    // One row per command: its name, how many words it takes with its own (most: 0 for any number), which
    // of them must be quoted, and what it does. A line that fits no row is an unknown command.
    struct Befehl {
        std::string_view name;
        std::size_t mindestens, hoechstens;
        unsigned zitiert;  // bit i: word i is quoted
        void (Sitzung::*ausfuehren)(const std::vector<Wort>&);
    };

    // The table sits inside a member function because there the class is complete and the handlers
    // declared further down can be named. Being static, it outlives the call, as the span
    // requires. The two show rows are told apart by their word counts alone; with overlapping rows
    // the first would win.
    static std::span<const Befehl> Befehle() {
        // clang-format off
        static constexpr Befehl befehle[] = {
            {"click",   2, 2, 0b000, &Sitzung::klick},
            {"pick",    3, 3, 0b000, &Sitzung::waehle},
            {"edit",    3, 3, 0b100, &Sitzung::bearbeite},
            {"type",    2, 2, 0b010, &Sitzung::tippe},
            {"key",     2, 2, 0b000, &Sitzung::taste},
            {"caret",   2, 2, 0b000, &Sitzung::caret},
            {"paste",   2, 2, 0b010, &Sitzung::einfuegen},
            {"focus",   2, 2, 0b000, &Sitzung::fokus},
            {"tab",     1, 2, 0b000, &Sitzung::tab},
            {"arrow",   2, 2, 0b000, &Sitzung::pfeil},
            {"close",   1, 1, 0b000, &Sitzung::schliesse},
            {"show",    1, 1, 0b000, &Sitzung::zeigeFenster},
            {"show",    2, 2, 0b000, &Sitzung::zeige},
            {"state",   1, 1, 0b000, &Sitzung::zustand},
            {"printer", 2, 0, 0b000, &Sitzung::drucker},
            {"clock",   3, 3, 0b110, &Sitzung::uhr},
            {"load",    1, 0, 0b000, &Sitzung::laden},
        };
        // clang-format on
        return befehle;
    }

    static bool passt(const Befehl& befehl, const std::vector<Wort>& w) {
        if (w[0].text != befehl.name || w.size() < befehl.mindestens) return false;
        if (befehl.hoechstens != 0 && w.size() > befehl.hoechstens) return false;
        // Word 0, the command itself, is not checked for quotes. For clock the mask 0b110 demands
        // them on words 1 and 2: with word 1 bare, 0b110 >> 1 & 1 is 1, the row does not fit, and
        // the line is reported as an unknown command.
        for (std::size_t i = 1; i < w.size(); ++i)
            if ((befehl.zitiert >> i & 1U) && !w[i].zitiert) return false;
        return true;
    }

    void befehl(const std::vector<Wort>& w) {
        // Tested before the lookup, so after the end every further command gets this answer, also
        // a misspelt one or a mere show.
        if (form_.Beendet()) return fehler("the program has ended");
        for (const Befehl& b : Befehle()) {
            if (!passt(b, w)) continue;
            // Only Fehler is caught, and the run continues after it; an exception of another type
            // would leave lauf.
            try {
                (this->*b.ausfuehren)(w);
            } catch (const Fehler& e) {
                // A handler must never let an error escape; the driver reports it if one does.
                fehler("unhandled error " + std::to_string(e.Nummer()));
            }
            return;
        }
        fehler("unknown command " + w[0].text);
    }

    void tippe(const std::vector<Wort>& w) {
        // Each code goes to the form as a key press of its own, in the order of the text, as if
        // each had been given to the key command.
        for (int code : ZeichenCodes(w[1].text)) form_.Taste(code);
    }

    void taste(const std::vector<Wort>& w) {
        auto code = ganzzahl(w[1].text);
        // The upper limit is the last Unicode code point.
        if (!code || *code < 0 || *code > 0x10FFFF) return fehler("bad key code " + w[1].text);
        form_.Taste(*code);
    }

    void caret(const std::vector<Wort>& w) {
        auto stelle = ganzzahl(w[1].text);
        const auto laenge = static_cast<int>(ZeichenAnzahl(form_.Text1.Text()));
        // The position behind the last character is allowed: a text of 3 characters takes 0 to 3.
        if (!stelle || *stelle < 0 || *stelle > laenge) return fehler("caret out of range " + w[1].text);
        form_.Text1.setSelStart(*stelle);
    }

    void einfuegen(const std::vector<Wort>& w) { form_.Einfuegen(w[1].text); }
    void schliesse(const std::vector<Wort>& /*woerter*/) { form_.Schliessen(); }

    void zeigeFenster(const std::vector<Wort>& /*woerter*/) {
        // Unless the script began with load, lauf has shown the window before the first command
        // ran.
        if (form_.Gezeigt()) return fehler("the window is shown already");
        form_.Zeigen();
    }

    void uhr(const std::vector<Wort>& w) { dienste_.setzeUhr(w[1].text, w[2].text); }
    // Reached only by a load that is not the first command or has further words, since lauf takes
    // the valid one itself.
    void laden(const std::vector<Wort>& /*woerter*/) { fehler("load must be the first command"); }

    void klick(const std::vector<Wort>& w) {
        const std::string& name = w[1].text;
        Steuerelement* e = element(name);
        if (!e) return;
        // The window is a control by name too and is turned away before Klick is asked; otherwise
        // Klick's false means that the control did not take the click.
        if (e == &form_.Fenster || !form_.Klick(*e)) fehler(name + " cannot be clicked");
    }

    void waehle(const std::vector<Wort>& w) {
        const std::string& name = w[1].text;
        const std::string& index = w[2].text;
        Steuerelement* e = element(name);
        if (!e) return;
        // The checks run from kind to state to index, and the first that fails gives the message.
        // Indices count from 0, so -1 cannot be used to clear the selection.
        if (e->typ() != Typ::Liste) return fehler(name + " is no list");
        if (!e->Visible() || !e->Enabled()) return fehler(name + " cannot be clicked");
        auto i = ganzzahl(index);
        if (!i || *i < 0 || *i >= e->ListCount()) return fehler("index out of range " + index);
        form_.Waehle(*e, *i);
    }

    void bearbeite(const std::vector<Wort>& w) {
        const std::string& name = w[1].text;
        const std::string& text = w[2].text;
        Steuerelement* e = element(name);
        if (!e) return;
        if (e->typ() != Typ::Liste) return fehler(name + " is no list");
        if (!e->Visible() || !e->Enabled()) return fehler(name + " cannot be clicked");
        // Goes straight to the control, whereas waehle passes its choice through the form.
        e->tippeInListenfeld(text);
    }

    void fokus(const std::vector<Wort>& w) {
        const std::string& name = w[1].text;
        Steuerelement* e = element(name);
        if (!e) return;
        if (!form_.KannFokusHalten(*e)) return fehler(name + " cannot take the focus");
        form_.Fokus(*e);
    }

    // tab [back]: Tab, or Shift+Tab, from the control holding the focus.
    void tab(const std::vector<Wort>& w) {
        if (w.size() == 2 && w[1].text != "back") return fehler("unknown tab " + w[1].text);
        // The check above leaves "back" as the only second word, so two words mean backwards.
        // Where Tabziel finds no target the focus stays, which is not an error.
        if (Steuerelement* ziel = Tabziel(form_, form_.Fokussiert(), w.size() == 2)) form_.Fokus(*ziel);
    }

    // arrow down|right|up|left: an arrow key on the category button holding the focus.
    void pfeil(const std::vector<Wort>& w) {
        const std::string& richtung = w[1].text;
        // Down and right both mean one step forward, up and left one step back; 0 marks a word
        // that is no direction.
        const int schritt = richtung == "down" || richtung == "right" ? 1
                            : richtung == "up" || richtung == "left"  ? -1
                                                                      : 0;
        if (schritt == 0) return fehler("unknown arrow " + richtung);
        Steuerelement* option = form_.Fokussiert();
        if (!option || option->typ() != Typ::Optionsfeld) return fehler("no category button has the focus");
        if (Steuerelement* ziel = Pfeilziel(form_, *option, schritt)) form_.Fokus(*ziel);
    }

    // printer ok | none | fail STEP...: the steps are the protocol's (print/Druckschritte.h).
    void drucker(const std::vector<Wort>& w) {
        using Z = Aufzeichnung::DruckerZustand;
        struct Zustandszeile {
            std::string_view name;
            Z zustand;
            bool mitSchritten;  // takes one step at least, else none
        };
        static constexpr Zustandszeile zustaende[] = {
            {"ok", Z::Bereit, false}, {"none", Z::Keiner, false}, {"fail", Z::Fehler, true}};
        for (const Zustandszeile& z : zustaende) {
            // The number of words must suit the state: "printer fail" without a step and "printer
            // ok 3" fit no row and end as an unknown printer state.
            if (w[1].text != z.name || (w.size() > 2) != z.mitSchritten) continue;
            std::set<int> schritte;
            // The command table demands two words at least, so begin() + 2 is at most the end.
            for (auto wort = w.begin() + 2; wort < w.end(); ++wort) {
                const auto s = ganzzahl(wort->text);
                // A bad step returns before setzeDrucker is called, so the printer keeps its
                // former state, even if earlier steps in the line were valid. A step given twice
                // counts once.
                if (!s || *s < druckschritt::Schrift || *s > druckschritt::Dokumentende)
                    return fehler("no printer step " + wort->text);
                schritte.insert(*s);
            }
            return dienste_.setzeDrucker(z.zustand, std::move(schritte));
        }
        fehler("unknown printer state");
    }

    void zustand(const std::vector<Wort>& /*woerter*/) {
        // Each control is shown by name alone, which prints the hauptwert of its kind; the form's
        // three values follow in a fixed order.
        for (Steuerelement* e : form_.Steuerelemente()) zeige(e->Name());
        zeige("gegeben");
        zeige("gesucht");
        zeige("Pruefwert");
    }

    void zeige(const std::vector<Wort>& w) { zeige(w[1].text); }

    // What `show NAME` prints besides a control's properties: the form's values and what the window as a whole
    // holds.
    struct Formziel {
        std::string_view name;
        // Takes the session as a parameter because a lambda without captures has no this. Written
        // inside a member function, the lambdas can still reach the private form_ and aus_.
        void (*zeigen)(Sitzung&, const std::string& name);
    };

    static std::span<const Formziel> Formziele() {
        using S = Sitzung&;
        using N = const std::string&;
        // clang-format off
        static constexpr Formziel ziele[] = {
            {"gegeben",   [](S s, N name) { s.wert(name, s.form_.gegeben); }},
            {"gesucht",   [](S s, N name) { s.wert(name, s.form_.gesucht); }},
            {"Pruefwert", [](S s, N name) { s.wert(name, s.form_.Pruefwert); }},
            {"focus",     [](S s, N name) { s.verweis(name, s.form_.Fokussiert()); }},
            {"order",     [](S s, N name) { s.aus_ << name << " = " << namen(LesefolgeGanz(s.form_)) << '\n'; }},
            {"tabstops",  [](S s, N name) { s.aus_ << name << " = " << namen(Tabstopps(s.form_)) << '\n'; }},
            {"ansage",    [](S s, N name) { s.aus_ << name << " = " << Zitat(s.form_.Ergebnisansage()) << '\n'; }},
        };
        // clang-format on
        return ziele;
    }

    void zeige(const std::string& ziel) {
        // The form's own names are tried first, then Faktor(, then controls. A control named like
        // one of these rows could be shown only with a property behind it, as in NAME.Caption.
        for (const Formziel& z : Formziele())
            if (z.name == ziel) return z.zeigen(*this, ziel);
        if (const auto zelle = inKlammern(ziel, "Faktor(")) return zeigeFaktor(ziel, *zelle);
        zeigeEigenschaft(ziel);
    }

    // Faktor(S,G): the factor table's cell of sought unit S and given unit G.
    void zeigeFaktor(const std::string& ziel, std::string_view zelle) {
        // "Faktor(2,5)" arrives here as "2,5" and gives s = 2, g = 5. A blank after the comma does
        // not work: unquoted it splits the word, and quoted it makes ganzzahl refuse " 5". A
        // second comma ends up in g and is refused too.
        const auto komma = zelle.find(',');
        if (komma == std::string_view::npos) return fehler("bad cell " + ziel);
        const auto s = ganzzahl(zelle.substr(0, komma));
        const auto g = ganzzahl(zelle.substr(komma + 1));
        // A number that could not be read counts as outside the table, so the indexing below sees
        // values from 0 to FaktorGroesse - 1 only.
        auto imFeld = [](std::optional<int> i) { return i && *i >= 0 && *i < Form1::FaktorGroesse; };
        if (!imFeld(s) || !imFeld(g)) return fehler("index out of range " + ziel);
        wert(ziel, form_.Faktor[static_cast<std::size_t>(*s)][static_cast<std::size_t>(*g)]);
    }

    // NAME.PROPERTY, or NAME alone for the property of its kind a user looks at first.
    void zeigeEigenschaft(const std::string& ziel) {
        // Without a dot punkt is npos, and substr(0, npos) is the whole text. Only the first dot
        // separates.
        const auto punkt = ziel.find('.');
        Steuerelement* e = element(ziel.substr(0, punkt));
        if (!e) return;
        const std::string eigenschaft =
            punkt == std::string::npos ? std::string(art(e->typ()).hauptwert) : ziel.substr(punkt + 1);
        // LabeledBy and Unit lead to another control instead of a text, so they are answered
        // before the tables and for every kind; where there is none, Nothing is printed and no
        // error counted.
        if (eigenschaft == "LabeledBy") return verweis(ziel, form_.BeschriftungVon(*e));
        if (eigenschaft == "Unit") return verweis(ziel, Einheitsanzeige(form_, *e));
        const auto text = regeltext(form_, *e, eigenschaft);
        if (!text) return fehler("no property " + ziel);
        // Prints the property actually read, not the text asked for: `show NAME` on a list gives
        // NAME.ListIndex = and its value.
        aus_ << e->Name() << '.' << eigenschaft << " = " << *text << '\n';
    }

    void wert(const std::string& name, const Wert& w) { aus_ << name << " = " << beschreibe(w) << '\n'; }
    // A control by its name; Nothing for none.
    void verweis(const std::string& name, const Steuerelement* e) {
        aus_ << name << " = " << (e ? e->Name() : "Nothing") << '\n';
    }

    std::ostream& aus_;
    // Must stay declared before form_: members are built in this order, and the form is given
    // these services in its constructor. They are also destroyed after it.
    Aufzeichnung dienste_;
    Form1 form_;
    bool gescheitert_ = false;
};

}  // namespace

// Every call builds its own session, so nothing carries over from one script to the next. Returns
// 0 when all commands succeeded, otherwise 2.
int SkriptAusfuehren(std::istream& ein, std::ostream& aus) {
    Sitzung sitzung(aus);
    return sitzung.lauf(ein);
}

}  // namespace orva
