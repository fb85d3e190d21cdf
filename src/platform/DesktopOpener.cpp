#include "platform/DesktopOpener.h"

#include <QDesktopServices>

namespace velmora {

void DesktopOpener::openDocument(const QUrl& url)
{
    QDesktopServices::openUrl(url);
}

} // namespace velmora
