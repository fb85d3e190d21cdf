/*
 * Handles the menu and button commands of the main window: each setting command changes
 * `data_.settings`, updates its menu mark and writes the settings, and the other commands open
 * windows, dialogs, the help page and links. The side windows come from the `windows_` slots, so
 * each is built on its first use. An algorithm change also recomputes the day panel and the
 * dependent windows, but only when there is a profile to compute for.
 */
#include "ui/MainWindow.h"

#include "core/Autostart.h"
#include "export/HtmlTable.h"
#include "core/DocumentOpener.h"
#include "core/Prompter.h"
#include "core/Links.h"
#include "core/ProgramLanguage.h"
#include "ui/AboutDialog.h"
#include "ui/ColorSchemeDialog.h"
#include "ui/CompareDialog.h"
#include "ui/GraphWindow.h"
#include "ui/SpecialDaysWindow.h"
#include "ui/TableDialog.h"

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUrl>

#include <utility>

namespace velmora {

// Keeps the stored value and the menu's check mark in step; `takeSettingsFromDisk` calls this to
// show the value read from the file.
void MainWindow::setTableDays(int days)
{
    data_.settings.TableDays = days;
    tableLengthItems_.check(days);
}

void MainWindow::setExitDelay(int seconds)
{
    data_.settings.ExitDelay = seconds;
    exitDelayItems_.check(seconds);
}

void MainWindow::onSpecialDays()
{
    windows_.specialDaysWindow->show();
    windows_.specialDaysWindow->raise();
    windows_.specialDaysWindow->activateWindow();
}

void MainWindow::onGraph()
{
    windows_.graphWindow->show();
    windows_.graphWindow->raise();
    windows_.graphWindow->activateWindow();
}

void MainWindow::onCompare()
{
    // The count comes from the combo's rows, which hold one row per profile; a single profile
    // makes nothing to compare with.
    if (profileCombo->count() < 2) {
        prompter_.error(tr("Необходимо минимум ДВА профиля пользователя!"));
        return;
    }
    windows_.compareDialog->exec();
}

void MainWindow::onTable()
{
    windows_.tableDialog->exec();
}

void MainWindow::onExitButton()
{
    close();
}

void MainWindow::onDeleteTables()
{
    deleteTables(data_.programFolder, prompter_);
}

void MainWindow::onAutostart()
{
    // The mark shows what is stored, whatever the step achieved; a failed
    // write still goes on to the error report with its reason.
    try {
        // A checked item removes the entry; an unchecked one writes it with this executable's
        // path.
        if (autostartAction->isChecked())
            deleteAutostartEntry(kAutostartEntryName, prompter_);
        else
            writeAutostartEntry(kAutostartEntryName, QCoreApplication::applicationFilePath(), prompter_);
    } catch (...) {
        autostartAction->setChecked(autostartEntryPresent(kAutostartEntryName));
        throw;
    }
    autostartAction->setChecked(autostartEntryPresent(kAutostartEntryName));
}

void MainWindow::onAlgorithm(Algorithm algorithm)
{
    // The setting and its mark change before the write, so the new algorithm is used in this run
    // even when the write is cancelled.
    data_.settings.Algorithm = algorithmToByte(algorithm);
    showAlgorithmMark();
    saveSettingsNow();
    // Without a profile there is no birth date to compute from.
    if (data_.profiles.empty())
        return;
    updateDayPanel();
    refreshDependentWindows();
}

void MainWindow::onColorScheme()
{
    // The dialog starts from the stored colours; only an accepted dialog copies its colours back
    // and writes them.
    windows_.colorSchemeDialog->settingsToColorDialog(data_.settings);
    if (windows_.colorSchemeDialog->exec() == QDialog::Accepted) {
        windows_.colorSchemeDialog->colorDialogToSettings(data_.settings);
        saveSettingsNow();
    }
    // The look is applied again even when the dialog is cancelled.
    applyLabelLook();
}

void MainWindow::showAlgorithmMark()
{
    // The two items are one radio group: checking one unchecks the other.
    (data_.settings.Algorithm != 0 ? refinedAlgorithmAction : ordinaryAlgorithmAction)->setChecked(true);
}

void MainWindow::applyLabelLook()
{
    if (data_.settings.ColoredLabels != 0)
        applyColoredLabels();
    else
        applyMonochromeLabels();
}

void MainWindow::onResetAll()
{
    if (!prompter_.ask(PromptKind::Warning,
                       tr("Установить все настройки по умолчанию?\r"
                                      "Всё внесёные вами изменения (включая даты рождения) будут потеряны")))
        return;
    // Nothing is written or restarted when the files cannot be removed.
    if (!data_.removeDataFiles()) {
        prompter_.message(tr("Возникла ошибка при удалении файлов конфигурации!"));
        return;
    }
    prompter_.message(tr("Файлы конфигурации удалены!\rПерезапустите программу"));
    // Without this, the close would write the profiles and settings back and undo the reset.
    skipSaveOnClose = true;
    close();
}

void MainWindow::onHelpContents()
{
    // Looked for at each opening: the page may come or go meanwhile.
    const QString path =
        helpPageInLanguage(helpFile.isEmpty() ? dataFolderPath(data_.programFolder) + QStringLiteral("help.html") : helpFile);
    if (QFileInfo::exists(path))
        opener_.openDocument(QUrl::fromLocalFile(path));
    else
        prompter_.error(tr("Файл помощи (%1) не найден!").arg(QDir::toNativeSeparators(path)));
}

void MainWindow::onWebSite()
{
    opener_.openDocument(QUrl(QString::fromUtf8(links::kWebSite)));
}

void MainWindow::onWriteAuthor()
{
    opener_.openDocument(QUrl(QStringLiteral("mailto:") + QString::fromUtf8(links::kAuthorMail)));
}

void MainWindow::onAbout()
{
    windows_.aboutDialog->exec();
}

} // namespace velmora
