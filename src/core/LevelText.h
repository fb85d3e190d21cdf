#pragma once
// How a rhythm level is written for people: the day panel and the terminal.
#include <QString>

namespace velmora {

// A level as the panel shows it: "63,49%", and "100 %" for a full level.
QString formatLevelText(double level);

} // namespace velmora
