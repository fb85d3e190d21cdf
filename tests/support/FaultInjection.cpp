/*
 * Drives the preloaded fault library through environment variables. The constructor sets the four
 * VELMORA_FAULT_ variables and the destructor removes them, and each then calls the library's
 * reload hook, found by symbol lookup, so the library reads the new values at once.
 */
#include "support/FaultInjection.h"

#include <QByteArray>
#include <cstdlib>
#include <dlfcn.h>
#include <stdexcept>
#include <string>

namespace velmora::test {

namespace {

using ReloadFn = void (*)();

ReloadFn reloadFunction()
{
    // RTLD_DEFAULT searches every loaded object, so null here means the library is not loaded.
    return reinterpret_cast<ReloadFn>(dlsym(RTLD_DEFAULT, "velmora_fault_reload"));
}

void reload()
{
    if (ReloadFn reload = reloadFunction())
        reload();
}

} // namespace

bool InjectedFault::available()
{
    return reloadFunction() != nullptr;
}

InjectedFault::InjectedFault(const char* op, const QString& pathGlob, int error, long long afterBytes)
{
    // Throws before any variable is set, so nothing is left behind.
    if (!available())
        throw std::runtime_error("the fault library is not preloaded");
    setenv("VELMORA_FAULT_OP", op, 1);
    setenv("VELMORA_FAULT_PATH", pathGlob.toUtf8().constData(), 1);
    setenv("VELMORA_FAULT_ERRNO", std::to_string(error).c_str(), 1);
    setenv("VELMORA_FAULT_AFTER", std::to_string(afterBytes).c_str(), 1);
    reload();
}

InjectedFault::~InjectedFault()
{
    unsetenv("VELMORA_FAULT_OP");
    unsetenv("VELMORA_FAULT_PATH");
    unsetenv("VELMORA_FAULT_ERRNO");
    unsetenv("VELMORA_FAULT_AFTER");
    reload();
}

} // namespace velmora::test
