/*
 * Makes a screen reader speak a QCalendarWidget's day grid as full dates instead of bare numbers.
 * readCalendarDaysAsDates installs a factory that wraps the calendar's inner table view in
 * CalendarGridAccessible. That grid hands out one DayCellAccessible per cell, creating it on first
 * request and caching it by child number. Each cell asks the grid for its name, description, role,
 * state and screen rectangle, worked out from the model's shown day number and the month the
 * calendar shows. describeCalendarDays stores the owner's description callback as a named child
 * object of the calendar, where the grid finds it when a cell's description is asked for.
 */
#include "ui/CalendarDaysReading.h"

#include <QAbstractItemModel>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QCalendarWidget>
#include <QCoreApplication>
#include <QDate>
#include <QLocale>
#include <QPointer>
#include <QTableView>

#include <functional>
#include <map>

namespace velmora {
namespace {

// Declared ahead because each cell keeps a pointer back to its grid.
class CalendarGridAccessible;

// What a calendar's owner has to say of each day, kept with the calendar.
class DayDetails : public QObject {
public:
    // Parented to the calendar, so it is deleted with it; the fixed object name is how of() finds
    // it again.
    DayDetails(QCalendarWidget* calendar, std::function<QString(const QDate&)> describe)
        : QObject(calendar)
        , describe(std::move(describe))
    {
        setObjectName(QStringLiteral("velmora_day_details"));
    }
    // Looks only among direct children for the named object; answers null when
    // describeCalendarDays was never called for this calendar.
    static DayDetails* of(const QCalendarWidget* calendar)
    {
        return dynamic_cast<DayDetails*>(
            calendar->findChild<QObject*>(QStringLiteral("velmora_day_details"), Qt::FindDirectChildrenOnly));
    }
    std::function<QString(const QDate&)> describe;
};

// One cell of the grid; it lives as long as the grid's interface.
class DayCellAccessible : public QAccessibleInterface {
public:
    // row and column are model coordinates; -1 in either marks one of the table view's hidden
    // header slots, which text, rect and state treat as empty.
    DayCellAccessible(CalendarGridAccessible* grid, int row, int column)
        : grid_(grid)
        , row_(row)
        , column_(column)
    {
    }

    bool isValid() const override;
    // A cell has no QObject of its own: it exists only as this interface.
    QObject* object() const override { return nullptr; }
    QWindow* window() const override;
    QAccessibleInterface* parent() const override;
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* focusChild() const override { return nullptr; }
    QString text(QAccessible::Text t) const override;
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override;
    QAccessible::Role role() const override;
    QAccessible::State state() const override;

private:
    // Not owned; the grid owns the cell through its registered id.
    CalendarGridAccessible* grid_;
    int row_;
    int column_;
};

class CalendarGridAccessible : public QAccessibleWidget {
public:
    explicit CalendarGridAccessible(QTableView* view)
        : QAccessibleWidget(view, QAccessible::Table)
    {
    }

    // Cells are registered with QAccessible, which then holds them; deleting every id in cells_
    // here ends each cell together with its grid, so none outlives the grid_ it points to.
    ~CalendarGridAccessible() override
    {
        for (const auto& [index, id] : cells_)
            QAccessible::deleteAccessibleInterface(id);
    }

    QTableView* view() const { return static_cast<QTableView*>(widget()); }
    // Null unless the view's parent is a QCalendarWidget; the factory only builds grids for such
    // views, but the helpers still check.
    QCalendarWidget* calendar() const { return qobject_cast<QCalendarWidget*>(view()->parentWidget()); }
    QAbstractItemModel* model() const { return view()->model(); }
    int columns() const { return model() ? model()->columnCount() : 0; }

    // Children are numbered as Qt's table view numbers them in its focus
    // events: its own (hidden) header row and column count, so cell (r, c)
    // of the model is child (r + 1) * (columns + 1) + c + 1. A numbering of
    // our own would make every arrow key speak another day.
    int childCount() const override { return model() ? (model()->rowCount() + 1) * (columns() + 1) : 0; }
    // With a week-number column the model has 8 columns, so cell (0, 0) is child 1 × 9 + 0 + 1 =
    // 10 and cell (2, 3) is 3 × 9 + 3 + 1 = 31.
    int childIndex(int row, int column) const { return (row + 1) * (columns() + 1) + column + 1; }

