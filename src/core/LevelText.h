#pragma once
// How a rhythm level is written for people.
#include <QString>

namespace velmora {

// The fixed form, the same in every language: "63,49%", and "100 %" for a
// full level. For anything stored or compared byte for byte.
QString formatLevelText(double level);

// For the screen and the terminal: the level in the program's language
// (QLocale()): "63,49%" in Russian (the same text as formatLevelText),
// "63.49%" in English; "100 %" for a full level in both.
QString displayLevelText(double level);

} // namespace velmora
