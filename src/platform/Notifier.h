#pragma once
// Desktop notifications: a summary line and a body, shown by the desktop's
// notification service.
#include <QString>

namespace velmora {

class Notifier {
public:
    virtual ~Notifier() = default;
    // True when the service took the notification; false when there is no
    // service (nothing is reported to the user then).
    virtual bool notify(const QString& summary, const QString& body) = 0;
};

// For runs without a notification seam: shows nothing.
class SilentNotifier : public Notifier {
public:
    bool notify(const QString&, const QString&) override { return false; }
};

} // namespace velmora
