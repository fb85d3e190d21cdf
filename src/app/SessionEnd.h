#pragma once
// The ends of a session that do not go through the window: SIGTERM (log
// out, shutdown, a service manager), SIGHUP (the terminal closed), SIGINT
// (Ctrl+C) and the session manager's request to save. Each closes the
// program as its exit command does.
#include <QObject>

#include <functional>

class QSocketNotifier;

namespace velmora {

class SessionEnd : public QObject {
    Q_OBJECT
public:
    // `closeProgram` runs on the user-interface thread, once per request.
    explicit SessionEnd(std::function<void()> closeProgram, QObject* parent = nullptr);
    ~SessionEnd() override;

private:
    void onSignalPipe();

    std::function<void()> closeProgram_;
    QSocketNotifier* notifier_ = nullptr;
    bool endRequested_ = false;
};

} // namespace velmora
