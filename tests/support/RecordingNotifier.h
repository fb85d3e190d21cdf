#pragma once
// A notification service for tests: records what was sent, and can be
// "missing" (refuses everything, as without a service on the bus) or slow
// (keeps the answers until release()).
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
    void notify(const QString& summary, const QString& body, Done done) override
    {
        ++attempts;
        if (!serviceRunning) {
            done(false);
            return;
        }
        sent.push_back({summary, body});
        if (holdAnswers)
            held_.push_back(std::move(done));
        else
            done(true);
    }

    // Answers every call held so far.
    void release(bool taken = true)
    {
        std::vector<Done> answers;
        answers.swap(held_);
        for (Done& done : answers)
            done(taken);
    }

    bool serviceRunning = true;
    bool holdAnswers = false;
    int attempts = 0;
    std::vector<SentNotification> sent;

private:
    std::vector<Done> held_;
};

} // namespace velmora::test
