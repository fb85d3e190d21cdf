#include "core/Autostart.h"

#include "core/Errors.h"
#include "core/FileIo.h"
#include "core/Prompter.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include <cerrno>
#include <unistd.h>

namespace velmora {

namespace {


// Value-level escapes of desktop entries: \s \n \t \r \\.
QString escapeValue(const QString& value)
{
    QString out;
    for (const QChar ch : value) {
        switch (ch.unicode()) {
        case u'\\': out += QStringLiteral("\\\\"); break;
        case u'\n': out += QStringLiteral("\\n"); break;
        case u'\t': out += QStringLiteral("\\t"); break;
        case u'\r': out += QStringLiteral("\\r"); break;
        default: out += ch;
        }
    }
    return out;
}

// A plain string value (TryExec): the escapes above, plus \s for a blank at
// either end, which readers would otherwise strip.
QString escapeStringValue(const QString& value)
{
    QString out = escapeValue(value);
    if (out.startsWith(QLatin1Char(' ')))
        out.replace(0, 1, QStringLiteral("\\s"));
    if (out.endsWith(QLatin1Char(' ')))
        out.replace(out.size() - 1, 1, QStringLiteral("\\s"));
    return out;
}

QString unescapeValue(const QString& value)
{
    QString out;
    for (int i = 0; i < value.size(); ++i) {
        const QChar ch = value.at(i);
        if (ch != u'\\' || i + 1 == value.size()) {
            out += ch;
            continue;
        }
        const QChar next = value.at(++i);
        switch (next.unicode()) {
        case u's': out += QLatin1Char(' '); break;
        case u'n': out += QLatin1Char('\n'); break;
        case u't': out += QLatin1Char('\t'); break;
        case u'r': out += QLatin1Char('\r'); break;
        default: out += next; break;
        }
    }
    return out;
}

// The Exec value of the [Desktop Entry] group, unescaped; empty when none.
QString readExecValue(const QString& path)
{
    QByteArray bytes;
    try {
        bytes = readWholeFile(path, 1024 * 1024); // a pipe or a huge file is no entry of ours
    } catch (const IoError&) {
        return QString();
    }
    bool inMainGroup = false;
    const QStringList lines = QString::fromUtf8(bytes).split(QLatin1Char('\n'));
    for (const QString& raw : lines) {
        const QString line = raw.trimmed();
        if (line.startsWith(QLatin1Char('['))) {
            inMainGroup = line == QStringLiteral("[Desktop Entry]");
            continue;
        }
        if (!inMainGroup)
            continue;
        const int eq = line.indexOf(QLatin1Char('='));
        if (eq > 0 && line.left(eq).trimmed() == QStringLiteral("Exec"))
            return unescapeValue(line.mid(eq + 1).trimmed());
    }
    return QString();
}

// Creates the folder and the missing folders above it (~/.config itself may
// be missing); false with the reason when one cannot be made.
bool makeFolderPath(const QString& folder, QString* whyNot)
{
    const QString parent = QFileInfo(folder).absolutePath();
    if (parent != folder && !QFileInfo(parent).isDir() && !makeFolderPath(parent, whyNot))
        return false;
    return ensureFolder(folder, whyNot);
}

QString entryFileName(const QString& name)
{
    return name + QStringLiteral(".desktop");
}

} // namespace

QString autostartFolderPath()
{
    QString config = qEnvironmentVariable("XDG_CONFIG_HOME");
    if (config.isEmpty() || !QDir::isAbsolutePath(config))
        config = QDir::homePath() + QStringLiteral("/.config");
    return config + QStringLiteral("/autostart");
}

QString autostartEntryPath(const QString& name)
{
    return autostartFolderPath() + QLatin1Char('/') + entryFileName(name);
}

void removeStaleAutostartTempFiles(const QString& name)
{
    // The folder is shared with other programs: only our entry's files go.
    removeStaleTempFiles(autostartFolderPath(), entryFileName(name));
}

QString quoteExecArgument(const QString& path)
{
    // Inside double quotes, " ` $ and \ are escaped with a backslash; a
    // literal % is doubled so it is not read as a field code.
    QString quoted = QStringLiteral("\"");
    for (const QChar ch : path) {
        if (ch == u'"' || ch == u'`' || ch == u'$' || ch == u'\\')
            quoted += QLatin1Char('\\');
        if (ch == u'%')
            quoted += QLatin1Char('%');
        quoted += ch;
    }
    quoted += QLatin1Char('"');
    return escapeValue(quoted);
}

QString unquoteExecArgument(const QString& exec)
{
    const QString value = unescapeValue(exec);
    QString arg;
    int i = 0;
    while (i < value.size() && value.at(i) == u' ')
        ++i;
    if (i < value.size() && value.at(i) == u'"') {
        for (++i; i < value.size() && value.at(i) != u'"'; ++i) {
            QChar ch = value.at(i);
            if (ch == u'\\' && i + 1 < value.size())
                ch = value.at(++i);
            else if (ch == u'%' && i + 1 < value.size() && value.at(i + 1) == u'%')
                ++i;
            arg += ch;
        }
        return arg;
    }
    for (; i < value.size() && value.at(i) != u' '; ++i) {
        if (value.at(i) == u'%' && i + 1 < value.size() && value.at(i + 1) == u'%')
            ++i;
        arg += value.at(i);
    }
    return arg;
}

bool autostartEntryPresent(const QString& name)
{
    return !readExecValue(autostartEntryPath(name)).trimmed().isEmpty();
}

bool writeAutostartEntry(const QString& name, const QString& programPath, Prompter& prompter)
{
    const QString folder = autostartFolderPath();
    QString whyNot;
    if (!makeFolderPath(folder, &whyNot)) {
        prompter.message(QCoreApplication::translate("velmora::Autostart", "Не удаётся записать элемент автозагрузки %1: %2")
                             .arg(QDir::toNativeSeparators(autostartEntryPath(name)), whyNot));
        return false;
    }
    // TryExec lets the session skip the entry once the program is gone. The
    // comment speaks the language in use, and Russian to a Russian session.
    const QString russianComment = QStringLiteral("Биоритмы на сегодня");
    const QString comment = QCoreApplication::translate("velmora::Autostart", "Биоритмы на сегодня");
    const QString entry = QStringLiteral("[Desktop Entry]\n"
                                         "Type=Application\n"
                                         "Name=Velmora\n"
                                         "Comment=%3\n"
                                         "Comment[ru]=%4\n"
                                         "TryExec=%1\n"
                                         "Exec=%2\n"
                                         "Terminal=false\n"
                                         "X-GNOME-Autostart-enabled=true\n")
                              .arg(escapeStringValue(programPath), quoteExecArgument(programPath),
                                   escapeStringValue(comment), russianComment);
    // A failed write is no "cannot open" case: it goes to the error report
    // with the system's reason, the way the registry's own error would.
    try {
        writeFileAtomically(autostartEntryPath(name), entry.toUtf8());
    } catch (const IoError& e) {
        throw IoError(QCoreApplication::translate("velmora::Autostart", "Не удалось записать элемент автозагрузки. %1").arg(e.text()));
    }
    return true;
}

bool deleteAutostartEntry(const QString& name, Prompter& prompter)
{
    const QFileInfo folder(autostartFolderPath());
    const QString path = autostartEntryPath(name);
    const auto refuse = [&](const QString& why) {
        prompter.message(QCoreApplication::translate("velmora::Autostart", "Не удаётся удалить элемент автозагрузки %1: %2")
                             .arg(QDir::toNativeSeparators(path), why));
        return false;
    };
    if (folder.exists() && !folder.isDir())
        return refuse(QCoreApplication::translate("velmora::Autostart", "на месте папки %1 находится файл")
                          .arg(QDir::toNativeSeparators(folder.absoluteFilePath())));
    if (!fileOrLinkExists(path))
        return false;
    if (const int error = removeFile(path))
        return refuse(systemReason(error));
    return true;
}

} // namespace velmora
