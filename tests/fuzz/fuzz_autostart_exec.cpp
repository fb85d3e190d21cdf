// The autostart entry's Exec line: any program path is written so that a
// desktop reading the entry starts exactly that path, and the line stays one
// line whatever the path holds.
#include "FuzzSupport.h"
#include "core/Autostart.h"
#include "core/FileIo.h"
#include "core/Prompter.h"

#include <QFile>

using namespace velmora;
using velmora::fuzz::require;

namespace {

class SilentPrompter : public Prompter {
public:
    void show(PromptKind, const QString&, const QString&) override { ++shown; }
    bool ask(PromptKind, const QString&) override { return false; }
    int choose(PromptKind, const QString&, const QStringList& choices) override
    {
        ++shown;
        return static_cast<int>(choices.size()) - 1;
    }
    int shown = 0;
};

// The Exec value of the written entry, as a desktop's entry reader takes it.
QString execValue(const QByteArray& entry)
{
    for (const QByteArray& line : entry.split('\n')) {
        if (line.startsWith("Exec="))
            return QString::fromUtf8(line.mid(5));
    }
    return QString();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // A path as the system hands it over: any bytes but NUL, read as UTF-8.
    QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    bytes.replace('\0', '/');
    const QString path = QStringLiteral("/") + QString::fromUtf8(bytes);

    const QString exec = quoteExecArgument(path);
    require(!exec.contains(QLatin1Char('\n')) && !exec.contains(QLatin1Char('\r')), "the Exec value is one line");
    require(unquoteExecArgument(exec) == path, "the quoted path reads back as itself");

    static bool configured = false;
    if (!configured) {
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(velmora::fuzz::scratchFolder()));
        configured = true;
    }
    SilentPrompter prompter;
    require(writeAutostartEntry(kAutostartEntryName, path, prompter) && prompter.shown == 0, "the entry is written");
    require(autostartEntryPresent(kAutostartEntryName), "a written entry is present");
    const QByteArray entry = readWholeFile(autostartEntryPath(kAutostartEntryName));
    require(unquoteExecArgument(execValue(entry).trimmed()) == path, "the entry starts that very path");
    return 0;
}
