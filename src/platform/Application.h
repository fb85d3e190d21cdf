#pragma once
// The application object: an exception that escapes an event handler is
// shown in an error box with its text, and the program goes on.
#include <QApplication>
#include <functional>
#include <type_traits>

namespace velmora {

class Application : public QApplication {
public:
    using ErrorSink = std::function<void(const QString&)>;

    Application(int& argc, char** argv);

    bool notify(QObject* receiver, QEvent* event) override;

    // Where error texts go; a message box by default.
    void setErrorSink(ErrorSink sink) { errorSink_ = std::move(sink); }
    void reportError(const QString& text);

private:
    ErrorSink errorSink_;
};

// Runs a step and shows an escaping exception the same way; returns
// false when the step failed.
bool runReported(const std::function<void()>& step);

// Wraps a handler for connect(): its errors end the handler and go to the
// error report right there, so no exception unwinds through Qt's frames.
// The handler takes either all of the signal's arguments or none; the two
// cases are two overloads (an if constexpr inside a nested lambda does not
// compile with Clang).
template <typename Handler>
struct ReportedHandler {
    Handler handler;

    template <typename... Args>
    auto operator()(Args&&... args) const -> std::enable_if_t<std::is_invocable_v<const Handler&, Args&&...>>
    {
        runReported([&] { handler(std::forward<Args>(args)...); });
    }

    template <typename... Args>
    auto operator()(Args&&...) const -> std::enable_if_t<!std::is_invocable_v<const Handler&, Args&&...>>
    {
        runReported([&] { handler(); });
    }
};

template <typename Handler>
ReportedHandler<Handler> reported(Handler handler)
{
    return ReportedHandler<Handler>{std::move(handler)};
}

} // namespace velmora
