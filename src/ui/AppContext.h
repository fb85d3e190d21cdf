#pragma once
// What the secondary windows read: the data (held by UserData) and the
// viewed date. They keep no copy and read it here whenever they draw or
// refresh.
#include "core/Calc.h"
#include "core/Logos.h"
#include "core/ProfileStore.h"
#include "core/SettingsStore.h"

#include <QDate>
#include <QString>

namespace velmora {

class Prompter;
class DocumentOpener;

class AppContext {
public:
    virtual ~AppContext() = default;

    virtual QString programFolder() const = 0;
    virtual SettingsRecord& settings() = 0;
    virtual const SettingsRecord& settings() const = 0;
    virtual const ProfileList& profiles() const = 0;
    virtual const LogoList& logos() const = 0;

    // The selected item of profileCombo: its index (-1 when none), its text
    // (profileCaption) and its birth date text.
    virtual int currentProfileIndex() const = 0;
    virtual QString currentCaption() const = 0;
    virtual QString currentBirthDate() const = 0;

    // The date selected in the main window's calendar.
    virtual QDate viewedDate() const = 0;

    virtual Prompter& prompter() = 0;
    virtual DocumentOpener& documentOpener() = 0;

    Algorithm algorithm() const { return algorithmFromByte(settings().Algorithm); }
};

} // namespace velmora
