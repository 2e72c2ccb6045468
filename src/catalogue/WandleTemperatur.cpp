#include "window/Form1.h"

namespace orva {

void Form1::WandleTemperatur(int gegebenerIndex, int gesuchterIndex, const Wert& wert) {
    (void)gegebenerIndex;
    (void)gesuchterIndex;
    (void)wert;
}

}  // namespace orva
