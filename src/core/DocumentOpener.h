#pragma once
// "Open this with the user's default program": help page, tables, links.
#include <QUrl>

namespace velmora {

class DocumentOpener {
public:
    virtual ~DocumentOpener() = default;
    // False when nothing could open it (the person has been told).
    virtual bool openDocument(const QUrl& url) = 0;
};

} // namespace velmora
