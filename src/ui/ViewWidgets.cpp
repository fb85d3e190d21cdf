/*
 * Shared widget helpers: filled or rounded shapes and labels that pass their mouse events on as
 * signals, and window moving and centring. It also covers label colours checked against a
 * background, deferred fit-to-text and calendar accessibility. Several helpers work through event
 * filters parented to the object they watch, so each filter lives exactly as long as that object
 * and never consumes the event.
 */
#include "ui/ViewWidgets.h"

#include "analysis/SpecialDays.h"
#include "core/ProfileStore.h"

#include "platform/Application.h"
#include "ui/Painters.h"

#include <QCalendarWidget>
#include <QTextCharFormat>
#include <optional>
#include <vector>
#include <QCoreApplication>
#include <QEvent>
#include <functional>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QSet>
#include <QTimer>
#include <QWindow>

namespace velmora {

ShapeWidget::ShapeWidget(QWidget* parent)
    : QWidget(parent)
{
}

void ShapeWidget::setFill(const QColor& color)
{
    // An unchanged fill is not repainted.
    if (fill_ == color)
        return;
    fill_ = color;
    update();
}

void ShapeWidget::setOutline(const QColor& color, int width)
{
    outline_ = color;
    outlineWidth_ = width;
    update();
}

void ShapeWidget::setRounded(bool rounded)
{
    rounded_ = rounded;
    update();
}

void ShapeWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // A square shape with no outline is a plain fill of the whole widget, with no antialiasing.
    if (!rounded_ && outlineWidth_ == 0) {
        painter.fillRect(rect(), fill_);
        return;
    }
    painter.setRenderHint(QPainter::Antialiasing, rounded_);
    // The box is inset by half the pen width so the stroke stays inside the widget. With width 3,
    // a 20×10 widget draws a 17×7 box.
    const qreal half = outlineWidth_ / 2.0;
    const QRectF box = QRectF(rect()).adjusted(half, half, -half, -half);
    if (outlineWidth_ > 0)
        painter.setPen(QPen(outline_, outlineWidth_));
    else
        painter.setPen(Qt::NoPen);
    painter.setBrush(fill_);
    if (rounded_) {
        // The radius is a quarter of the shorter side: a 17×7 box gets 1.75.
        const qreal radius = std::min(box.width(), box.height()) / 4.0;
        painter.drawRoundedRect(box, radius, radius);
    } else {
        painter.drawRect(box);
    }
    // A shape reached by the keyboard shows that it has the focus.
    if (hasFocus()) {
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(palette().color(QPalette::Highlight), 1, Qt::DashLine));
        // The box is shrunk by one pixel on the right and bottom, because a 1-pixel pen drawn on
        // the full rect would fall just outside it.
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}

void ShapeWidget::mousePressEvent(QMouseEvent* event)
{
    // The base handler is not called, so the press stays accepted and is not passed on to the
    // parent.
    emit pressed(event);
}

void ShapeWidget::mouseReleaseEvent(QMouseEvent* event)
{
    emit released(event);
}

ClickLabel::ClickLabel(const QString& text, QWidget* parent)
    : QLabel(text, parent)
{
}

void ClickLabel::setTextColor(const QColor& color)
{
    setLabelColor(this, color);
}

void ClickLabel::mousePressEvent(QMouseEvent* event)
{
    emit pressed(event);
}

void ClickLabel::mouseReleaseEvent(QMouseEvent* event)
{
    emit released(event);
    // `released` is always sent, but `clicked` only when the button is let go inside the label.
    // Dragging off the label cancels the click.
    if (rect().contains(event->position().toPoint()))
        emit clicked();
}

bool startWindowDrag(QWidget* widget)
{
    QWidget* window = widget->window();
    // This returns false while the window has no native handle yet, or when the platform refuses a
    // system move.
    if (QWindow* handle = window->windowHandle())
        return handle->startSystemMove();
    return false;
}

namespace {

class DragFilter : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Any mouse button starts the move. Returning false still delivers the press to the
        // widget.
        if (event->type() == QEvent::MouseButtonPress) {
            if (auto* widget = qobject_cast<QWidget*>(watched))
                startWindowDrag(widget);
        }
        return false;
    }
};

} // namespace

void dragWindowBy(std::initializer_list<QWidget*> widgets)
{
    for (QWidget* widget : widgets) {
        auto* filter = new DragFilter(widget);
        widget->installEventFilter(filter);
    }
}

