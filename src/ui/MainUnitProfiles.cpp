#include "ui/MainUnit.h"

#include "core/DateText.h"
#include "platform/Prompter.h"
#include "ui/EditDlg.h"

#include <QComboBox>
#include <QCursor>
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
    // There is no way past this step without a profile.
    do {
        windows_.fmDateEdit->NewProfile = true;
    } while (windows_.fmDateEdit->exec() != QDialog::Accepted);

    ProfileRecord profile = profileFromEditor();
    profile.Selected = 1;
    Profiles = {profile};
    FillProfileCombo();
    const QString datesFile = DatesFilePath(ProgramFolder);
    if (!QFileInfo::exists(datesFile)) {
        WriteProfiles(datesFile, Profiles);
        profilesRead_ = true;
    }
}

void TForm1::N28Click()
{
    windows_.fmDateEdit->NewProfile = true;
    if (windows_.fmDateEdit->exec() != QDialog::Accepted)
        return;
    Profiles.push_back(profileFromEditor());
    MarkSelectedProfile(Profiles, static_cast<int>(Profiles.size()) - 1);
    FillProfileCombo();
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
    UpdateDayPanel();
}

void TForm1::SpeedButton1Click()
{
    PopupMenu1->popup(QCursor::pos());
}

} // namespace velmora
