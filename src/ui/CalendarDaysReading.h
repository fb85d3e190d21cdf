#pragma once
// A calendar's grid read by a screen reader: each cell as its date
// ("пятница, 15 марта 2024"), days of the neighbouring months saying so,
// the header cells as the weekday's full name. Qt reads the cells as bare
// day numbers.
#include <QDate>
#include <QString>
#include <functional>

class QCalendarWidget;

namespace velmora {

// What a reader hears after a cell's date (its description): the owner's
// word on that day, e.g. the levels of the profile shown.
void describeCalendarDays(QCalendarWidget* calendar, std::function<QString(const QDate&)> describe);

// Installs, once per program, the accessibility factory that serves the
// grid of every QCalendarWidget made afterwards or read for the first time.
void readCalendarDaysAsDates();

} // namespace velmora
