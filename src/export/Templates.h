#pragma once
// The five HTML template files of the data folder.
#include <QByteArray>
#include <QString>
#include <array>

namespace velmora {

inline const std::array<QString, 5> kTemplateFiles = {
    QStringLiteral("table_beg.inc"), QStringLiteral("table_head.inc"), QStringLiteral("table_end.inc"),
    QStringLiteral("table_min.inc"), QStringLiteral("table_max.inc")};

// The built-in default of a template file, as the bytes written.
QByteArray DefaultTemplateBytes(const QString& fileName);

// Creates the data folder and every missing template file with its default.
// Existing files, even empty ones, are left alone.
void EnsureTemplateFiles(const QString& programFolder);

// The file's text with lines joined by CR LF, leading blank lines dropped,
// no line break at the end; empty when missing or unreadable.
QString ReadTemplate(const QString& programFolder, const QString& relativePath);

} // namespace velmora
