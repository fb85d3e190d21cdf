#pragma once
// Builds the real program windows on a temporary program folder with
// recording prompts, a recording opener and a fixed "today".
#include "UiEnvironment.h"
#include "core/DateText.h"
#include "core/ProfileStore.h"
#include "core/SettingsStore.h"
#include "support/FixedClock.h"
#include "support/Modal.h"
#include "support/Recorders.h"
#include "support/TempFolder.h"
#include "ui/MainWindow.h"
#include "ui/ProgramWindows.h"

#include <QRegularExpression>
#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QColor>
#include <QImage>
#include <QTimer>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace velmora::test {

inline ProfileRecord makeRecord(const QString& name, const QString& birthDate, int logo = 0, int selected = 0)
{
    ProfileRecord record = makeProfile(name, birthDate, logo);
    record.Selected = static_cast<std::uint8_t>(selected);
    return record;
}

inline QByteArray recordBytes(const ProfileList& profiles)
{
    QByteArray bytes;
    for (const ProfileRecord& profile : profiles)
        bytes.append(profile.toBytes());
    return bytes;
}

// A caption as it is shown: the mnemonic's marker taken out.
inline QString shownCaption(QString text)
{
    static const QRegularExpression marker(QStringLiteral("&(.)"));
    return text.replace(marker, QStringLiteral("\\1"));
}

// The captions of a menu in order, as shown; "-" for a separator.
inline QStringList captions(const QMenu* menu)
{
    QStringList result;
    for (const QAction* action : menu->actions())
        result << (action->isSeparator() ? QStringLiteral("-") : shownCaption(action->text()));
    return result;
}

inline QImage solidImage(int size, QColor color)
{
    QImage image(size, size, QImage::Format_RGB32);
    image.fill(color);
    return image;
}

class MainWindowFixture : public ::testing::Test {
protected:
    static constexpr const char* kDates = "data/dates.qdn";
    static constexpr const char* kSettings = "data/settings.qdn";

    void SetUp() override { reportedErrors().clear(); }

    void TearDown() override
    {
        closeStrayModals();
        if (windows && windows->mainWindow)
            windows->mainWindow->exitTimer->stop();
        windows.reset();
    }

    void writeProfiles(const ProfileList& profiles) { folder.write(kDates, recordBytes(profiles)); }
    void writeSettings(const SettingsRecord& settings) { folder.write(kSettings, settings.toBytes()); }
    ProfileList savedProfiles() const { return loadProfiles(folder.file(kDates)); }
    SettingsRecord savedSettings() const { return SettingsRecord::fromBytes(folder.read(kSettings)); }
    void writeBitmap(const QString& relative, const QImage& image)
    {
        folder.write(relative, QByteArray());
        ASSERT_TRUE(image.save(folder.file(relative), "BMP"));
    }

    // The create handler only (the windows exist, nothing is shown).
    void create()
    {
        windows = createProgramWindows(folder.path(), prompter, opener, clock);
        form = windows->mainWindow.get();
        QObject::connect(form, &MainWindow::programEnds, [this] { ++programEnds; });
    }

    // Create, show handler and show, as the program starts.
    void start()
    {
        create();
        showMainWindow(*windows);
        QApplication::processEvents();
    }

    // Fails the test (and closes it) when a modal window opens before the
    // guard is destroyed: for commands that must not open one.
    std::unique_ptr<QTimer> guardAgainstModals()
    {
        auto timer = std::make_unique<QTimer>();
        timer->setInterval(50);
        QObject::connect(timer.get(), &QTimer::timeout, [] { closeStrayModals(); });
        timer->start();
        return timer;
    }

    TempFolder folder;
    RecordingPrompter prompter;
    RecordingOpener opener;
    FixedClock clock{QDate(2024, 3, 15)};
    std::unique_ptr<ProgramWindows> windows;
    MainWindow* form = nullptr;
    int programEnds = 0;
};

} // namespace velmora::test
