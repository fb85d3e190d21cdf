#pragma once
// Something said to a screen reader without moving the focus: a changed
// value the person did not move to (a countdown, a profile's levels).
// Readers follow focus and a few kinds of events; a change of a control's
// name reaches them without its text, so the text comes as a notification
// that appears.
#include <QString>

class QWidget;

namespace velmora {

// Tells the reader `text` as a notification of `widget`'s window. Nothing
// happens while no reader listens.
void announce(QWidget* widget, const QString& text);

} // namespace velmora
