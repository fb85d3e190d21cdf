/*
 * Makes the QApplication report exceptions thrown while an event is delivered instead of letting
 * them leave the event loop, and gives single steps the same reporting through runReported. Both
 * paths send the text to errorSink_ when it is set, and to a message box otherwise.
 */
#include "platform/Application.h"

#include "platform/MessageBoxPrompter.h"
#include "platform/UnattendedEnd.h"

#include <QCoreApplication>
#include <exception>

namespace velmora {

Application::Application(int& argc, char** argv)
    : QApplication(argc, argv)
{
}

// When errorSink_ is set, the text goes only there and no box is shown.
void Application::reportError(const QString& text)
{
    if (errorSink_) {
        errorSink_(text);
        return;
    }
    // The box becomes a report while a close nobody started runs.
    MessageBoxPrompter prompter;
    prompter.error(text);
}

bool Application::notify(QObject* receiver, QEvent* event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& e) {
        reportError(QString::fromUtf8(e.what()));
    } catch (...) {
        reportError(QCoreApplication::translate("velmora::Application", "Неизвестная ошибка"));
    }
    // An event whose handler threw counts as not handled.
    return false;
}

// Returns true when step finished; only exceptions derived from std::exception are caught and
// reported, others pass out of this call.
bool runReported(const std::function<void()>& step)
{
    try {
        step();
        return true;
    } catch (const std::exception& e) {
        const QString text = QString::fromUtf8(e.what());
        if (auto* app = dynamic_cast<Application*>(QCoreApplication::instance()))
            app->reportError(text);
        else
            MessageBoxPrompter().error(text);
    }
    return false;
}

} // namespace velmora