    QAccessibleInterface* child(int index) const override
    {
        if (index < 0 || index >= childCount())
            return nullptr;
        // A number already seen gets the same interface back, so a reader comparing interfaces
        // meets one object per cell.
        auto found = cells_.find(index);
        if (found != cells_.end())
            return QAccessible::accessibleInterface(found->second);
        // Inverse of childIndex: with 9 per row, child 10 gives row 10 / 9 − 1 = 0 and column 10 %
        // 9 − 1 = 0, while child 0 gives (−1, −1), a hidden header slot.
        auto* cell = new DayCellAccessible(const_cast<CalendarGridAccessible*>(this), index / (columns() + 1) - 1,
                                           index % (columns() + 1) - 1);
        // Registration gives the cell an id and puts it in QAccessible's keeping; cells_ is
        // mutable so this const lookup can fill the cache.
        cells_[index] = QAccessible::registerAccessibleInterface(cell);
        return cell;
    }

    int indexOfChild(const QAccessibleInterface* child) const override
    {
        // Linear search over the cells handed out so far; an interface that child() never produced
        // answers -1.
        for (const auto& [index, id] : cells_) {
            if (QAccessible::accessibleInterface(id) == child)
                return index;
        }
        return -1;
    }

    QAccessibleInterface* childAt(int x, int y) const override
    {
        // Accessibility hit tests arrive in screen coordinates, while indexAt wants viewport
        // coordinates.
        const QPoint at = view()->viewport()->mapFromGlobal(QPoint(x, y));
        const QModelIndex index = view()->indexAt(at);
        return index.isValid() ? child(childIndex(index.row(), index.column())) : nullptr;
    }

    QAccessibleInterface* focusChild() const override
    {
        const QModelIndex current = view()->currentIndex();
        // No focus child unless the view itself holds keyboard focus and has a current cell.
        if (!view()->hasFocus() || !current.isValid())
            return nullptr;
        return child(childIndex(current.row(), current.column()));
    }

    // The header row holds the weekdays' names; a column of week numbers
    // may come first.
    int firstDayRow() const
    {
        const QCalendarWidget* c = calendar();
        // With the weekday header shown, model row 0 is that header and the weeks start at row 1.
        return c && c->horizontalHeaderFormat() != QCalendarWidget::NoHorizontalHeader ? 1 : 0;
    }
    int firstDayColumn() const
    {
        const QCalendarWidget* c = calendar();
        // Likewise, column 0 holds the week numbers when they are shown.
        return c && c->verticalHeaderFormat() != QCalendarWidget::NoVerticalHeader ? 1 : 0;
    }

    // The date of a day cell: the first week shows the end of the month
    // before, the last two the start of the month after.
    QDate dateAt(int row, int column) const
    {
        const QCalendarWidget* c = calendar();
        if (!c || !model())
            return {};
        // The display text is the day of the month; text that converts to 0 or less gives an
        // invalid date.
        const int day = model()->index(row, column).data(Qt::DisplayRole).toInt();
        if (day <= 0)
            return {};
        QDate month(c->yearShown(), c->monthShown(), 1);
        const int week = row - firstDayRow();
        // A day above 7 in week 0 can only belong to the month before (e.g. 29 in the first week),
        // and a day below 15 in week 4 or later to the month after (e.g. 3 in week 5).
        if (week == 0 && day > 7)
            month = month.addMonths(-1);
        else if (week >= 4 && day < 15)
            month = month.addMonths(1);
        // QDate(year, month, day) is invalid when that day does not exist in the month.
        return QDate(month.year(), month.month(), day);
    }

    // Where Qt's table view keeps its hidden headers: nothing to read.
    static bool isViewHeader(int row, int column) { return row < 0 || column < 0; }
    bool isHeaderRow(int row) const { return row < firstDayRow(); }
    bool isWeekColumn(int column) const { return column < firstDayColumn(); }

    QString cellName(int row, int column) const
    {
        const QCalendarWidget* c = calendar();
        if (!c)
            return {};
        const QString shown = model()->index(row, column).data(Qt::DisplayRole).toString();
        if (isHeaderRow(row) || isWeekColumn(column)) {
            if (isHeaderRow(row) && !isWeekColumn(column)) {
                // With Monday (1) first and a week column, column 1 gives (0 + 1 − 1) % 7 + 1 = 1,
                // Monday; with Sunday (7) first, column 2 gives (6 + 1) % 7 + 1 = 1, Monday.
                const int weekday = (c->firstDayOfWeek() - 1 + column - firstDayColumn()) % 7 + 1;
                return c->locale().dayName(weekday, QLocale::LongFormat);
            }
            // Week numbers, and the corner where the header row meets the week column, are read as
            // shown.
            return shown;
        }
        const QDate date = dateAt(row, column);
        if (!date.isValid())
            return shown;
        // dddd and MMMM give the full weekday and month names in the calendar's own locale.
        const QString text = c->locale().toString(date, QStringLiteral("dddd, d MMMM yyyy"));
        if (date.month() == c->monthShown())
            return text;
        // Days outside the shown month get a suffix saying whether they lie before or after it,
        // passed through translate under a fixed context.
        return date < QDate(c->yearShown(), c->monthShown(), 1)
                   ? QCoreApplication::translate("velmora::CalendarDaysReading", "%1, предыдущий месяц").arg(text)
                   : QCoreApplication::translate("velmora::CalendarDaysReading", "%1, следующий месяц").arg(text);
    }

