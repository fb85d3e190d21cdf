#include "app/SessionEnd.h"

#include <QGuiApplication>
#include <QSessionManager>
#include <QSocketNotifier>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace velmora {

namespace {

// A signal handler may only write to a pipe; the event loop reads it.
int signalPipe[2] = {-1, -1};

// A signal the event loop has not taken within this time finds it blocked
// (a read that never returns): the signal then ends the program as it
// would without a handler. The files stay whole, each save being atomic.
// Once a signal is heard the close runs, which may take long on a slow disk
// and waits for nobody: later signals do not cut it short.
constexpr unsigned kUnheardSeconds = 3;
volatile sig_atomic_t unheardSignal = 0;
volatile sig_atomic_t signalHeard = 0;

void onTerminationSignal(int number)
{
    const char byte = static_cast<char>(number);
    const int savedErrno = errno;
    [[maybe_unused]] const ssize_t written = ::write(signalPipe[1], &byte, 1);
    if (unheardSignal == 0 && signalHeard == 0) {
        unheardSignal = number;
        ::alarm(kUnheardSeconds);
    }
    errno = savedErrno;
}

void onUnheardSignal(int)
{
    const int number = unheardSignal;
    if (number == 0)
        return;
    struct sigaction action {};
    action.sa_handler = SIG_DFL;
    sigemptyset(&action.sa_mask);
    ::sigaction(number, &action, nullptr);
    ::raise(number);
}

constexpr int kSignals[] = {SIGTERM, SIGHUP, SIGINT};

} // namespace

SessionEnd::SessionEnd(std::function<void()> closeProgram, QObject* parent)
    : QObject(parent)
    , closeProgram_(std::move(closeProgram))
{
    if (signalPipe[0] < 0 && ::pipe2(signalPipe, O_CLOEXEC | O_NONBLOCK) != 0)
        signalPipe[0] = signalPipe[1] = -1;
    if (signalPipe[0] >= 0) {
        notifier_ = new QSocketNotifier(signalPipe[0], QSocketNotifier::Read, this);
        connect(notifier_, &QSocketNotifier::activated, this, &SessionEnd::onSignalPipe);
        struct sigaction action {};
        action.sa_handler = onTerminationSignal;
        sigemptyset(&action.sa_mask);
        action.sa_flags = SA_RESTART;
        for (const int number : kSignals)
            ::sigaction(number, &action, nullptr);
        struct sigaction unheard {};
        unheard.sa_handler = onUnheardSignal;
        sigemptyset(&unheard.sa_mask);
        ::sigaction(SIGALRM, &unheard, nullptr);
    }
    if (auto* gui = qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
        connect(gui, &QGuiApplication::commitDataRequest, this, [this](QSessionManager&) { closeProgram_(); },
                Qt::DirectConnection);
    }
}

SessionEnd::~SessionEnd()
{
    // Back to the default: a signal after the window is gone ends the
    // program. Once a signal has asked for the end, the ones that follow
    // (a second SIGTERM during the tear-down) ask for what is done already.
    ::alarm(0);
    struct sigaction action {};
    action.sa_handler = endRequested_ ? SIG_IGN : SIG_DFL;
    sigemptyset(&action.sa_mask);
    for (const int number : kSignals)
        ::sigaction(number, &action, nullptr);
}

void SessionEnd::onSignalPipe()
{
    char bytes[16];
    while (::read(signalPipe[0], bytes, sizeof bytes) > 0) {
    }
    // Heard: the close runs (a slow disk may make it long).
    signalHeard = 1;
    ::alarm(0);
    unheardSignal = 0;
    endRequested_ = true;
    closeProgram_();
}

} // namespace velmora
