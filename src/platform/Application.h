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
template <typename Handler>
auto reported(Handler handler)
{
    // The handler takes either all of the signal's arguments or none.
    return [handler = std::move(handler)](auto&&... args) {
        runReported([&] {
            if constexpr (std::is_invocable_v<const Handler&, decltype(args)...>)
                handler(std::forward<decltype(args)>(args)...);
            else
                handler();
        });
    };
}

} // namespace velmora
