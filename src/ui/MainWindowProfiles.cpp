#include "ui/MainWindow.h"

#include "ui/ProfileListModel.h"
#include "ui/ViewWidgets.h"

#include "core/DateText.h"
#include "core/FileFingerprint.h"
#include "core/Errors.h"
#include "core/FileIo.h"
#include "core/SettingsStore.h"
#include "platform/Application.h"
#include "core/Prompter.h"
#include "ui/ProfileEditor.h"
#include "ui/FileDialogs.h"

#include <QCalendarWidget>
#include <QTextCharFormat>
#include <QComboBox>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QIcon>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QPixmap>

namespace velmora {

void MainWindow::readProfileFile()
{
    runReported([this] {
        const QString damage = data_.readProfiles();
        if (!damage.isEmpty())
            prompter_.warning(damage);
    });
}

void MainWindow::fillProfileCombo()
{
    profileModel_->setProfiles(data_.profiles, data_.logos);
    // The last marked profile; the first one when none is marked.
    const int selected = selectedProfileIndex(data_.profiles);
    profileCombo->setCurrentIndex(selected);
    currentBirthDate_ = selected >= 0 ? data_.profiles[static_cast<std::size_t>(selected)].BirthDate : QString();
}

int MainWindow::currentOrFirstProfile() const
{
    const int index = profileCombo->currentIndex();
    if (index >= 0 && index < static_cast<int>(data_.profiles.size()))
        return index;
    return data_.profiles.empty() ? -1 : 0;
}

ProfileRecord MainWindow::profileFromEditor() const
{
    const ProfileEditor* editor = windows_.profileEditor;
    return makeProfile(editor->nameText(), formatDateText(editor->birthDate()), editor->logoIndex());
}

void MainWindow::createFirstProfile()
{
    // There is no way past this step without a profile, but the window's
    // close box may end the program.
    ProfileEditor* editor = windows_.profileEditor;
    editor->setFirstProfileMode(true, firstStartRestore_);
    bool accepted = false;
    bool restored = false;
    do {
        editor->NewProfile = true;
        const int result = editor->exec();
        accepted = result == QDialog::Accepted;
        restored = result == ProfileEditor::kRestored;
    } while (!accepted && !restored && !editor->quitRequested() && closing_ != Closing::Closed);
    editor->setFirstProfileMode(false);
    if (restored)
        return; // the restore has saved the profiles
    if (!accepted) {
        if (closing_ != Closing::Closed)
            endWithoutProfile();
        return;
    }

    ProfileRecord profile = profileFromEditor();
    profile.Selected = 1;
    data_.profiles = {profile};
    fillProfileCombo();
    saveProfilesNow();
}

void MainWindow::endWithoutProfile()
{
    // Nothing of this run is written: there is no profile, and the settings
    // are the defaults already on disk.
    skipSaveOnClose = true;
    closeUnattended();
}

void MainWindow::onNewProfile()
{
    if (data_.profiles.size() >= static_cast<std::size_t>(kMaxProfiles)) {
        prompter_.error(tr("Профилей уже %1: больше программа не хранит.").arg(kMaxProfiles));
        return;
    }
    windows_.profileEditor->NewProfile = true;
    if (windows_.profileEditor->exec() != QDialog::Accepted)
        return;
    data_.profiles.push_back(profileFromEditor());
    markSelectedProfile(data_.profiles, static_cast<int>(data_.profiles.size()) - 1);
    fillProfileCombo();
    saveProfilesAndShow();
}

void MainWindow::onEditProfile()
{
    if (data_.profiles.empty())
        return;
    windows_.profileEditor->NewProfile = false;
    if (windows_.profileEditor->exec() != QDialog::Accepted)
        return;
    const int index = currentOrFirstProfile();
    const ProfileRecord edited = profileFromEditor();
    ProfileRecord& profile = data_.profiles[static_cast<std::size_t>(index)];
    profile.Name = edited.Name;
    profile.BirthDate = edited.BirthDate;
    profile.LogoIndex = edited.LogoIndex;
    markSelectedProfile(data_.profiles, index);
    fillProfileCombo();
    saveProfilesAndShow();
}

void MainWindow::onDeleteProfile()
{
    if (data_.profiles.size() <= 1) {
        prompter_.error(tr("Последнего удалить нельзя!"));
        return;
    }
    const int index = currentOrFirstProfile();
    // The Russian question names no one; a translation may name the profile.
    QString question = tr("Хотите удалить выбраную запись?", "a translation may hold %1, the profile's name");
    if (question.contains(QLatin1String("%1")))
        question = question.arg(data_.profiles[static_cast<std::size_t>(index)].Name);
    if (!prompter_.ask(PromptKind::Warning, question))
        return;
    data_.profiles.erase(data_.profiles.begin() + index);
    markSelectedProfile(data_.profiles, index > 0 ? index - 1 : 0);
    fillProfileCombo();
    saveProfilesAndShow();
}

void MainWindow::saveProfilesAndShow()
{
    // A failed save keeps the change in memory: the panel shows the
    // profile the list shows either way.
    try {
        saveProfilesNow();
    } catch (...) {
        updateDayPanel();
        throw;
    }
    updateDayPanel();
}

void MainWindow::onProfileMenuButton()
{
    // Under its button, so that a click and Space open it in one place.
    profileMenu->popup(profileMenuButton->mapToGlobal(QPoint(0, profileMenuButton->height())));
}

// A dates file that was not read this run is never replaced, so the
// profiles of this run would be lost at close without a word. The user is
// told why and may save them to another file (same format) or stay.
bool MainWindow::offerUnsavedProfiles()
{
    const QString datesFile = datesFilePath(data_.programFolder);
    if (data_.writesProfiles() || data_.profiles.empty())
        return true;
    QString why;
    try {
        loadProfiles(datesFile);
        why = tr("Файл профилей %1 не был прочитан при запуске программы. Чтобы не потерять то, что в нём есть, "
                 "программа его не перезаписывает, и профили (%2) не сохранены.")
                  .arg(QDir::toNativeSeparators(datesFile))
                  .arg(data_.profiles.size());
    } catch (const VelmoraError& error) {
        why = tr("Файл профилей %1 не был прочитан при запуске программы (%2). Чтобы не потерять то, что в нём "
                 "есть, программа его не перезаписывает, и профили (%3) не сохранены.")
                  .arg(QDir::toNativeSeparators(datesFile), error.text())
                  .arg(data_.profiles.size());
    }

    if (closing_ == Closing::Unattended) {
        // Nobody may be watching: the profiles go to a new file beside it.
        QString beside;
        if (runReported([&] { beside = data_.writeProfilesBeside(); }))
            prompter_.info(why + QLatin1Char('\r')
                           + tr("Они сохранены в файл %1.").arg(QDir::toNativeSeparators(beside)));
        return true;
    }

    if (prompter_.ask(PromptKind::Warning, why + QLatin1Char('\r') + tr("Сохранить профили в другой файл?"))) {
        // Offered in the home folder: the data folder holds only the program's own files.
        const QString chosen = chooseProfileFile_
                                   ? chooseProfileFile_(this)
                                   : chooseFileToSave(this, tr("Сохранить профили"),
                                                      QDir::home().filePath(QStringLiteral("dates.qdn")),
                                                      tr("Профили (*.qdn)"), data_.programFolder, prompter_);
        if (chosen.isEmpty())
            return false;
        // The file that was not read is never the one replaced.
        if (sameFile(chosen, datesFile)) {
            prompter_.error(tr("Этот файл не был прочитан и не перезаписывается. Выберите другой файл."));
            return false;
        }
        return runReported([&] { writeProfiles(chosen, data_.profiles); });
    }
    return prompter_.ask(PromptKind::Confirmation, tr("Закрыть программу, не сохраняя профили?"));
}

} // namespace velmora

namespace velmora {

void MainWindow::addProfilesCommands(const QList<QAction*>& actions)
{
    profilesMenu->addSeparator();
    profilesMenu->addActions(actions);
}

void MainWindow::addSettingsCommand(QAction* action)
{
    settingsMenu->insertSeparator(languageSeparator);
    settingsMenu->insertAction(languageSeparator, action);
}

void MainWindow::addActionCommand(QAction* action)
{
    actionMenu->addSeparator();
    actionMenu->addAction(action);
}

void MainWindow::markCalendarDay(QDate day, bool marked)
{
    QTextCharFormat format;
    if (marked) {
        format.setFontWeight(QFont::Bold);
        format.setFontUnderline(true);
    }
    calendar->setDateTextFormat(day, format);
}

void MainWindow::setViewedDate(QDate day)
{
    calendar->setSelectedDate(day);
}

void MainWindow::showAddedProfiles(bool firstOnes)
{
    fillProfileCombo();
    // The window's one save: it never replaces a dates file this run has not
    // read, asks before replacing one another program wrote, and knows the
    // file it wrote afterwards.
    saveProfilesNow();
    if (firstOnes)
        onProfileChange();
}

} // namespace velmora
