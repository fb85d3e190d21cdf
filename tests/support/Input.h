#pragma once
// Real input for widgets: key and mouse events delivered the way the
// window system delivers them (spontaneous, through QApplication::notify,
// with the shortcut override first), so focus changes, selections and
// validators behave as they do for a person at the keyboard.
#include <QPoint>
#include <QString>
#include <Qt>

class QWidget;

namespace velmora::test {

// Press and release one key on `widget` (or the focus widget when null).
void keyClick(QWidget* widget, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);

// Types each character of `text`, one key press and release each.
void keyClicks(QWidget* widget, const QString& text);

// A left click at `at` (the centre when null), giving focus as a click does.
void mouseClick(QWidget* widget, QPoint at = QPoint());

// Press, move to `to` with the button down, release: positions relative to
// `widget`.
void mouseDrag(QWidget* widget, QPoint from, QPoint to);

// Press and release twice, the second press a double click.
void mouseDoubleClick(QWidget* widget, QPoint at = QPoint());

} // namespace velmora::test
