#pragma once
// Small building blocks shared by the analysis windows: a filled shape,
// a label that reports clicks, and the drag of a window by its body.
#include <QColor>
#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QWidget>
#include <exception>
#include <functional>

class QCalendarWidget;

namespace velmora {

// A rectangle (optionally rounded) filled with one colour, with an optional
// outline drawn inside its bounds.
class ShapeWidget : public QWidget {
    Q_OBJECT
public:
    explicit ShapeWidget(QWidget* parent = nullptr);

    void setFill(const QColor& color);
    QColor fill() const { return fill_; }
    void setOutline(const QColor& color, int width); // width 0: no outline
    void setRounded(bool rounded);

signals:
    void pressed(QMouseEvent* event);
    void released(QMouseEvent* event);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QColor fill_ = Qt::white;
    QColor outline_;
    int outlineWidth_ = 0;
    bool rounded_ = false;
};

// A label whose mouse presses, releases and clicks are signalled.
class ClickLabel : public QLabel {
    Q_OBJECT
public:
    explicit ClickLabel(const QString& text, QWidget* parent = nullptr);

    void setTextColor(const QColor& color);

signals:
    void clicked();
    void pressed(QMouseEvent* event);
    void released(QMouseEvent* event);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
};

// Lets the window manager move the widget's window with the mouse, as if
// its title bar had been grabbed. Returns false where that is unsupported.
bool startWindowDrag(QWidget* widget);

// Installs a mouse-press filter on each widget that starts the window drag.
void dragWindowBy(std::initializer_list<QWidget*> widgets);

// Calls `action` each time `target` (a widget or its native window)
// receives an event of `type`; the event then goes on as usual.
void onEvent(QObject* target, QEvent::Type type, std::function<void()> action);

// Sizes a widget to its text: at once when it is visible, otherwise when it
// is next shown. Measuring text loads fonts and lays the text out, which
// neither a start-up nor a day change should pay for text nobody sees.
void fitToText(QWidget* widget);

// A profile as the windows list it: its name and its birth date in the
// language's style ("Anna  -  2 Jul 1985"); the stored text when that is no
// date. Files and the command line keep the stored caption.
QString shownProfileCaption(const QString& name, const QString& birthDate);

// Name, caption, the program's font and a fixed client size of a window.
void setUpFixedWindow(QWidget* window, const QString& name, const QString& caption, QSize size);

// The sunken frame that groups a window's fields.
QFrame* makeBevel(QWidget* parent, const QRect& geometry, const QString& name = QStringLiteral("frame"));

// Centres the window on the screen the first time it is shown; later
// showings keep where the user put it.
void centerOnFirstShow(QWidget* window, bool& placed);

// Paint events run again on every expose; an error met while painting is
// reported once per failing state rather than at every repaint, and
// outside the paint.
class PaintErrorReport {
public:
    void report(QObject* context, std::exception_ptr error, const QString& text);
    // The error was already reported by whoever met it first.
    void markReported(const QString& text) { lastText_ = text; }
    void reset() { lastText_.clear(); }

private:
    QString lastText_;
};

// The text colour of a label (WindowText role).
void setLabelColor(QWidget* label, const QColor& color);

// The text colour of a label drawn on `background`; where that colour does
// not read there, the label gets a plate behind its text (see textBacking).
void setLabelColorOn(QLabel* label, const QColor& color, const QColor& background);

// Centres a top-level window on its screen.
void centerOnScreen(QWidget* window);

// A top-level window that is not transient for its parent gets a taskbar
// button of its own. Call once its native window exists (in showEvent).
void giveOwnTaskbarButton(QWidget* window);

// Names a month calendar and its navigation parts for screen readers.
void nameCalendarParts(QCalendarWidget* calendar);
// Keeps the weekend days' own colour (red) for the weekday headers and
// dates, in the shade of it that reads on the calendar's backgrounds under
// the palette of the moment, light or dark.
void keepWeekendsReadable(QCalendarWidget* calendar);
// Tells the picked day as a date (done on every change of the selection;
// needed again after a change made with the calendar's signals blocked).
void tellPickedDay(QCalendarWidget* calendar);

} // namespace velmora
