#pragma once
// Windows-1251, the single-byte code page of every text file and record.
#include <QByteArray>
#include <QString>

namespace velmora {

QString decodeCp1251(const QByteArray& bytes);

// Throws EncodingError naming the first character that has no byte.
QByteArray encodeCp1251(const QString& text);

bool isCp1251Encodable(QChar ch);
bool isCp1251Encodable(const QString& text);

} // namespace velmora
