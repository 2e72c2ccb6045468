#include "window/Form1.h"

namespace orva {

void Form1::ComRoem_Click() {}
void Form1::Pruefung_Click() {}
void Form1::DezimalZuRoemisch() {}
void Form1::RoemischZuDezimal() {}

}  // namespace orva
