/*
 * Stands in for the main window's shared state. Each AppContext override reads or returns a public
 * field that a test sets directly, and recorders take the place of the prompter and the document
 * opener. Tests fill profiles with addProfile or viewDay, then read back what was prompted or
 * opened.
 */
#pragma once
// The main window's shared state as the secondary windows see it.
#include "support/Recorders.h"
#include "ui/AppContext.h"

#include <QDate>

namespace velmora::test {

class FakeContext : public AppContext {
public:
    QString folder;
    SettingsRecord settingsRecord;
    ProfileList profileList;
    LogoList logoList;
    int current = 0;
    // A fixed default, so results never depend on today's date.
    QDate viewed = QDate(2024, 3, 5);
    RecordingPrompter recordingPrompter;
    RecordingOpener recordingOpener;

    QString programFolder() const override { return folder; }
    SettingsRecord& settings() override { return settingsRecord; }
    const SettingsRecord& settings() const override { return settingsRecord; }
    const ProfileList& profiles() const override { return profileList; }
    const LogoList& logos() const override { return logoList; }
    int currentProfileIndex() const override { return current; }
    QString currentCaption() const override
    {
        // When current is out of range, for example 0 with an empty list, the result is an empty
        // string and nothing past the end is read.
        return valid() ? profileCaption(profileList[static_cast<std::size_t>(current)]) : QString();
    }
    QString currentBirthDate() const override
    {
        return valid() ? profileList[static_cast<std::size_t>(current)].BirthDate : QString();
    }
    QDate viewedDate() const override { return viewed; }
    Prompter& prompter() override { return recordingPrompter; }
    DocumentOpener& documentOpener() override { return recordingOpener; }

    // Appends a profile and returns its index.
    int addProfile(const QString& name, const QString& birthDate, bool selected = false, int logo = 0)
    {
        ProfileRecord profile = makeProfile(name, birthDate, logo);
        profile.Selected = selected ? 1 : 0;
        profileList.push_back(profile);
        // The index of the profile just pushed, so the first profile added gets 0.
        return static_cast<int>(profileList.size()) - 1;
    }
    void setAlgorithm(Algorithm algorithm) { settingsRecord.Algorithm = algorithmToByte(algorithm); }

    // One profile born on `birth`, viewed `dayNumber` days later.
    void viewDay(const QDate& birth, int dayNumber, Algorithm algorithm)
    {
        profileList.clear();
        // Replaces every profile with one selected profile whose date is written as dd.MM.yyyy.
        addProfile(QStringLiteral("Иван"), birth.toString(QStringLiteral("dd.MM.yyyy")), true);
        current = 0;
        // Birth on 1 Jan 2000 with dayNumber 4321 gives a viewed date of 31 Oct 2011.
        viewed = birth.addDays(dayNumber);
        setAlgorithm(algorithm);
    }

private:
    bool valid() const { return current >= 0 && current < static_cast<int>(profileList.size()); }
};

} // namespace velmora::test
