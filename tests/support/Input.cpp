/*
 * Builds key and mouse events, marks them spontaneous and hands them straight to
 * QApplication::notify, so widgets treat them as window-system input. The key helpers choose a
 * receiver when given null and derive the text a press would carry. The mouse helpers compute
 * local, window and global positions from one point relative to the widget. Each public helper
 * sends its whole press and release sequence synchronously, in order.
 */
#include "support/Input.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWidget>

// The test library marks events spontaneous through this friend of QEvent.
class QSpontaneKeyEvent {
public:
    static void setSpontaneous(QEvent* event) { event->setSpontaneous(); }
};

// Exported by QtGui: offers the key to shortcuts first, as a real key does.
Q_GUI_EXPORT bool qt_sendShortcutOverrideEvent(QObject* o, ulong timestamp, int k, Qt::KeyboardModifiers mods,
                                                const QString& text, bool autorep, ushort count);

namespace velmora::test {

namespace {

// Receiver order is the given widget, then the focus widget of an open popup (or the popup itself
// when it has none), then the application's focus widget, then the active window. When all are
// null, sendKey drops the event.
QWidget* target(QWidget* widget)
{
    if (widget)
        return widget;
    if (QWidget* popup = QApplication::activePopupWidget())
        return popup->focusWidget() ? popup->focusWidget() : popup;
    if (QWidget* focus = QApplication::focusWidget())
        return focus;
    return QApplication::activeWindow();
}

QString keyText(Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    // With Control, Alt or Meta held the event carries no text, so a widget sees a command rather
    // than typing.
    if (modifiers & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return QString();
    switch (key) {
    case Qt::Key_Tab:
        return QStringLiteral("\t");
    case Qt::Key_Backspace:
        return QString(QChar(8));
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return QStringLiteral("\r");
    case Qt::Key_Escape:
        return QString(QChar(27));
    case Qt::Key_Delete:
        return QString(QChar(127));
    default:
        break;
    }
    // Qt's codes for printable ASCII keys equal the character codes, with letters in upper case,
    // so Key_A gives "a" without Shift and "A" with it.
    if (key >= Qt::Key_Space && key <= Qt::Key_AsciiTilde) {
        const QChar c(static_cast<char16_t>(key));
        return (modifiers & Qt::ShiftModifier) ? QString(c) : QString(c).toLower();
    }
    return QString();
}

void sendKey(QWidget* widget, QEvent::Type type, int key, Qt::KeyboardModifiers modifiers, const QString& text)
{
    QWidget* receiver = target(widget);
    if (!receiver)
        return;
    QKeyEvent event(type, key, modifiers, text);
    QSpontaneKeyEvent::setSpontaneous(&event);
    // A press consumed by the shortcut override is not delivered again. The caller still sends the
    // release.
    if (type == QEvent::KeyPress
        && qt_sendShortcutOverrideEvent(receiver, event.timestamp(), key, modifiers, text, false, 1))
        return;
    QApplication::instance()->notify(receiver, &event);
}

void sendMouse(QWidget* widget, QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons buttons)
{
    const QPointF local(at);
    // The scene position is taken relative to the top-level window.
    const QPointF scene(widget->mapTo(widget->window(), at));
    const QPointF global(widget->mapToGlobal(at));
    QMouseEvent event(type, local, scene, global, button, buttons, Qt::NoModifier);
    QSpontaneKeyEvent::setSpontaneous(&event);
    QApplication::instance()->notify(widget, &event);
}

} // namespace

void keyClick(QWidget* widget, Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    const QString text = keyText(key, modifiers);
    sendKey(widget, QEvent::KeyPress, key, modifiers, text);
    sendKey(widget, QEvent::KeyRelease, key, modifiers, text);
}

void keyClicks(QWidget* widget, const QString& text)
{
    for (const QChar c : text) {
        // The key code is the upper-case form and Shift is set only for upper-case characters, so
        // "Ab" sends Key_A with text "a", then Key_B with Shift and text "B".
        int key = c.toUpper().unicode();
        Qt::KeyboardModifiers modifiers = c.isUpper() ? Qt::ShiftModifier : Qt::NoModifier;
        sendKey(widget, QEvent::KeyPress, key, modifiers, QString(c));
        sendKey(widget, QEvent::KeyRelease, key, modifiers, QString(c));
    }
}

void mouseClick(QWidget* widget, QPoint at)
{
    // QPoint() is (0,0), so an explicit click at the origin also goes to the centre.
    if (at.isNull())
        at = widget->rect().center();
    sendMouse(widget, QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton);
    sendMouse(widget, QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton);
}

void mouseDrag(QWidget* widget, QPoint from, QPoint to)
{
    sendMouse(widget, QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
    // The move reports no changed button but the left button held, which is how Qt describes a
    // drag.
    sendMouse(widget, QEvent::MouseMove, to, Qt::NoButton, Qt::LeftButton);
    sendMouse(widget, QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton);
}

void mouseDoubleClick(QWidget* widget, QPoint at)
{
    if (at.isNull())
        at = widget->rect().center();
    sendMouse(widget, QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton);
    sendMouse(widget, QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton);
    // Press, release, double-click, release is the order Qt delivers a double click in.
    sendMouse(widget, QEvent::MouseButtonDblClick, at, Qt::LeftButton, Qt::LeftButton);
    sendMouse(widget, QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton);
}

} // namespace velmora::test
