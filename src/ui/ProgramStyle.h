#pragma once
// The application style: the one Qt chose for the desktop, with the arrows
// of the calendars' month buttons decoded only at the size shown.

class QStyle;

namespace velmora {

// A new style of that kind, owned by the caller.
QStyle* createProgramStyle();

// Wraps the current application style; call once, before any window exists.
void installProgramStyle();

} // namespace velmora
