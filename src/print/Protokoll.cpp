#include "window/Form1.h"

namespace orva {

void Form1::CommandProtdruck_Click() {}

}  // namespace orva
