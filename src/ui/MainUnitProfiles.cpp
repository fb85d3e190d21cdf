#include "ui/MainUnit.h"

#include "core/DateText.h"
#include "core/FileFingerprint.h"
#include "core/Errors.h"
#include "core/SettingsStore.h"
#include "platform/Application.h"
#include "platform/Prompter.h"
#include "ui/EditDlg.h"

#include <QComboBox>
#include <QCursor>
#include <QDateTime>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QIcon>
#include <QLabel>
#include <QMenu>
#include <QPixmap>

namespace velmora {

void TForm1::FillProfileCombo()
{
    cbName->clear();
    for (const ProfileRecord& profile : Profiles)
        cbName->addItem(QIcon(QPixmap::fromImage(imgLst.image(profile.LogoIndex))), ProfileCaption(profile));
    // The last marked profile; the first one when none is marked.
    const int selected = SelectedProfileIndex(Profiles);
    cbName->setCurrentIndex(selected);
    lbDate->setText(selected >= 0 ? Profiles[static_cast<std::size_t>(selected)].BirthDate : QString());
}

int TForm1::currentOrFirstProfile() const
{
    const int index = cbName->currentIndex();
    if (index >= 0 && index < static_cast<int>(Profiles.size()))
        return index;
    return Profiles.empty() ? -1 : 0;
}

ProfileRecord TForm1::profileFromEditor() const
{
    const TfmDateEdit* editor = windows_.fmDateEdit;
    return makeProfile(editor->nameText(), formatDateText(editor->birthDate()), editor->logoIndex());
}

void TForm1::CreateFirstProfile()
{
    // There is no way past this step without a profile, but the window's
    // close box may end the program.
    TfmDateEdit* editor = windows_.fmDateEdit;
    editor->setFirstProfileMode(true);
    bool accepted = false;
    do {
        editor->NewProfile = true;
        accepted = editor->exec() == QDialog::Accepted;
    } while (!accepted && !editor->quitRequested() && !closed_);
    editor->setFirstProfileMode(false);
    if (!accepted) {
        if (!closed_)
            endWithoutProfile();
        return;
    }

    ProfileRecord profile = profileFromEditor();
    profile.Selected = 1;
    Profiles = {profile};
    FillProfileCombo();
    saveProfilesNow();
}

void TForm1::endWithoutProfile()
{
    // Nothing of this run is written: there is no profile, and the settings
    // are the defaults already on disk.
    SkipSaveOnClose = true;
    closeUnattended();
}

void TForm1::N28Click()
{
    windows_.fmDateEdit->NewProfile = true;
    if (windows_.fmDateEdit->exec() != QDialog::Accepted)
        return;
    Profiles.push_back(profileFromEditor());
    MarkSelectedProfile(Profiles, static_cast<int>(Profiles.size()) - 1);
    FillProfileCombo();
    saveProfilesNow();
    UpdateDayPanel();
}

void TForm1::N6Click()
{
    if (Profiles.empty())
        return;
    windows_.fmDateEdit->NewProfile = false;
    if (windows_.fmDateEdit->exec() != QDialog::Accepted)
        return;
    const int index = currentOrFirstProfile();
    const ProfileRecord edited = profileFromEditor();
    ProfileRecord& profile = Profiles[static_cast<std::size_t>(index)];
    profile.Name = edited.Name;
    profile.BirthDate = edited.BirthDate;
    profile.LogoIndex = edited.LogoIndex;
    MarkSelectedProfile(Profiles, index);
    FillProfileCombo();
    saveProfilesNow();
    UpdateDayPanel();
}

void TForm1::N27Click()
{
    if (Profiles.size() <= 1) {
        prompter_.error(QStringLiteral("Последнего удалить нельзя!"));
        return;
    }
    if (!prompter_.ask(PromptKind::Warning, QStringLiteral("Хотите удалить выбраную запись?")))
        return;
    const int index = currentOrFirstProfile();
    Profiles.erase(Profiles.begin() + index);
    MarkSelectedProfile(Profiles, index > 0 ? index - 1 : 0);
    FillProfileCombo();
    saveProfilesNow();
    UpdateDayPanel();
}

void TForm1::SpeedButton1Click()
{
    PopupMenu1->popup(QCursor::pos());
}

// A dates file that was not read this run is never replaced, so the
// profiles of this run would be lost at close without a word. The user is
// told why and may save them to another file (same format) or stay.
bool TForm1::offerUnsavedProfiles()
{
    const QString datesFile = DatesFilePath(ProgramFolder);
    if (profilesRead_ || Profiles.empty() || !fileEntryPresent(datesFile))
        return true;
    QString reason;
    try {
        LoadProfiles(datesFile);
    } catch (const VelmoraError& error) {
        reason = QStringLiteral(" (") + error.text() + QLatin1Char(')');
    }
    const QString why = QStringLiteral("Файл профилей ") + QDir::toNativeSeparators(datesFile)
                        + QStringLiteral(" не был прочитан при запуске программы") + reason
                        + QStringLiteral(". Чтобы не потерять то, что в нём есть, программа его не перезаписывает, "
                                         "и профили (%1) не сохранены.")
                              .arg(Profiles.size());

    if (closingUnattended_) {
        // Nobody may be watching: the profiles go to a new file beside it.
        const QString beside = besideDatesFile();
        if (runReported([&] { WriteProfiles(beside, Profiles); }))
            prompter_.info(why + QStringLiteral("\rОни сохранены в файл ") + QDir::toNativeSeparators(beside)
                           + QLatin1Char('.'));
        return true;
    }

    if (prompter_.ask(PromptKind::Warning, why + QStringLiteral("\rСохранить профили в другой файл?"))) {
        const QString chosen = chooseProfileFile_ ? chooseProfileFile_(this)
                                                  : QFileDialog::getSaveFileName(
                                                        this, QStringLiteral("Сохранить профили"),
                                                        DataFolder(ProgramFolder),
                                                        QStringLiteral("Профили (*.qdn)"));
        if (chosen.isEmpty())
            return false;
        // The file that was not read is never the one replaced.
        if (sameFile(chosen, datesFile)) {
            prompter_.error(QStringLiteral("Этот файл не был прочитан и не перезаписывается. Выберите другой файл."));
            return false;
        }
        return runReported([&] { WriteProfiles(chosen, Profiles); });
    }
    return prompter_.ask(PromptKind::Confirmation, QStringLiteral("Закрыть программу, не сохраняя профили?"));
}

} // namespace velmora
