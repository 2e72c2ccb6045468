// Typing the value into Text1, and the first point of the text as the decimal comma.
#include <string_view>

#include "values/Fehler.h"
#include "values/Utf8.h"
#include "window/Form1.h"

namespace orva {

void Form1::Text1_click() { Label7.setCaption(""); }

void Form1::Text1_keypress(int& KeyAscii) {
    constexpr int Rueckschritt = 8;
    // Roman letters only while a Roman numeral is given and a decimal number sought;
    // both indices are read anew at every key.
    const bool roemisch = OptRoem.Value() && Combo1.ListIndex() > Combo2.ListIndex();
    const std::string_view erlaubt = roemisch ? "MDCLXVI" : "0123456789,.";
    if (KeyAscii == Rueckschritt) return;
    if (KeyAscii <= 0 || KeyAscii > 127 || erlaubt.find(static_cast<char>(KeyAscii)) == std::string_view::npos)
        KeyAscii = 0;
}

void Form1::ErsetzePunkt() {
    KommaStattPunkt& m = kommaStattPunkt;
    m.arbeitstext = Wert(Text1.Text());
    const std::string& text = m.arbeitstext.text();
    const std::size_t byte = text.find('.');
    long position = 0;  // counted in characters from 1; 0: no point
    if (byte != std::string::npos)
        position = static_cast<long>(ZeichenAnzahl(std::string_view(text).substr(0, byte))) + 1;
    // The position is held in 16 bits.
    if (position > 32767) throw Fehler(Ueberlauf);
    m.punktPosition = static_cast<std::int16_t>(position);
    if (m.punktPosition > 0) {
        Text1.setSelStart(m.punktPosition - 1);
        std::string ersetzt = text;
        ersetzt[byte] = ',';
        m.arbeitstext = Wert(std::move(ersetzt));
    }
    Text1.setText(m.arbeitstext.text());
}

}  // namespace orva
