// The module NachgeladenerDrucker loads: the real printer service with everything it links.
#include "window/qt/QtDrucker.h"

extern "C" [[gnu::visibility("default")]] orva::Drucker* orva_drucker_neu() { return new orva::QtDrucker; }
