// The one write path and the one removal refuse the program's own files to
// every writer but the data's owner, however the path is spelled: no caller
// can write around the refusal.
#include "core/Errors.h"
#include "core/FileIo.h"
#include "core/OutputTarget.h"
#include "core/ProgramParts.h"
#include "export/HtmlTable.h"
#include "support/Recorders.h"
#include "support/TempFolder.h"

#include <QDir>
#include <QDirIterator>
#include <QRegularExpression>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

#include <fcntl.h>
#include <map>
#include <optional>
#include <unistd.h>

using namespace velmora;
using velmora::test::TempFolder;

namespace {

bool makeLink(const QString& target, const QString& link)
{
    return ::symlink(QFile::encodeName(target).constData(), QFile::encodeName(link).constData()) == 0;
}

// What is at the path now: its bytes, or nothing.
std::optional<QByteArray> contentsOf(const QString& path)
{
    QFile file(path);
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return file.readAll();
}

// Points the per-user data home at a folder of the test for its life.
class UserDataHome {
public:
    explicit UserDataHome(const QString& folder)
        : old_(qgetenv("XDG_DATA_HOME"))
        , had_(qEnvironmentVariableIsSet("XDG_DATA_HOME"))
    {
        qputenv("XDG_DATA_HOME", QFile::encodeName(folder));
    }
    ~UserDataHome()
    {
        if (had_)
            qputenv("XDG_DATA_HOME", old_);
        else
            qunsetenv("XDG_DATA_HOME");
    }

private:
    QByteArray old_;
    bool had_;
};

class CurrentFolder {
public:
    explicit CurrentFolder(const QString& folder) : old_(QDir::currentPath()) { QDir::setCurrent(folder); }
    ~CurrentFolder() { QDir::setCurrent(old_); }

private:
    QString old_;
};

QString programFileFolder()
{
    return QFileInfo(QFile::symLinkTarget(QStringLiteral("/proc/self/exe"))).path();
}

TEST(OwnFiles, TheWritePathAndTheRemovalRefuseEveryOwnFileHoweverSpelled)
{
    TempFolder home;
    const UserDataHome userHome(home.file(QStringLiteral("share")));
    const QString user = home.file(QStringLiteral("share/Velmora"));
    home.write(QStringLiteral("share/Velmora/data/dates.qdn"), "user's profiles");
    home.write(QStringLiteral("share/Velmora/logo/1.bmp"), "user's logo");

    TempFolder inUse;
    inUse.write(QStringLiteral("data/dates.qdn"), "profiles");
    inUse.write(QStringLiteral("data/settings.qdn"), "settings");
    inUse.write(QStringLiteral("logo/1.bmp"), "logo");
    knowProgramFolder(inUse.path());

    TempFolder elsewhere;
    const auto at = [&](const char* name) { return elsewhere.file(QString::fromUtf8(name)); };
    ASSERT_TRUE(makeLink(inUse.file(QStringLiteral("data/dates.qdn")), at("to-dates")));
    ASSERT_TRUE(makeLink(inUse.file(QStringLiteral("data")), at("linked-data")));
    ASSERT_TRUE(makeLink(user + QStringLiteral("/logo"), at("linked-user-logo")));
    ASSERT_TRUE(makeLink(at("linked-data"), at("link-to-link")));
    ASSERT_EQ(::link(QFile::encodeName(inUse.file(QStringLiteral("data/settings.qdn"))).constData(),
                     QFile::encodeName(at("hard-settings")).constData()),
              0);
    ASSERT_EQ(::link(QFile::encodeName(user + QStringLiteral("/data/dates.qdn")).constData(),
                     QFile::encodeName(at("hard-user-dates")).constData()),
              0);
    const int dataFd = ::open(QFile::encodeName(inUse.file(QStringLiteral("data"))).constData(), O_RDONLY | O_DIRECTORY);
    ASSERT_GE(dataFd, 0);
    const QString portable = programFileFolder();
    const QString part = QFile::decodeName(QByteArray::fromStdString(programPartPath(kWindowsPartFile)));

    struct Row {
        const char* name;
        QString path;
    };
    const std::vector<Row> rows = {
        {"in use", inUse.file(QStringLiteral("data/dates.qdn"))},
        {"in use, new file", inUse.file(QStringLiteral("data/new.inc"))},
        {"in use, logo", inUse.file(QStringLiteral("logo/1.bmp"))},
        {"in use, ..", inUse.file(QStringLiteral("logo/../data/settings.qdn"))},
        {"link to a file", at("to-dates")},
        {"linked folder", at("linked-data/settings.qdn")},
        {"linked folder, ..", at("linked-data/../data/dates.qdn")},
        {"link to a link", at("link-to-link/dates.qdn")},
        {"hard link", at("hard-settings")},
        {"/proc/self/fd", QStringLiteral("/proc/self/fd/%1/dates.qdn").arg(dataFd)},
        {"/proc/self/cwd", QStringLiteral("/proc/self/cwd/data/settings.qdn")},
        {"relative", QStringLiteral("data/dates.qdn")},
        {"per-user", user + QStringLiteral("/data/dates.qdn")},
        {"per-user, linked logo folder", at("linked-user-logo/1.bmp")},
        {"per-user, hard link", at("hard-user-dates")},
        {"portable", portable + QStringLiteral("/data/new.html")},
        {"portable logo", portable + QStringLiteral("/logo/9.bmp")},
        {"installed help page", portable + QLatin1Char('/') + installedShareRelative() + QStringLiteral("/help.html")},
        {"program part", part},
        {"program file", QStringLiteral("/proc/self/exe")},
    };
    {
        const CurrentFolder current(inUse.path());
        for (const Row& row : rows) {
            const std::optional<QByteArray> before = contentsOf(row.path);
            // The program's files are offered their own bytes, so a failure
            // here cannot break the program.
            const bool program = row.path == part || row.path == QStringLiteral("/proc/self/exe");
            const QByteArray bytes = before && program ? *before : QByteArray("x");
            try {
                writeFileAtomically(row.path, bytes);
                ADD_FAILURE() << row.name << ": written";
            } catch (const IoError& refused) {
                EXPECT_TRUE(refused.text().contains(row.path)) << row.name << ": " << refused.text().toStdString();
            }
            EXPECT_EQ(contentsOf(row.path), before) << row.name;
            // A link itself may go (what it leads to stays): only a file is tried.
            if (before && !QFileInfo(row.path).isSymLink()) {
                EXPECT_THROW(removeFile(row.path), IoError) << row.name;
                EXPECT_TRUE(QFileInfo::exists(row.path)) << row.name;
            }
        }
    }
    ::close(dataFd);

    // The owner says it writes its own file; anyone may write elsewhere.
    writeFileAtomically(inUse.file(QStringLiteral("data/dates.qdn")), "new profiles", Writer::DataOwner);
    EXPECT_EQ(inUse.read(QStringLiteral("data/dates.qdn")), QByteArray("new profiles"));
    writeFileAtomically(at("out.html"), "table");
    EXPECT_EQ(elsewhere.read(QStringLiteral("out.html")), QByteArray("table"));
    // A link among other files is removed, not what it leads to.
    EXPECT_EQ(removeFile(at("to-dates")), 0);
    EXPECT_TRUE(inUse.exists(QStringLiteral("data/dates.qdn")));
    EXPECT_EQ(removeFile(at("out.html")), 0);
}

// A tables folder that is a link into the data folder or the program's
// parts is refused for tables and for "Удалить таблицы"; in its own
// folder only the tables the program made are removed.
TEST(OwnFiles, TablesGoOnlyIntoATablesFolderOfTheirOwnAndOnlyTablesAreRemoved)
{
    TempFolder folder;
    folder.write(QStringLiteral("data/help.html"), "help");
    folder.write(QStringLiteral("data/help_en.html"), "help en");
    knowProgramFolder(folder.path());
    const QString tables = tablesFolderPath(folder.path());
    test::RecordingPrompter prompter;

    for (const QString& target : {folder.file(QStringLiteral("data")),
                                  QFileInfo(QFile::decodeName(QByteArray::fromStdString(programPartPath(kWindowsPartFile)))).path()}) {
        QDir().mkpath(target);
        QFile::remove(tables);
        ASSERT_TRUE(makeLink(target, tables));
        const QStringList before = QDir(target).entryList(QDir::Files);
        prompter.answerYes();
        EXPECT_THROW(deleteTables(folder.path(), prompter), IoError) << target.toStdString();
        EXPECT_EQ(QDir(target).entryList(QDir::Files), before) << target.toStdString();
    }
    QFile::remove(tables);

    folder.write(QStringLiteral("Таблицы/Биоритмы (17_12 на 7 дней) Анна  -  01.02.1980.html"), "table");
    folder.write(QStringLiteral("Таблицы/notes.html"), "mine");
    folder.write(QStringLiteral("elsewhere/Биоритмы (01_01 на 3 дней) x.html"), "not in the folder");
    ASSERT_TRUE(makeLink(folder.file(QStringLiteral("elsewhere/Биоритмы (01_01 на 3 дней) x.html")),
                         folder.file(QStringLiteral("Таблицы/Биоритмы (02_01 на 3 дней) link.html"))));
    prompter.answerYes();
    deleteTables(folder.path(), prompter);
    EXPECT_FALSE(folder.exists(QStringLiteral("Таблицы/Биоритмы (17_12 на 7 дней) Анна  -  01.02.1980.html")));
    EXPECT_TRUE(folder.exists(QStringLiteral("Таблицы/notes.html")));
    EXPECT_TRUE(folder.exists(QStringLiteral("elsewhere/Биоритмы (01_01 на 3 дней) x.html")));
}

// Every place in the sources that opens a file dialog, prints, opens a file
// for writing, or removes or renames a file, by file and kind. Each goes
// through the write path or is here for the reason given; a new one fails
// this test until it is looked at and listed.
TEST(OwnFiles, EveryWriteInTheSourcesIsAListedOne)
{
    const std::map<QString, QRegularExpression> kinds = {
        {QStringLiteral("dialog"), QRegularExpression(QStringLiteral("QFileDialog\\b"))},
        {QStringLiteral("print"), QRegularExpression(QStringLiteral("QPrinter\\b|QPrintDialog|QPdfWriter"))},
        {QStringLiteral("write"), QRegularExpression(QStringLiteral(
                                      "WriteOnly|ReadWrite|QIODevice::Append|QIODevice::Truncate|O_WRONLY|O_RDWR|O_CREAT|"
                                      "QSaveFile|fopen|ofstream|QImage::save|QImageWriter|\\bpwrite|\\bftruncate"))},
        {QStringLiteral("remove"), QRegularExpression(QStringLiteral(
                                       "::unlink|unlinkat|QFile::remove|QDir::remove|removeRecursively|::rmdir|"
                                       "\\brename\\(|QFile::rename|QFile::copy|::link\\(|::symlink|std::remove\\("))},
    };
    // file (below src/) and kind -> lines
    const std::map<QString, int> listed = {
        // The file dialogs: save dialogs refuse the program's own files.
        {QStringLiteral("ui/FileDialogs.cpp dialog"), 11},
        // Printing: to a file only through printPageAsChosen and the write path.
        {QStringLiteral("ui/printing/PagePrinting.h print"), 3},
        {QStringLiteral("ui/printing/PagePrinting.cpp print"), 4},
        // A PDF and a PNG made in memory, written through the write path.
        {QStringLiteral("ui/GraphWindow.cpp print"), 1},
        {QStringLiteral("ui/GraphWindow.cpp write"), 1},
        {QStringLiteral("core/Logos.cpp write"), 1},
        // Standard output, not a file (/dev/null when it was closed).
        {QStringLiteral("app/TerminalStartUp.cpp write"), 2},
        // Lock files: opened to be locked, never written.
        {QStringLiteral("app/SingleInstance.cpp write"), 2},
        // The write path and the removal themselves.
        {QStringLiteral("core/FileIo.cpp write"), 3},
        {QStringLiteral("core/FileIo.cpp remove"), 4},
        // The emptied tables folder (rmdir removes only an empty folder).
        {QStringLiteral("export/HtmlTable.cpp remove"), 1},
    };
    std::map<QString, int> found;
    QDirIterator it(QStringLiteral(VELMORA_SOURCE_DIR), {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
        const QString relative = QDir(QStringLiteral(VELMORA_SOURCE_DIR)).relativeFilePath(path);
        for (const QString& line : QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'))) {
            const QString code = line.trimmed();
            if (code.startsWith(QLatin1String("//")) || code.startsWith(QLatin1String("#include")))
                continue;
            for (const auto& [kind, pattern] : kinds) {
                if (pattern.match(code).hasMatch())
                    ++found[relative + QLatin1Char(' ') + kind];
            }
        }
    }
    for (const auto& [site, lines] : found) {
        const auto known = listed.find(site);
        EXPECT_TRUE(known != listed.end() && known->second == lines)
            << site.toStdString() << ": " << lines << " lines; a new write, print, dialog or removal must go "
            << "through the write path (FileIo) and be listed here";
    }
    for (const auto& [site, lines] : listed)
        EXPECT_EQ(found[site], lines) << site.toStdString() << " is listed but no longer found";
}

} // namespace
