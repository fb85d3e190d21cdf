/*
 * Opens a file or address with the desktop's default handler and returns whether that worked. When
 * it fails, the Prompter shows an error instead. A local file gets a message with its native path
 * so the person can still find it. Any other address is shown in its display form.
 */
#include "platform/DesktopOpener.h"

#include "core/Prompter.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>

namespace velmora {

DesktopOpener::DesktopOpener(Prompter& prompter)
    : prompter_(prompter)
{
}

bool DesktopOpener::openDocument(const QUrl& url)
{
    // Success needs no message. Only a failed launch reaches the Prompter.
    if (QDesktopServices::openUrl(url))
        return true;
    if (url.isLocalFile()) {
        prompter_.error(QCoreApplication::translate("velmora::DesktopOpener", "Не удалось открыть файл: в системе не нашлось программы, которая его "
                                       "откроет (её даёт, например, пакет xdg-utils).\rФайл лежит здесь: %1")
                            .arg(QDir::toNativeSeparators(url.toLocalFile())));
    } else {
        prompter_.error(QCoreApplication::translate("velmora::DesktopOpener", "Не удалось открыть %1: в системе не нашлось программы для таких адресов "
                                       "(её даёт, например, пакет xdg-utils).")
                            .arg(url.toDisplayString()));
    }
    return false;
}

} // namespace velmora
