// Typing the value into Text1.
#include "window/Form1.h"

namespace orva {

void Form1::Text1_click() { Label7.setCaption(""); }

void Form1::Text1_keypress(int& KeyAscii) {
    (void)KeyAscii;  // TODO
}

void Form1::ErsetzePunkt() {}

}  // namespace orva
