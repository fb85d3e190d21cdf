#pragma once
// Today's date, injectable so tests can fix it.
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

class FixedClock : public Clock {
public:
    explicit FixedClock(QDate day) : day_(day) {}
    QDate today() const override { return day_; }
    void setToday(QDate day) { day_ = day; }

private:
    QDate day_;
};

} // namespace velmora
