// The template reader: CR LF between lines only, no blank line at the start,
// and the size limit: a file of exactly the limit is read, one byte more is
// refused. libFuzzer's inputs stay far below a mebibyte, so an input whose
// first byte asks for it is repeated to a size around the limit.
#include "FuzzSupport.h"
#include "core/Errors.h"
#include "core/SettingsStore.h"
#include "core/TextCodec.h"
#include "export/Templates.h"

#include <QDir>
#include <QFile>

#include <algorithm>

using namespace velmora;
using velmora::fuzz::require;

namespace {

void writeTemplate(const QString& program, const QByteArray& bytes)
{
    QDir().mkpath(dataFolderPath(program));
    QFile file(dataFolderPath(program) + QStringLiteral("table_beg.inc"));
    require(file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size(),
            "the file is written");
}

void checkText(const QByteArray& bytes, const QString& text)
{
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
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString program = velmora::fuzz::scratchFolder();
    // Starting with 0xFF 0xFE and at least two more bytes: a file within 64
    // bytes of the limit, either side, from the rest of the input repeated.
    // Such a file takes a while to read, so most inputs are small ones.
    if (size >= 4 && data[0] == 0xFF && data[1] == 0xFE) {
        const qint64 fileSize = kMaxTemplateBytes - 64 + data[2] % 129;
        const QByteArray pattern(reinterpret_cast<const char*>(data + 3), static_cast<qsizetype>(size - 3));
        QByteArray bytes = pattern.repeated(fileSize / pattern.size() + 1);
        bytes.truncate(fileSize);
        writeTemplate(program, bytes);
        bool refused = false;
        QString text;
        try {
            text = readTemplate(program, QStringLiteral("data/table_beg.inc"));
        } catch (const IoError&) {
            refused = true;
        }
        require(refused == (fileSize > kMaxTemplateBytes), "exactly the files above the limit are refused");
        if (!refused) {
            // Only line breaks change: as many other characters as bytes.
            const auto isBreak = [](auto ch) { return ch == '\r' || ch == '\n'; };
            const auto kept = std::count_if(bytes.begin(), bytes.end(), [&](char b) { return !isBreak(b); });
            const auto read = std::count_if(text.begin(), text.end(), [&](QChar c) { return !isBreak(c); });
            require(kept == read, "a file at the limit is read whole");
        }
        return 0;
    }

    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const QString text = templateTextFromBytes(bytes);
    checkText(bytes, text);
    writeTemplate(program, bytes);
    require(readTemplate(program, QStringLiteral("data/table_beg.inc")) == text, "the file reads as its bytes do");
    return 0;
}
