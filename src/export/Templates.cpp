/*
 * Holds the built-in texts of the five HTML template files, writes any missing file with its
 * default, and reads a template file back as CR LF-joined text. Defaults are translated when built
 * and written once as Windows-1251; readTemplate and templateTextFromBytes turn a file's bytes
 * into the same text form, whatever line breaks the file uses. ensureTemplateFiles is expected
 * before the files are read, but readTemplate also copes with a missing file by returning an empty
 * string.
 */
#include "export/Templates.h"

#include "core/Errors.h"
#include "core/FileIo.h"
#include "core/SettingsStore.h"
#include "core/TextCodec.h"
#include "core/Links.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStringList>

namespace velmora {

namespace {

// The defaults are written in the program's language at the first start;
// a file that exists keeps its words whatever the language later is.
QStringList beginLines()
{
    return {
        QStringLiteral("<html>"),
        QStringLiteral(" <head>"),
        QStringLiteral("\t\t<meta http-equiv=\"Content-Type\" content=\"text/html\" charset=\"windows-1251\">"),
        QStringLiteral("\t\t<title>%1</title>")
            .arg(QCoreApplication::translate("velmora::Templates", "-Ваши биоритмы-")),
        QStringLiteral("\t\t<style type=\"text/css\">"),
        QStringLiteral("\t\t\t<!--"),
        QStringLiteral("\t\t\t\tH2{color: #92304d};"),
        QStringLiteral("\t\t\t\tbody{font-family:Tahoma; font-size: 14};"),
        QStringLiteral("\t\t\t-->"),
        QStringLiteral("\t\t</style>"),
        QStringLiteral("\t</head>"),
        QStringLiteral("<body bgcolor=\"#f9f7d9\" text=\"#000080\" link=\"#92304d\" vlink=\"#92304d\" alink=\"#fb99b6\">"),
        QStringLiteral("\t<center>"),
    };
}

QStringList headLines()
{
    // The four column headers follow the order in which buildTable writes the cells of each row.
    return {
        QStringLiteral("\t<p>%1</p>").arg(QCoreApplication::translate("velmora::Templates", "Ваша активность:")),
        QStringLiteral("\t<table width=\"80%\" border=\"2\" align=\"center\" bordercolor=\"#33CC00\">"),
        QStringLiteral("\t\t<tr align=center>"),
        QStringLiteral("\t\t\t<th>%1</th>").arg(QCoreApplication::translate("velmora::Templates", "Дата")),
        QStringLiteral("\t\t\t<th>%1</th>").arg(QCoreApplication::translate("velmora::Templates", "Физическая")),
        QStringLiteral("\t\t\t<th>%1</th>").arg(QCoreApplication::translate("velmora::Templates", "Эмоциональная")),
        QStringLiteral("\t\t\t<th>%1</th>").arg(QCoreApplication::translate("velmora::Templates", "Интелектуальная")),
        QStringLiteral("\t\t</tr>"),
    };
}

QStringList endLines()
{
    // The link texts come from links and are put into the translated sentences, so a translation
    // keeps the addresses unchanged.
    const QString home = QString::fromUtf8(links::kHomePage);
    const QString site = QString::fromUtf8(links::kWebSite);
    const QString mail = QString::fromUtf8(links::kAuthorMail);
    const QString author = links::authorName();
    return {
        QStringLiteral("\t\t</table>"),
        QStringLiteral("\t\t<p>%1<br>")
            .arg(QCoreApplication::translate("velmora::Templates",
                                             "Таблица составлена программой Velmora! Автор: "
                                             "<a href=\"%1\" target=\"_blank\">%2</a>")
                     .arg(home, author)),
        QStringLiteral("\t\t%1<br>")
            .arg(QCoreApplication::translate("velmora::Templates",
                                             "Вопросы и пожелания присылайте на <a href=\"mailto:%1\">%1</a>")
                     .arg(mail)),
        QStringLiteral("\t\t%1</p>")
            .arg(QCoreApplication::translate("velmora::Templates",
                                             "Новая версия программы всегда на "
                                             "<a href=\"%1\" target=\"_blank\">сайте программы</a>")
                     .arg(site)),
        QStringLiteral("\t</center>"),
        QStringLiteral("</body>"),
        QStringLiteral("</html>"),
    };
}

} // namespace

QByteArray defaultTemplateBytes(const QString& fileName)
{
    // The lines are joined with CR LF and no break after the last, the form templateTextFromBytes
    // also gives.
    QStringList lines;
    if (fileName == kBeginTemplateFile)
        lines = beginLines();
    else if (fileName == kHeadTemplateFile)
        lines = headLines();
    else if (fileName == kEndTemplateFile)
        lines = endLines();
    else if (fileName == kMinColourTemplateFile)
        lines = {QStringLiteral("#000033")};
    else if (fileName == kMaxColourTemplateFile)
        lines = {QStringLiteral("#FF0033")};
    else
        throw RangeError(QCoreApplication::translate("velmora::Templates", "Нет шаблона с именем %1").arg(fileName));
    return encodeCp1251(lines.join(QStringLiteral("\r\n")));
}

void ensureTemplateFiles(const QString& programFolder)
{
    ensureDataFolder(programFolder);
    // Only a path that does not exist is written, so an edited or emptied file is kept.
    for (const QString& name : kTemplateFiles) {
        const QString path = dataFolderPath(programFolder) + name;
        if (!QFileInfo::exists(path))
            writeFileAtomically(path, defaultTemplateBytes(name), Writer::DataOwner);
    }
}

QString readTemplate(const QString& programFolder, const QString& relativePath)
{
    // The path is built with a forward slash, which Qt accepts on every platform.
    const QString path = programFolder + QLatin1Char('/') + relativePath;
    const QFileInfo info(path);
    // A link whose target is missing does not count as missing; it goes on to readWholeFile, which
    // then reports it.
    if (!info.exists() && !info.isSymLink())
        return QString();
    // A huge file would freeze the dialog for minutes; no template is that big.
    if (info.isFile() && info.size() > kMaxTemplateBytes)
        throw IoError(
            QCoreApplication::translate("velmora::Templates",
                                        "Шаблон %1 слишком велик: %2 байт, а шаблон может занимать не больше 1 МБ")
                .arg(QDir::toNativeSeparators(path))
                .arg(info.size()));
    return templateTextFromBytes(readWholeFile(path, kMaxTemplateBytes));
}

QString templateTextFromBytes(const QByteArray& bytes)
{
    const QString content = decodeCp1251(bytes);
    static const QRegularExpression lineBreak(QStringLiteral("\r\n|\r|\n"));
    // CR LF is tried before a lone CR or LF, so a CR LF pair is one break, not two.
    QStringList lines = content.split(lineBreak);
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast(); // the break after the last line ends it; it is no line of its own
    QString result;
    for (const QString& line : lines) {
        // While result is still empty, each line replaces it, so leading blank lines disappear:
        // "\r\n\nabc\r\ndef\n" gives "abc\r\ndef". Blank lines after the first non-empty line are
        // kept.
        if (result.isEmpty())
            result = line;
        else
            result += QStringLiteral("\r\n") + line;
    }
    return result;
}

} // namespace velmora
