#pragma once
// Today's date, behind an interface so that tests can fix it.
#include <QDate>

namespace velmora {

class Clock {
public:
    virtual ~Clock() = default;
    virtual QDate today() const = 0;
};

class SystemClock : public Clock {
public:
    QDate today() const override { return QDate::currentDate(); }
};

} // namespace velmora
