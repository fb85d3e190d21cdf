/*
 * Finds the program's loadable parts relative to the running executable, whose path is read from
 * /proc/self/exe, and opens a part with dlopen to look up one entry point.
 */
#include "core/ProgramParts.h"

#include <QCoreApplication>

#include <dlfcn.h>
#include <unistd.h>

namespace velmora {

namespace {

// The folder of the running program file, with its final "/".
std::string programFolder()
{
    std::string path(4096, '\0');
    const ssize_t length = readlink("/proc/self/exe", path.data(), path.size());
    // readlink adds no terminator. A result that fills the whole 4096-byte buffer may be cut, so
    // it counts as unreadable.
    if (length <= 0 || static_cast<std::size_t>(length) >= path.size())
        return {};
    path.resize(static_cast<std::size_t>(length));
    return path.substr(0, path.rfind('/') + 1);
}

} // namespace

std::string programPartPath(const char* fileName)
{
    return programFolder() + VELMORA_PARTS_DIR + "/" + fileName;
}

void* programPartEntry(const std::string& path, const char* name, std::string& why)
{
    // The handle is never closed, so the part stays loaded. RTLD_LOCAL keeps its symbols out of
    // lookups made for parts loaded later.
    void* part = dlopen(path.c_str(), RTLD_LAZY | RTLD_LOCAL);
    void* entry = part ? dlsym(part, name) : nullptr;
    if (!entry) {
        const char* reason = dlerror();
        why = reason ? std::string(reason)
                     : QCoreApplication::translate("velmora::ProgramParts", "нет входа").toStdString();
    }
    return entry;
}

} // namespace velmora
