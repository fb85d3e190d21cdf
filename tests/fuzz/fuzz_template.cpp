// The template reader: CR LF between lines only, no blank line at the start,
// and a file above the limit refused.
#include "FuzzSupport.h"
#include "core/Errors.h"
#include "core/SettingsStore.h"
#include "core/TextCodec.h"
#include "export/Templates.h"

#include <QDir>
#include <QFile>

using namespace velmora;
using velmora::fuzz::require;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const QString text = templateTextFromBytes(bytes);
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == u'\r')
            require(i + 1 < text.size() && text[i + 1] == u'\n', "a CR is followed by an LF");
        if (text[i] == u'\n')
            require(i > 0 && text[i - 1] == u'\r', "an LF follows a CR");
    }
    require(!text.startsWith(QStringLiteral("\r\n")), "no blank line at the start");
    // Only line breaks change: the characters of the lines stay, in order.
    const auto withoutBreaks = [](QString t) { return t.remove(QLatin1Char('\r')).remove(QLatin1Char('\n')); };
    require(withoutBreaks(text) == withoutBreaks(decodeCp1251(bytes)), "no text is lost or made up");

    const QString program = velmora::fuzz::scratchFolder();
    QDir().mkpath(dataFolderPath(program));
    QFile file(dataFolderPath(program) + QStringLiteral("table_beg.inc"));
    require(file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size(), "the file is written");
    file.close();
    require(readTemplate(program, QStringLiteral("data/table_beg.inc")) == text, "the file reads as its bytes do");
    return 0;
}
