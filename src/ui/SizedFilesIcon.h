#pragma once
// An icon drawn at several sizes, one file each, that decodes a file only
// when a size is asked for: a QIcon given all the files decodes every one at
// once, most of which a run never shows.
#include <QIcon>
#include <QList>
#include <QString>

namespace velmora {

// pathPattern names PNG files and holds %1 for the size in pixels, e.g.
// ":/velmora/icon-%1.png".
QIcon sizedFilesIcon(QString pathPattern, QList<int> sizes);

} // namespace velmora
