#pragma once
// "Open this with the user's default program": help page, tables, links.
#include <QUrl>

namespace velmora {

class DocumentOpener {
public:
    virtual ~DocumentOpener() = default;
    virtual void openDocument(const QUrl& url) = 0; // the result is not looked at
};

} // namespace velmora
