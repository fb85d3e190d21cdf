/*
 * Converts between Windows-1251 bytes and UTF-16 text in three ranges: bytes below 0x80 map to
 * themselves, 0xC0..0xFF map by offset from U+0410, and 0x80..0xBF go through the 64-entry table.
 * Decoding handles every byte. Encoding uses byteFor to run the same ranges in reverse and throws
 * on the first unit none of them reach. The isCp1251Encodable overloads use the same lookup, so
 * text can be checked before an encode is tried.
 */
#include "core/TextCodec.h"

#include "core/Errors.h"

#include <QCoreApplication>

namespace velmora {

namespace {

// Bytes 0x80..0xBF; 0xC0..0xFF are U+0410..U+044F. 0x98 has no character in
// the code page and is carried as U+0098 so that every byte round-trips.
constexpr char16_t kHighHalf[64] = {
    0x0402, 0x0403, 0x201A, 0x0453, 0x201E, 0x2026, 0x2020, 0x2021,
    0x20AC, 0x2030, 0x0409, 0x2039, 0x040A, 0x040C, 0x040B, 0x040F,
    0x0452, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x0098, 0x2122, 0x0459, 0x203A, 0x045A, 0x045C, 0x045B, 0x045F,
    0x00A0, 0x040E, 0x045E, 0x0408, 0x00A4, 0x0490, 0x00A6, 0x00A7,
    0x0401, 0x00A9, 0x0404, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x0407,
    0x00B0, 0x00B1, 0x0406, 0x0456, 0x0491, 0x00B5, 0x00B6, 0x00B7,
    0x0451, 0x2116, 0x0454, 0x00BB, 0x0458, 0x0405, 0x0455, 0x0457,
};

// Returns the byte for one UTF-16 unit, or -1 when it has none; for example U+0411 gives 0xC0 + 1
// = 0xC1.
int byteFor(char16_t ch)
{
    if (ch < 0x80)
        return ch;
    if (ch >= 0x0410 && ch <= 0x044F)
        return 0xC0 + (ch - 0x0410);
    // A linear search over the table; only units outside the two offset ranges get this far.
    for (int i = 0; i < 64; ++i) {
        if (kHighHalf[i] == ch)
            return 0x80 + i;
    }
    return -1;
}

} // namespace

// Each byte becomes exactly one QChar, so the string sized to the byte count is filled completely
// through data().
QString decodeCp1251(const QByteArray& bytes)
{
    // Written in place: a start reads every name of every profile here.
    QString text(bytes.size(), Qt::Uninitialized);
    QChar* out = text.data();
    for (const char c : bytes) {
        const auto b = static_cast<unsigned char>(c);
        if (b < 0x80)
            *out++ = QChar(b);
        else if (b >= 0xC0)
            *out++ = QChar(char16_t(0x0410 + (b - 0xC0)));
        else
            *out++ = QChar(kHighHalf[b - 0x80]);
    }
    return text;
}

// Each UTF-16 unit becomes one byte. A character outside the basic plane arrives as two surrogate
// units that byteFor rejects, so it throws on the first one.
QByteArray encodeCp1251(const QString& text)
{
    QByteArray bytes(text.size(), Qt::Uninitialized);
    char* out = bytes.data();
    for (const QChar ch : text) {
        const int b = byteFor(ch.unicode());
        // The message shows the unit's code as at least four upper-case hex digits; for example,
        // unit 0x3b1 shows as U+03B1.
        if (b < 0)
            throw EncodingError(QCoreApplication::translate("velmora::TextCodec",
                                                            "Символ «%1» (U+%2) нельзя сохранить в кодировке Windows-1251")
                                    .arg(QString(ch), QString::number(ch.unicode(), 16).toUpper().rightJustified(4, u'0')));
        *out++ = static_cast<char>(b);
    }
    return bytes;
}

bool isCp1251Encodable(QChar ch)
{
    return byteFor(ch.unicode()) >= 0;
}

// Stops at the first unit with no byte; empty text counts as encodable.
bool isCp1251Encodable(const QString& text)
{
    for (const QChar ch : text) {
        if (!isCp1251Encodable(ch))
            return false;
    }
    return true;
}

} // namespace velmora
