/*
 * Carries out the main window's menu and button commands. It keeps the table-days and exit-delay
 * check marks in step with Settings and brings the other windows up through their slots. It also
 * toggles the autostart entry, switches the algorithm, edits label colours, resets the
 * configuration files and opens help, web and mail links. Settings changes are written at once
 * through saveSettingsNow. After an algorithm change the day panel and dependent windows are
 * redrawn, but only when a profile exists.
 */
#include "ui/MainUnit.h"

#include "core/Autostart.h"
#include "export/HtmlTable.h"
#include "platform/DocumentOpener.h"
#include "platform/Prompter.h"
#include "resources/Links.h"
#include "ui/AboutBox.h"
#include "ui/ColorDlg.h"
#include "ui/CompareDlg.h"
#include "ui/GraphForm.h"
#include "ui/SpecDays.h"
#include "ui/TableDlg.h"

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUrl>

#include <utility>

namespace velmora {

// Stores the value, clears every listed mark, then checks the one whose value matches. For
// example, 90 leaves only N901 checked, while 60 is stored with no item checked.
void TForm1::SetTableDays(int days)
{
    Settings.TableDays = days;
    const std::pair<QAction*, int> items[] = {{N18, 7}, {N19, 14}, {N301, 30}, {N901, 90}, {N1801, 180}, {N2401, 240}};
    for (const auto& [action, value] : items)
        action->setChecked(false);
    for (const auto& [action, value] : items) {
        if (value == days)
            action->setChecked(true);
    }
}

// Works like SetTableDays: 15 leaves only N150exit checked, and a delay not in the list is stored
// with no listed item checked.
void TForm1::SetExitDelay(int seconds)
{
    Settings.ExitDelay = seconds;
    const std::pair<QAction*, int> items[] = {{N30exit, 3}, {N40exit, 4},   {N50exit, 5},   {N60exit, 6},
                                              {N80exit, 8}, {N100exit, 10}, {N120exit, 12}, {N150exit, 15},
                                              {N200exit, 20}, {N300exit, 30}};
    for (const auto& [action, value] : items)
        action->setChecked(false);
    for (const auto& [action, value] : items) {
        if (value == seconds)
            action->setChecked(true);
    }
}

void TForm1::sbDaysClick()
{
    // Showing alone would leave an open window behind others; raising and activating bring it to
    // the front with focus.
    windows_.fmSpecDays->show();
    windows_.fmSpecDays->raise();
    windows_.fmSpecDays->activateWindow();
}

void TForm1::sbGraphClick()
{
    windows_.GraphForm->show();
    windows_.GraphForm->raise();
    windows_.GraphForm->activateWindow();
}

void TForm1::sbCompareClick()
{
    // The combo lists the profiles, so with fewer than two entries there is nothing to compare and
    // the dialog never opens.
    if (cbName->count() < 2) {
        prompter_.error(QStringLiteral("Необходимо минимум ДВА профиля пользователя!"));
        return;
    }
    windows_.fmCompare->exec();
}

void TForm1::sbTablClick()
{
    windows_.fmTable->exec();
}

void TForm1::sbExitClick()
{
    close();
}

void TForm1::N25Click()
{
    DeleteTables(ProgramFolder, prompter_);
}

void TForm1::NStartUpClick()
{
    // The mark shows what is stored, whatever the step achieved; a failed
    // write still goes on to the error report with its reason.
    try {
        // A checked mark removes the run value; an unchecked one writes it with this program's
        // path.
        if (NStartUp->isChecked())
            DeleteRunValue(kRunValueName, prompter_);
        else
            WriteRunValue(kRunValueName, QCoreApplication::applicationFilePath(), prompter_);
    } catch (...) {
        // The mark is reset from the stored state before the exception goes on, so it never shows
        // a change that did not happen.
        NStartUp->setChecked(RunValuePresent(kRunValueName));
        throw;
    }
    NStartUp->setChecked(RunValuePresent(kRunValueName));
}

void TForm1::NAlgOrdClick()
{
    // The two items act as a pair. Settings are saved first; with no profile there is no panel to
    // redraw, so the method stops there.
    NAlgOrd->setChecked(true);
    NAlgNew->setChecked(false);
    Settings.Algorithm = algorithmToByte(Algorithm::Ordinary);
    saveSettingsNow();
    if (Profiles.empty())
        return;
    UpdateDayPanel();
    refreshDependentWindows();
}

void TForm1::NAlgNewClick()
{
    NAlgNew->setChecked(true);
    NAlgOrd->setChecked(false);
    Settings.Algorithm = algorithmToByte(Algorithm::Refined);
    saveSettingsNow();
    if (Profiles.empty())
        return;
    UpdateDayPanel();
    refreshDependentWindows();
}

void TForm1::N16Click()
{
    windows_.ColorSelecDlg->SettingsToColorDialog(Settings);
    if (windows_.ColorSelecDlg->exec() == QDialog::Accepted) {
        windows_.ColorSelecDlg->ColorDialogToSettings(Settings);
        saveSettingsNow();
    }
    // The labels are reapplied whether the dialog was accepted or cancelled, using whatever
    // ColoredLabels now holds.
    if (Settings.ColoredLabels != 0)
        ApplyColoredLabels();
    else
        ApplyMonochromeLabels();
}

void TForm1::N24Click()
{
    if (!prompter_.ask(PromptKind::Warning,
                       QStringLiteral("Установить все настройки по умолчанию?\r"
                                      "Всё внесёные вами изменения (включая даты рождения) будут потеряны")))
        return;
    // The && stops at the first failure, so the settings file is left alone when the dates file
    // cannot be removed. A file that is already missing also counts as a failure.
    const bool deleted = QFile::remove(DatesFilePath(ProgramFolder)) && QFile::remove(SettingsFilePath(ProgramFolder));
    if (!deleted) {
        prompter_.message(QStringLiteral("Возникла ошибка при удалении файлов конфигурации!"));
        return;
    }
    prompter_.message(QStringLiteral("Файлы конфигурации удалены!\rПерезапустите программу"));
    // Without this flag, closing would save the profiles and settings again and recreate the files
    // just removed.
    SkipSaveOnClose = true;
    close();
}

void TForm1::N12Click()
{
    // An empty HelpFile falls back to help.html in the data folder; any other value is used as
    // given.
    const QString path = HelpFile.isEmpty() ? DataFolder(ProgramFolder) + QStringLiteral("help.html") : HelpFile;
    if (QFileInfo::exists(path))
        opener_.openDocument(QUrl::fromLocalFile(path));
    else
        prompter_.error(QStringLiteral("Файл помощи (") + QDir::toNativeSeparators(path) + QStringLiteral(") не найден!"));
}

void TForm1::N13Click()
{
    opener_.openDocument(QUrl(QString::fromUtf8(links::kWebSite)));
}

void TForm1::N15Click()
{
    opener_.openDocument(QUrl(QStringLiteral("mailto:") + QString::fromUtf8(links::kAuthorMail)));
}

void TForm1::N4Click()
{
    windows_.AboutBox->exec();
}

} // namespace velmora