void PaintErrorReport::report(QObject* context, std::exception_ptr error, const QString& text)
{
    // Only a change of text is reported, so a paint that fails the same way on every repaint
    // raises a single report.
    if (text == lastText_)
        return;
    lastText_ = text;
    // A message box opened inside a paint would be repainted over and
    // over; the report runs once the paint is done.
    QTimer::singleShot(0, context, [error]() { runReported([error]() { std::rethrow_exception(error); }); });
}

void setLabelColor(QWidget* label, const QColor& color)
{
    QPalette palette = label->palette();
    // ButtonText is set below but not compared, so a label that differs only there is left as it
    // is.
    if (palette.color(QPalette::WindowText) == color && palette.color(QPalette::Text) == color)
        return;
    palette.setColor(QPalette::WindowText, color);
    palette.setColor(QPalette::Text, color);
    palette.setColor(QPalette::ButtonText, color);
    label->setPalette(palette);
}

void setLabelColorOn(QLabel* label, const QColor& color, const QColor& background)
{
    setLabelColor(label, color);
    const std::optional<QColor> plate = textBacking(color, background);
    if (plate) {
        QPalette palette = label->palette();
        if (palette.color(QPalette::Window) != *plate) {
            palette.setColor(QPalette::Window, *plate);
            label->setPalette(palette);
        }
    }
    // With no backing plate the label is drawn transparent again, and the old Window colour stays
    // unused in its palette.
    if (label->autoFillBackground() != plate.has_value())
        label->setAutoFillBackground(plate.has_value());
}

void centerOnScreen(QWidget* window)
{
    const QScreen* screen = window->screen();
    if (!screen)
        return;
    // The frame geometry, including the decorations, is centred on the screen area left free of
    // panels. A window without a screen stays where it is.
    QRect frame = window->frameGeometry();
    frame.moveCenter(screen->availableGeometry().center());
    window->move(frame.topLeft());
}

void giveOwnTaskbarButton(QWidget* window)
{
    // A window not yet created has no handle and keeps its transient parent.
    if (QWindow* handle = window->windowHandle())
        handle->setTransientParent(nullptr);
}

namespace {

class EventWatch : public QObject {
public:
    EventWatch(QObject* parent, QEvent::Type type, std::function<void()> action)
        : QObject(parent)
        , type_(type)
        , action_(std::move(action))
    {
    }
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == type_)
            action_();
        return false;
    }

private:
    QEvent::Type type_;
    std::function<void()> action_;
};

} // namespace

void onEvent(QObject* target, QEvent::Type type, std::function<void()> action)
{
    target->installEventFilter(new EventWatch(target, type, std::move(action)));
}

namespace {

// Widgets that size themselves to their text whenever they are shown. A
// set rather than a property: the check runs for every hidden label on
// every day change.
QSet<const QWidget*>& widgetsFittedOnShow()
{
    // The set is built once, on the first call, and lives for the whole program.
    static QSet<const QWidget*> widgets;
    return widgets;
}

} // namespace

QString shownProfileCaption(const QString& name, const QString& birthDate)
{
    const QDate date = QDate::fromString(birthDate, QStringLiteral("dd.MM.yyyy"));
    // A birth date that does not parse as dd.MM.yyyy is shown exactly as stored.
    return profileCaption(name, date.isValid() ? listDateText(date) : birthDate);
}

void fitToText(QWidget* widget)
{
    // A visible widget is sized at once. A hidden one is hooked to be sized on each Show, and the
    // set stops repeated calls from stacking filters on it.
    if (widget->isVisible()) {
        widget->adjustSize();
        return;
    }
    QSet<const QWidget*>& fittedOnShow = widgetsFittedOnShow();
    if (fittedOnShow.contains(widget))
        return;
    fittedOnShow.insert(widget);
    // The entry goes when the widget does, so a later widget at the same address can be hooked
    // afresh.
    QObject::connect(widget, &QObject::destroyed, [widget] { widgetsFittedOnShow().remove(widget); });
    onEvent(widget, QEvent::Show, [widget] { widget->adjustSize(); });
}

void setUpFixedWindow(QWidget* window, const QString& name, const QString& caption, QSize size)
{
    window->setObjectName(name);
    window->setWindowTitle(caption);
    window->setFont(uiFont(13));
    window->setFixedSize(size);
}

