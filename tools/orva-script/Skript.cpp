// SPDX-FileCopyrightText: 2026 The ORVA developers
// SPDX-License-Identifier: MIT

#include "Skript.h"

#include <charconv>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "Aufzeichnung.h"
#include "values/Fehler.h"
#include "values/Utf8.h"
#include "window/Form1.h"

namespace orva {

namespace {

struct Wort {
    std::string text;
    bool zitiert = false;
};

// Splits a line into words; a quoted word may hold blanks and the escapes \" \\ \n.
std::optional<std::vector<Wort>> zerlege(const std::string& zeile) {
    std::vector<Wort> woerter;
    std::size_t i = 0;
    while (i < zeile.size()) {
        if (zeile[i] == ' ' || zeile[i] == '\t' || zeile[i] == '\r') {
            ++i;
            continue;
        }
        Wort w;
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
                if (c == '\\' && i < zeile.size()) {
                    char e = zeile[i++];
                    w.text += e == 'n' ? '\n' : e;
                } else {
                    w.text += c;
                }
            }
            if (!geschlossen) return std::nullopt;
        } else {
            while (i < zeile.size() && zeile[i] != ' ' && zeile[i] != '\t' && zeile[i] != '\r') w.text += zeile[i++];
        }
        woerter.push_back(std::move(w));
    }
    return woerter;
}

std::optional<int> ganzzahl(const std::string& s) {
    int n = 0;
    auto [ende, fehler] = std::from_chars(s.data(), s.data() + s.size(), n);
    if (fehler != std::errc() || ende != s.data() + s.size()) return std::nullopt;
    return n;
}

std::string wahr(bool b) { return b ? "True" : "False"; }

std::string zahl(double x) {
    char puffer[32];
    auto [ende, fehler] = std::to_chars(puffer, puffer + sizeof puffer, x);
    (void)fehler;
    return std::string(puffer, ende);
}

// The kind of a control by the name of its class in the toolkit the window was first drawn with.
std::string_view Art(Typ typ) {
    switch (typ) {
        case Typ::Fenster: return "Form";
        case Typ::Rahmen: return "Frame";
        case Typ::Beschriftung: return "Label";
        case Typ::Schaltflaeche: return "CommandButton";
        case Typ::Liste: return "ComboBox";
        case Typ::Textfeld: return "TextBox";
        case Typ::Optionsfeld: return "OptionButton";
    }
    return "?";
}

std::string beschreibe(const Wert& w) { return w.istText() ? "String " + Zitat(w.text()) : WertBeschreibung(w); }

class Sitzung {
public:
    explicit Sitzung(std::ostream& aus) : aus_(aus), dienste_(aus), form_(dienste_.dienste()) {}

