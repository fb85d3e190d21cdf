#pragma once
// A clock stopped at a chosen day, which a test may move.
#include "core/Clock.h"

namespace velmora {

class FixedClock : public Clock {
public:
    explicit FixedClock(QDate day) : day_(day) {}
    QDate today() const override { return day_; }
    void setToday(QDate day) { day_ = day; }

private:
    QDate day_;
};

} // namespace velmora