QFrame* makeBevel(QWidget* parent, const QRect& geometry, const QString& name)
{
    auto* bevel = new QFrame(parent);
    bevel->setObjectName(name);
    bevel->setFrameStyle(QFrame::Box | QFrame::Sunken);
    bevel->setGeometry(geometry);
    return bevel;
}

void centerOnFirstShow(QWidget* window, bool& placed)
{
    if (placed)
        return;
    // The flag is set on the first show, so later shows keep wherever the user moved the window.
    placed = true;
    centerOnScreen(window);
}

void nameCalendarParts(QCalendarWidget* calendar)
{
    calendar->setAccessibleName(QCoreApplication::translate("velmora::ViewWidgets", "Календарь"));
    const struct {
        const char* objectName;
        QString name;
    } parts[] = {
        {"qt_calendar_prevmonth", QCoreApplication::translate("velmora::ViewWidgets", "Предыдущий месяц")},
        {"qt_calendar_nextmonth", QCoreApplication::translate("velmora::ViewWidgets", "Следующий месяц")},
        {"qt_calendar_monthbutton", QCoreApplication::translate("velmora::ViewWidgets", "Месяц")},
        {"qt_calendar_yearbutton", QCoreApplication::translate("velmora::ViewWidgets", "Год")},
        {"qt_calendar_yearedit", QCoreApplication::translate("velmora::ViewWidgets", "Год")},
        {"qt_calendar_calendarview", QCoreApplication::translate("velmora::ViewWidgets", "Дни месяца")},
    };
    for (const auto& part : parts) {
        // The parts are found by Qt's internal object names, and a name the calendar lacks is
        // skipped.
        if (auto* widget = calendar->findChild<QWidget*>(QString::fromLatin1(part.objectName)))
            widget->setAccessibleName(part.name);
    }
    // The picked day is told as a date, and told again when it changes.
    QObject::connect(calendar, &QCalendarWidget::selectionChanged, calendar, [calendar] { tellPickedDay(calendar); });
    tellPickedDay(calendar);
}

void keepWeekendsReadable(QCalendarWidget* calendar)
{
    // The colours the calendar came with, kept to shade afresh each time.
    std::vector<std::pair<Qt::DayOfWeek, QColor>> own;
    // Only the weekdays that carry their own foreground are kept and reshaded; the rest keep the
    // calendar's default.
    for (int day = Qt::Monday; day <= Qt::Sunday; ++day) {
        const QTextCharFormat format = calendar->weekdayTextFormat(Qt::DayOfWeek(day));
        if (format.hasProperty(QTextFormat::ForegroundBrush))
            own.emplace_back(Qt::DayOfWeek(day), format.foreground().color());
    }
    // The base colours are captured by value, so each palette change shades them afresh rather
    // than shading an already shaded colour.
    const auto apply = [calendar, own] {
        const QPalette palette = calendar->palette();
        // Dates stand on Base, the weekday headers on AlternateBase or Window.
        const std::vector<QColor> backgrounds{palette.color(QPalette::Active, QPalette::Base),
                                              palette.color(QPalette::Active, QPalette::AlternateBase),
                                              palette.color(QPalette::Active, QPalette::Window),
                                              palette.color(QPalette::Inactive, QPalette::Base),
                                              palette.color(QPalette::Inactive, QPalette::AlternateBase)};
        for (const auto& [day, color] : own) {
            QTextCharFormat format = calendar->weekdayTextFormat(day);
            // Above the floor: the small header letters are smoothed lighter.
            const QColor shade = readableTextColor(color, backgrounds, kTextContrast + 1);
            // A shade that is already in place is not set again.
            if (format.foreground().color() == shade)
                continue;
            format.setForeground(shade);
            calendar->setWeekdayTextFormat(day, format);
        }
    };
    apply();
    onEvent(calendar, QEvent::PaletteChange, apply);
}

void tellPickedDay(QCalendarWidget* calendar)
{
    // The date is written in the calendar's locale, with the weekday and month named in full, and
    // is given to both the calendar and its grid of days.
    const QString date = calendar->locale().toString(calendar->selectedDate(), QStringLiteral("dddd, d MMMM yyyy"));
    calendar->setAccessibleDescription(date);
    if (QWidget* days = calendar->findChild<QWidget*>(QStringLiteral("qt_calendar_calendarview")))
        days->setAccessibleDescription(date);
}

} // namespace velmora
