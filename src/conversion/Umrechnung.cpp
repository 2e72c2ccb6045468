// The unit "GO" and the output formats.
#include "window/Form1.h"

namespace orva {

void Form1::Combo3_Click() { Label7.setCaption(""); }

void Form1::Command1_Click() {}

void Form1::FormatiereErgebnis(int formatIndex) { (void)formatIndex; }

}  // namespace orva
