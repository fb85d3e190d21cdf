#pragma once
// Desktop notifications: a summary line and a body, shown by the desktop's
// notification service.
#include <QString>

#include <functional>

namespace velmora {

class Notifier {
public:
    // Whether the service took the notification; false when there is no
    // service or it did not answer (nothing is reported to the user then).
    using Done = std::function<void(bool taken)>;

    virtual ~Notifier() = default;
    // Returns without waiting for the service; `done` runs once, on this
    // thread, inside the call or later from the event loop. It is not run
    // when the notifier is gone first.
    virtual void notify(const QString& summary, const QString& body, Done done) = 0;
};

} // namespace velmora