    int lauf(std::istream& ein) {
        std::string zeile;
        bool erster = true;
        while (std::getline(ein, zeile)) {
            const auto anfang = zeile.find_first_not_of(" \t\r");
            if (anfang == std::string::npos || zeile[anfang] == '#') continue;
            auto woerter = zerlege(zeile);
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
            befehl(*woerter);
        }
        if (erster) {
            form_.Laden();
            form_.Zeigen();
        }
        return gescheitert_ ? 2 : 0;
    }

private:
    void fehler(const std::string& grund) {
        aus_ << "! " << grund << '\n';
        gescheitert_ = true;
    }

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
        for (std::size_t i = 1; i < w.size(); ++i)
            if ((befehl.zitiert >> i & 1u) && !w[i].zitiert) return false;
        return true;
    }

    void befehl(const std::vector<Wort>& w) {
        if (form_.Beendet()) return fehler("the program has ended");
        for (const Befehl& b : Befehle()) {
            if (!passt(b, w)) continue;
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
        for (int code : ZeichenCodes(w[1].text)) form_.Taste(code);
    }

    void taste(const std::vector<Wort>& w) {
        auto code = ganzzahl(w[1].text);
        if (!code || *code < 0 || *code > 0x10FFFF) return fehler("bad key code " + w[1].text);
        form_.Taste(*code);
    }

    void caret(const std::vector<Wort>& w) {
        auto stelle = ganzzahl(w[1].text);
        const auto laenge = static_cast<int>(ZeichenAnzahl(form_.Text1.Text()));
        if (!stelle || *stelle < 0 || *stelle > laenge) return fehler("caret out of range " + w[1].text);
        form_.Text1.setSelStart(*stelle);
    }

    void einfuegen(const std::vector<Wort>& w) { form_.Einfuegen(w[1].text); }
    void schliesse(const std::vector<Wort>& /*woerter*/) { form_.Schliessen(); }

    void zeigeFenster(const std::vector<Wort>& /*woerter*/) {
        if (form_.Gezeigt()) return fehler("the window is shown already");
        form_.Zeigen();
    }

    void uhr(const std::vector<Wort>& w) { dienste_.setzeUhr(w[1].text, w[2].text); }
    void laden(const std::vector<Wort>& /*woerter*/) { fehler("load must be the first command"); }

    void klick(const std::vector<Wort>& w) {
        const std::string& name = w[1].text;
        Steuerelement* e = element(name);
        if (!e) return;
        if (e == &form_.Fenster || !form_.Klick(*e)) fehler(name + " cannot be clicked");
    }

    void waehle(const std::vector<Wort>& w) {
        const std::string& name = w[1].text;
        const std::string& index = w[2].text;
        Steuerelement* e = element(name);
        if (!e) return;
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
        e->tippeInListenfeld(text);
    }

    void fokus(const std::vector<Wort>& w) {
        const std::string& name = w[1].text;
        Steuerelement* e = element(name);
        if (!e) return;
        if (!form_.KannFokusHalten(*e)) return fehler(name + " cannot take the focus");
        form_.Fokus(*e);
    }

    void drucker(const std::vector<Wort>& w) {
        using Z = Aufzeichnung::DruckerZustand;
        if (w[1].text == "ok" && w.size() == 2) return dienste_.setzeDrucker(Z::Bereit);
        if (w[1].text == "none" && w.size() == 2) return dienste_.setzeDrucker(Z::Keiner);
        if (w[1].text == "fail" && w.size() >= 3) {
            std::set<int> schritte;
            for (std::size_t i = 2; i < w.size(); ++i) {
                auto s = ganzzahl(w[i].text);
                if (!s || *s < 3 || *s > 11) return fehler("no printer step " + w[i].text);
                schritte.insert(*s);
            }
            return dienste_.setzeDrucker(Z::Fehler, std::move(schritte));
        }
        fehler("unknown printer state");
    }

    void zustand(const std::vector<Wort>& /*woerter*/) {
        for (Steuerelement* e : form_.Steuerelemente()) zeige(e->Name());
        zeige("gegeben");
        zeige("gesucht");
        zeige("Pruefwert");
    }

    void zeige(const std::vector<Wort>& w) { zeige(w[1].text); }

    void zeige(const std::string& ziel) {
        if (ziel == "gegeben") return wert(ziel, form_.gegeben);
        if (ziel == "gesucht") return wert(ziel, form_.gesucht);
        if (ziel == "Pruefwert") return wert(ziel, form_.Pruefwert);
        if (ziel == "focus") return verweis(ziel, form_.Fokussiert());
        if (ziel == "ansage") {
            aus_ << ziel << " = " << Zitat(form_.Ergebnisansage()) << '\n';
            return;
        }
        if (ziel.rfind("Faktor(", 0) == 0 && ziel.back() == ')') {
            const auto komma = ziel.find(',');
            if (komma == std::string::npos) return fehler("bad cell " + ziel);
            auto s = ganzzahl(ziel.substr(7, komma - 7));
            auto g = ganzzahl(ziel.substr(komma + 1, ziel.size() - komma - 2));
            if (!s || !g || *s < 0 || *g < 0 || *s >= Form1::FaktorGroesse || *g >= Form1::FaktorGroesse)
                return fehler("index out of range " + ziel);
            return wert(ziel, form_.Faktor[static_cast<std::size_t>(*s)][static_cast<std::size_t>(*g)]);
        }
        const auto punkt = ziel.find('.');
        Steuerelement* e = element(ziel.substr(0, punkt));
        if (!e) return;
        std::string eigenschaft;
        if (punkt != std::string::npos)
            eigenschaft = ziel.substr(punkt + 1);
        else if (e->typ() == Typ::Textfeld)
            eigenschaft = "Text";
        else if (e->typ() == Typ::Liste)
            eigenschaft = "ListIndex";
        else if (e->typ() == Typ::Optionsfeld)
            eigenschaft = "Value";
        else
            eigenschaft = "Caption";
        if (eigenschaft == "LabeledBy") return verweis(ziel, form_.BeschriftungVon(*e));
        auto wertText = eigenschaft == "Layout" ? gestaltText(*e) : eigenschaftText(*e, eigenschaft);
        if (!wertText) return fehler("no property " + ziel);
        aus_ << e->Name() << '.' << eigenschaft << " = " << *wertText << '\n';
    }

    // The place, looks and first value of a control on one line: the properties of its kind, named, in a
    // fixed order.
    static std::string gestaltText(const Steuerelement& e) {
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
            if (e.typ() == Typ::Optionsfeld) namen.emplace_back("Value");
            namen.insert(namen.end(), std::begin(aussehen), std::end(aussehen));
        }
        std::string zeile;
        for (std::string_view name : namen) {
            if (!zeile.empty()) zeile += ", ";
            zeile += std::string(name) + ' ' + eigenschaftText(e, std::string(name)).value_or("?");
        }
        return zeile;
    }

    static std::optional<std::string> eigenschaftText(const Steuerelement& e, const std::string& p) {
        const Typ t = e.typ();
        const Gestalt& g = e.gestalt();
        const bool liste = t == Typ::Liste;
        if (p == "Caption" && t != Typ::Textfeld && !liste) return Zitat(e.Caption());
        if (p == "Text" && (t == Typ::Textfeld || liste)) return Zitat(e.Text());
        if (p == "SelStart" && t == Typ::Textfeld) return std::to_string(e.SelStart());
        if (p == "Value" && t == Typ::Optionsfeld) return wahr(e.Value());
        if (p == "ListIndex" && liste) return std::to_string(e.ListIndex());
        if (p == "ListCount" && liste) return std::to_string(e.ListCount());
        if (liste && p.rfind("List(", 0) == 0 && p.back() == ')') {
            auto i = ganzzahl(p.substr(5, p.size() - 6));
            if (!i || *i < 0 || *i >= e.ListCount()) return std::nullopt;
            return Zitat(e.List(*i));
        }
        if (p == "Visible") return wahr(e.Visible());
        if (p == "Enabled") return wahr(e.Enabled());
        if (p == "ToolTipText" && t != Typ::Fenster) return Zitat(e.ToolTipText());
        if (p == "Kind") return std::string(Art(t));
        if (p == "Container" && t != Typ::Fenster) return g.container ? g.container : "Form1";
        if (p == "Left") return std::to_string(g.left);
        if (p == "Top") return std::to_string(g.top);
        if (p == "Width") return std::to_string(g.width);
        if (p == "Height") return std::to_string(g.height);
        if (p == "TabIndex" && g.tabIndex >= 0) return std::to_string(g.tabIndex);
        if (p == "FontName") return Zitat(g.schrift.name);
        if (p == "FontSize") return zahl(g.schrift.groesse);
        if (p == "FontBold") return wahr(g.schrift.fett);
        if (p == "Alignment") return g.ausrichtung == Ausrichtung::Rechts ? "Right" : "Left";
        if (p == "BackColor") {
            if (!g.backColor) return "Default";
            const Farbe& f = *g.backColor;
            return "\"" + std::to_string(f.rot) + ' ' + std::to_string(f.gruen) + ' ' + std::to_string(f.blau) + '"';
        }
        return std::nullopt;
    }

    void wert(const std::string& name, const Wert& w) { aus_ << name << " = " << beschreibe(w) << '\n'; }
    // A control by its name; Nothing for none.
    void verweis(const std::string& name, const Steuerelement* e) {
        aus_ << name << " = " << (e ? e->Name() : "Nothing") << '\n';
    }

    std::ostream& aus_;
    Aufzeichnung dienste_;
    Form1 form_;
    bool gescheitert_ = false;
};

}  // namespace

int SkriptAusfuehren(std::istream& ein, std::ostream& aus) {
    Sitzung sitzung(aus);
    return sitzung.lauf(ein);
}

}  // namespace orva
