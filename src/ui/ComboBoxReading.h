#pragma once
// A combo box read by a screen reader by its name and then its value
// ("Профиль, выпадающий список, Анна  -  01.02.1980"). On Linux Qt reads a
// combo box's current text as its name, so the name given to it was never
// heard, nor which of two selectors is which.

namespace velmora {

// Installs, once per program, the accessibility factory that serves every
// combo box that cannot be typed into.
void readComboBoxesByName();

} // namespace velmora
