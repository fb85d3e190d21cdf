/*
 * A line edit for dates with a trailing drop-down action that opens a popup calendar, built on
 * first use and reused after that. The text is parsed afresh on each date() call, and the error
 * flag colours the text red and adds a tooltip. tidy rewrites a valid date in the standard form or
 * marks bad text; it runs on Enter and when focus leaves, unless focus goes to the popup. A mouse
 * click into the field selects all of it only once the button is released.
 */
#include "ui/DateField.h"

#include "core/ProgramLanguage.h"
#include "core/DateText.h"
#include "ui/Painters.h"
#include "ui/ViewWidgets.h"

#include <QAction>
#include <QApplication>
#include <QCalendarWidget>
#include <QKeyEvent>
#include <QLocale>
#include <QMouseEvent>
#include <QPalette>
#include <QStyle>

namespace velmora {

DateField::DateField(QWidget* parent)
    : QLineEdit(parent)
{
    QAction* drop = addAction(style()->standardIcon(QStyle::SP_ArrowDown), QLineEdit::TrailingPosition);
    drop->setToolTip(tr("Календарь"));
    connect(drop, &QAction::triggered, this, &DateField::showCalendar);
    // Editing can clear a mark but never set one, so a half-typed date is not flagged until tidy
    // runs.
    connect(this, &QLineEdit::textEdited, this, [this] {
        if (error_ && date().isValid())
            markError(false);
    });
}

QDate DateField::parse(const QString& text)
{
    return parseTypedDate(text);
}

QDate DateField::date() const
{
    return parse(text());
}

void DateField::setDate(const QDate& date)
{
    setText(formatDateText(date));
    markError(false);
}

void DateField::setStoredText(const QString& text)
{
    setText(text);
    markError(!date().isValid());
}

void DateField::markError(bool error)
{
    error_ = error;
    // Starting from the application palette each time means clearing the mark restores the normal
    // text colour.
    QPalette shown = QApplication::palette(this);
    if (error)
        shown.setColor(QPalette::Text, Qt::red);
    setPalette(shown);
    setToolTip(error ? tr("Это не дата. Введите дату в виде дд.мм.гггг, например 24.08.1995.")
                     : QString());
}

void DateField::tidy()
{
    const QDate typed = date();
    // A valid date is rewritten through setDate, so "15031985" shows in formatDateText's form.
    if (typed.isValid())
        setDate(typed);
    else if (!text().isEmpty() || error_)
        markError(true);
}

void DateField::focusInEvent(QFocusEvent* event)
{
    QLineEdit::focusInEvent(event); // Tab selects the whole text
    // A click into the field selects it too, once the click is done.
    selectOnRelease_ = event->reason() == Qt::MouseFocusReason;
}

void DateField::focusOutEvent(QFocusEvent* event)
{
    QLineEdit::focusOutEvent(event);
    // Focus leaving for the popup calendar must not mark text the user is about to replace.
    if (event->reason() != Qt::PopupFocusReason)
        tidy();
}

void DateField::mouseReleaseEvent(QMouseEvent* event)
{
    QLineEdit::mouseReleaseEvent(event);
    // A drag that selected text itself keeps its own selection.
    if (selectOnRelease_ && !hasSelectedText())
        selectAll();
    selectOnRelease_ = false;
}

void DateField::keyPressEvent(QKeyEvent* event)
{
    if ((event->key() == Qt::Key_Down && (event->modifiers() & Qt::AltModifier)) || event->key() == Qt::Key_F4) {
        showCalendar();
        return;
    }
    // Enter is still passed on to QLineEdit below, because its text is not printable.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        tidy();
    // Only digits and dots belong in a date.
    const QString typed = event->text();
    // Single printable characters other than digits and dots are swallowed; arrows, Backspace and
    // Ctrl/Alt shortcuts pass through.
    if (typed.size() == 1 && typed.at(0).isPrint() && !typed.at(0).isDigit() && typed.at(0) != QLatin1Char('.')
        && !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void DateField::showCalendar()
{
    if (!calendar_) {
        calendar_ = new QCalendarWidget(this);
        calendar_->setWindowFlags(Qt::Popup);
        calendar_->setFirstDayOfWeek(weekStart(programLanguage()));
        calendar_->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
        nameCalendarParts(calendar_);
        keepWeekendsReadable(calendar_);
        connect(calendar_, &QCalendarWidget::clicked, this, [this](QDate picked) {
            setDate(picked);
            calendar_->hide();
            // PopupFocusReason keeps focusInEvent from arming select-on-release after a pick.
            setFocus(Qt::PopupFocusReason);
        });
        connect(calendar_, &QCalendarWidget::activated, this, [this](QDate picked) {
            setDate(picked);
            calendar_->hide();
        });
    }
    // The calendar opens on the typed date; a text that is no date is only
    // replaced when the user picks one.
    const QDate shown = date();
    // Text that is no date opens the calendar on today.
    calendar_->setSelectedDate(shown.isValid() ? shown : QDate::currentDate());
    calendar_->adjustSize();
    // The popup is a top-level window, so it is placed in global coordinates just below the field.
    calendar_->move(mapToGlobal(QPoint(0, height())));
    calendar_->show();
    calendar_->setFocus(Qt::PopupFocusReason);
}

} // namespace velmora
