#pragma once
#include "core/DocumentOpener.h"

namespace velmora {

class Prompter;

// Hands files and addresses to the desktop's launcher; where the system
// has none, the person is told what could not be opened and where it is.
class DesktopOpener : public DocumentOpener {
public:
    explicit DesktopOpener(Prompter& prompter);
    bool openDocument(const QUrl& url) override;

private:
    Prompter& prompter_;
};

} // namespace velmora
