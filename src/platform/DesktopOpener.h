#pragma once
#include "core/DocumentOpener.h"

namespace velmora {

class DesktopOpener : public DocumentOpener {
public:
    void openDocument(const QUrl& url) override;
};

} // namespace velmora
