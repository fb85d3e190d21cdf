#pragma once
// A notification service for tests: records what was sent, and can be
// "missing" (refuses everything, as without a service on the bus).
#include "platform/Notifier.h"

#include <QString>
#include <vector>

namespace velmora::test {

struct SentNotification {
    QString summary;
    QString body;
};

class RecordingNotifier : public Notifier {
public:
    bool notify(const QString& summary, const QString& body) override
    {
        ++attempts;
        if (!serviceRunning)
            return false;
        sent.push_back({summary, body});
        return true;
    }

    bool serviceRunning = true;
    int attempts = 0;
    std::vector<SentNotification> sent;
};

} // namespace velmora::test
