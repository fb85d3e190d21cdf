#pragma once
// The five HTML template files of the data folder.
#include <QByteArray>
#include <QString>
#include <array>

namespace velmora {

inline const QString kBeginTemplateFile = QStringLiteral("table_beg.inc");
inline const QString kHeadTemplateFile = QStringLiteral("table_head.inc");
inline const QString kEndTemplateFile = QStringLiteral("table_end.inc");
inline const QString kMinColourTemplateFile = QStringLiteral("table_min.inc");
inline const QString kMaxColourTemplateFile = QStringLiteral("table_max.inc");
inline const std::array<QString, 5> kTemplateFiles = {kBeginTemplateFile, kHeadTemplateFile, kEndTemplateFile,
                                                      kMinColourTemplateFile, kMaxColourTemplateFile};

// The built-in default of a template file, as the bytes written.
QByteArray defaultTemplateBytes(const QString& fileName);

// Creates the data folder and every missing template file with its default.
// Existing files, even empty ones, are left alone; a write that fails (a full
// disk) leaves no file behind, so the next start writes it again.
void ensureTemplateFiles(const QString& programFolder);

// Larger template files are refused rather than read.
inline constexpr qint64 kMaxTemplateBytes = 1024 * 1024;

// The file's text with lines joined by CR LF, leading blank lines dropped,
// no line break at the end; empty when the file is missing. Throws IoError
// naming the file when it cannot be read, is not a regular file (a pipe
// would hang the dialog) or is larger than kMaxTemplateBytes.
QString readTemplate(const QString& programFolder, const QString& relativePath);

// The text of a template file's bytes, as readTemplate gives it.
QString templateTextFromBytes(const QByteArray& bytes);

} // namespace velmora