    QString cellDetails(int row, int column) const
    {
        const QCalendarWidget* c = calendar();
        const DayDetails* details = c ? DayDetails::of(c) : nullptr;
        const QDate date = dateAt(row, column);
        // Empty when no describe callback is set or the cell holds no date.
        return details && date.isValid() ? details->describe(date) : QString();
    }

private:
    // Child number to registered interface id, filled lazily by child() and read back by the
    // destructor.
    mutable std::map<int, QAccessible::Id> cells_;
};

bool DayCellAccessible::isValid() const
{
    // Follows the grid's own validity, which QAccessibleWidget ties to its table view still
    // existing.
    return grid_ && grid_->isValid();
}

QWindow* DayCellAccessible::window() const
{
    return grid_->window();
}

QAccessibleInterface* DayCellAccessible::parent() const
{
    return grid_;
}

QString DayCellAccessible::text(QAccessible::Text t) const
{
    if (CalendarGridAccessible::isViewHeader(row_, column_))
        return {};
    if (t == QAccessible::Name)
        return grid_->cellName(row_, column_);
    // Only day cells carry the owner's description; weekday headers and week numbers have none.
    if (t == QAccessible::Description && !grid_->isHeaderRow(row_) && !grid_->isWeekColumn(column_))
        return grid_->cellDetails(row_, column_);
    return {};
}

QRect DayCellAccessible::rect() const
{
    if (CalendarGridAccessible::isViewHeader(row_, column_))
        return {};
    QTableView* view = grid_->view();
    // visualRect is in viewport coordinates, and readers expect screen coordinates, hence the
    // mapping.
    const QRect local = view->visualRect(view->model()->index(row_, column_));
    return QRect(view->viewport()->mapToGlobal(local.topLeft()), local.size());
}

QAccessible::Role DayCellAccessible::role() const
{
    // Row -1 and the weekday row are column headers; column -1 and the week-number column are row
    // headers.
    if (row_ < 0 || grid_->isHeaderRow(row_))
        return QAccessible::ColumnHeader;
    if (column_ < 0)
        return QAccessible::RowHeader;
    return grid_->isWeekColumn(column_) ? QAccessible::RowHeader : QAccessible::Cell;
}

QAccessible::State DayCellAccessible::state() const
{
    QAccessible::State state;
    if (CalendarGridAccessible::isViewHeader(row_, column_)) {
        // Hidden header slots are marked invisible so a reader passes over them.
        state.invisible = true;
        return state;
    }
    // Headers and week numbers carry no state at all.
    if (grid_->isHeaderRow(row_) || grid_->isWeekColumn(column_))
        return state;
    state.focusable = true;
    state.selectable = true;
    const QCalendarWidget* calendar = grid_->calendar();
    const QDate date = grid_->dateAt(row_, column_);
    // Only the selected date reads as selected, and it counts as focused only while the view holds
    // keyboard focus, as in focusChild().
    if (calendar && date.isValid() && date == calendar->selectedDate()) {
        state.selected = true;
        state.focused = grid_->view()->hasFocus();
    }
    // Dates outside the calendar's allowed range read as disabled.
    if (calendar && date.isValid()
        && (date < calendar->minimumDate() || date > calendar->maximumDate()))
        state.disabled = true;
    return state;
}

QAccessibleInterface* calendarGridFactory(const QString& className, QObject* object)
{
    // QCalendarView is the class name of the table view inside QCalendarWidget; returning null
    // leaves any other object to Qt's other factories and its default reading.
    if (className != QLatin1String("QCalendarView") || !object || !object->isWidgetType())
        return nullptr;
    auto* view = qobject_cast<QTableView*>(object);
    // The parent check is what calendar() and the cells' dates rely on.
    if (!view || !qobject_cast<QCalendarWidget*>(view->parentWidget()))
        return nullptr;
    return new CalendarGridAccessible(view);
}

} // namespace

void describeCalendarDays(QCalendarWidget* calendar, std::function<QString(const QDate&)> describe)
{
    // Replaces any earlier callback: the old DayDetails is deleted first, so of() never finds two,
    // and deleting null does nothing when there was none.
    delete DayDetails::of(calendar);
    new DayDetails(calendar, std::move(describe));
}

void readCalendarDaysAsDates()
{
    // The flag keeps repeated calls from installing the factory more than once.
    static bool installed = false;
    if (installed)
        return;
    installed = true;
    QAccessible::installFactory(calendarGridFactory);
}

} // namespace velmora
