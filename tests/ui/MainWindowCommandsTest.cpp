// The menus and command buttons of the main window.
#include "MainWindowFixture.h"
#include "ShownTexts.h"

#include "core/Autostart.h"
#include "core/Calc.h"
#include "core/Links.h"
#include "core/ProgramLanguage.h"
#include "ui/AboutDialog.h"
#include "ui/CompareDialog.h"
#include "ui/GraphWindow.h"
#include "ui/SpecialDaysWindow.h"
#include "ui/TableDialog.h"

#include <QAction>
#include <QCalendarWidget>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRegularExpression>

namespace velmora::test {
namespace {

class MainWindowCommandsTest : public MainWindowFixture {
protected:
    // The list is cut to count, so 1 keeps only Анна and 2 keeps both. The profiles are written
    // before start() so the window loads them.
    void startWithProfiles(int count)
    {
        ProfileList profiles = {makeRecord(QStringLiteral("Анна"), QStringLiteral("01.01.1990"), 0, 1),
                                makeRecord(QStringLiteral("Борис"), QStringLiteral("12.12.1985"))};
        profiles.resize(static_cast<std::size_t>(count));
        writeProfiles(profiles);
        start();
    }
};

TEST_F(MainWindowCommandsTest, MenusHoldEveryItemWithItsCaption)
{
    startWithProfiles(1);
    QStringList titles;
    for (const QAction* action : form->menuBar()->actions())
        titles << action->text();
    // The & marks each title's mnemonic. Titles are compared as stored, not as shown.
    EXPECT_EQ(titles, QStringList({"&Действие", "&Вид", "&Пользователи", "&Настройка", "&Справка"}));

    // captions() lists each item as shown, with "-" standing for a separator.
    EXPECT_EQ(captions(form->actionMenu), QStringList({"Сравнение", "-", "Особые дни", "График", "-", "HTML - Таблица",
                                                "Удалить таблицы", "-", "Выход"}));
    EXPECT_EQ(captions(form->viewMenu), QStringList({"Полный", "Сокращёный"}));
    EXPECT_EQ(captions(form->profilesMenu), QStringList({"Новый профиль", "Редактор профиля", "Удалить профиль"}));
    EXPECT_EQ(captions(form->settingsMenu), QStringList({"Автозагрузка", "Выход через", "-", "Алгоритм", "Цветовая гама",
                                                "Таблица на...", "-", "Сбросить все", "-", "Язык / Language"}));
    EXPECT_EQ(captions(form->exitDelayMenu), QStringList({"3 сек", "4 сек", "5 сек", "6 сек", "-", "8 сек", "10 сек",
                                                       "12 сек", "-", "15 сек", "20 сек", "30 сек"}));
    EXPECT_EQ(captions(form->algorithmMenu), QStringList({"Обычный", "Уточнённый"}));
    EXPECT_EQ(captions(form->tableLengthMenu), QStringList({"Неделю", "Две недели", "30 дней", "90 дней", "180 дней", "240 дней"}));
    EXPECT_EQ(captions(form->helpMenu), QStringList({"Содержание", "-", "Сайт программы", "Написать автору", "-",
                                                "О программе..."}));
    EXPECT_EQ(captions(form->profileMenu), QStringList({"Создать", "Редактировать", "Удалить"}));

    // Radio groups, and the last exit delay with a plain check mark.
    EXPECT_NE(form->fullViewAction->actionGroup(), nullptr);
    // Items sharing one QActionGroup act as radio buttons. Each group is checked by comparing two
    // of its members.
    EXPECT_EQ(form->fullViewAction->actionGroup(), form->shortViewAction->actionGroup());
    EXPECT_EQ(form->ordinaryAlgorithmAction->actionGroup(), form->refinedAlgorithmAction->actionGroup());
    EXPECT_EQ(form->tableLengthAction(7)->actionGroup(), form->tableLengthAction(240)->actionGroup());
    EXPECT_EQ(form->exitDelayAction(3)->actionGroup(), form->exitDelayAction(20)->actionGroup());
    // The 30-second delay belongs to no group, so it shows a plain check mark. The test below
    // still expects other delays to uncheck it.
    EXPECT_EQ(form->exitDelayAction(30)->actionGroup(), nullptr);

    QStringList buttons;
    for (QPushButton* button : {form->specialDaysButton, form->graphButton, form->compareButton, form->tableButton, form->exitButton}) {
        buttons << button->text();
        // Every command button has the same fixed 150 by 30 size.
        EXPECT_EQ(button->size(), QSize(150, 30));
    }
    EXPECT_EQ(buttons, QStringList({"Особые дни", "График", "Сравнение", "Таблица", "Выход"}));
}

TEST_F(MainWindowCommandsTest, TableLengthAndExitDelayItemsStoreTheirValueAndCheckOnlyThemselves)
{
    startWithProfiles(1);
    // One item per table length offered in the menu, in menu order, matching days[].
    const std::vector<QAction*> tableItems = {form->tableLengthAction(7), form->tableLengthAction(14), form->tableLengthAction(30), form->tableLengthAction(90), form->tableLengthAction(180), form->tableLengthAction(240)};
    const int days[] = {7, 14, 30, 90, 180, 240};
    for (std::size_t i = 0; i < tableItems.size(); ++i) {
        // Triggering stores the value in the settings and must leave only this item checked.
        tableItems[i]->trigger();
        EXPECT_EQ(form->settings().TableDays, days[i]);
        for (std::size_t j = 0; j < tableItems.size(); ++j)
            EXPECT_EQ(tableItems[j]->isChecked(), i == j) << days[i] << " / item " << j;
    }
    // 45 is not on the menu, so no item may stay checked.
    form->setTableDays(45);
    EXPECT_EQ(form->settings().TableDays, 45);
    for (QAction* item : tableItems)
        EXPECT_FALSE(item->isChecked());

    const std::vector<QAction*> exitItems = {form->exitDelayAction(3), form->exitDelayAction(4),  form->exitDelayAction(5),  form->exitDelayAction(6),
                                             form->exitDelayAction(8), form->exitDelayAction(10), form->exitDelayAction(12), form->exitDelayAction(15),
                                             form->exitDelayAction(20), form->exitDelayAction(30)};
    const int seconds[] = {3, 4, 5, 6, 8, 10, 12, 15, 20, 30};
    // From the last back to the first, so the plain "30 сек" item is left
    // behind by a radio item too.
    for (std::size_t k = exitItems.size(); k-- > 0;) {
        // Going from 30 down to 3, the first trigger checks the plain item, and the next one, a
        // radio item, must uncheck it.
        exitItems[k]->trigger();
        EXPECT_EQ(form->settings().ExitDelay, seconds[k]);
        for (std::size_t j = 0; j < exitItems.size(); ++j)
            EXPECT_EQ(exitItems[j]->isChecked(), k == j) << seconds[k] << " / item " << j;
    }
    form->exitDelayAction(30)->trigger();
    // A checkable action without a group would toggle off on a second trigger, but this one must
    // stay checked.
    form->exitDelayAction(30)->trigger(); // a second click keeps it checked
    EXPECT_TRUE(form->exitDelayAction(30)->isChecked());
    // 7 seconds is not on the menu, so every item ends unchecked.
    form->setExitDelay(7);
    EXPECT_EQ(form->settings().ExitDelay, 7);
    for (QAction* item : exitItems)
        EXPECT_FALSE(item->isChecked());
}

TEST_F(MainWindowCommandsTest, StoredTableLengthAndDelayAreMarkedAtStart)
{
    // Settings written before start() must be reflected in the menus as soon as the window exists.
    SettingsRecord settings;
    settings.TableDays = 90;
    settings.ExitDelay = 12;
    settings.Algorithm = 0;
    writeSettings(settings);
    startWithProfiles(1);
    EXPECT_TRUE(form->tableLengthAction(90)->isChecked());
    EXPECT_FALSE(form->tableLengthAction(7)->isChecked());
    EXPECT_TRUE(form->exitDelayAction(12)->isChecked());
    EXPECT_FALSE(form->exitDelayAction(4)->isChecked());
    EXPECT_TRUE(form->ordinaryAlgorithmAction->isChecked());
    EXPECT_FALSE(form->refinedAlgorithmAction->isChecked());
}

TEST_F(MainWindowCommandsTest, AlgorithmItemsSwitchTheStoredAlgorithmAndThePanelAtOnce)
{
    startWithProfiles(1);
    // The day number for Анна's birth date on the fixture clock's today. The panel's expected
    // level is computed from it.
    const std::int32_t day = computeDayNumber("01.01.1990", clock.today());
    form->ordinaryAlgorithmAction->trigger();
    EXPECT_EQ(form->settings().Algorithm, 0);
    EXPECT_TRUE(form->ordinaryAlgorithmAction->isChecked());
    EXPECT_FALSE(form->refinedAlgorithmAction->isChecked());
    // The panel must be recomputed at once with the chosen algorithm.
    EXPECT_EQ(form->dayPanel->physicalLabel->text(), formatLevelText(rhythmValues(day, Algorithm::Ordinary).physical));

    form->refinedAlgorithmAction->trigger();
    // A second trigger of a checked item in an exclusive group keeps it checked, and the stored
    // value is still 1.
    form->refinedAlgorithmAction->trigger(); // also when already checked
    EXPECT_EQ(form->settings().Algorithm, 1);
    EXPECT_TRUE(form->refinedAlgorithmAction->isChecked());
    EXPECT_FALSE(form->ordinaryAlgorithmAction->isChecked());
    EXPECT_EQ(form->dayPanel->physicalLabel->text(), formatLevelText(rhythmValues(day, Algorithm::Refined).physical));
}

TEST_F(MainWindowCommandsTest, AutostartItemShowsWhatTheEntryHolds)
{
    // The entry is removed first so that the item starts unchecked whatever an earlier run left
    // behind.
    const QString entry = autostartEntryPath(kAutostartEntryName);
    QFile::remove(entry);
    startWithProfiles(1);
    EXPECT_FALSE(form->autostartAction->isChecked());

    form->autostartAction->trigger();
    EXPECT_TRUE(form->autostartAction->isChecked());
    ASSERT_TRUE(QFile::exists(entry));
    QFile file(entry);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The entry must name this program's executable.
    EXPECT_TRUE(QString::fromUtf8(file.readAll()).contains(QCoreApplication::applicationFilePath()));
    file.close();

    // Triggering again removes the entry file.
    form->autostartAction->trigger();
    EXPECT_FALSE(form->autostartAction->isChecked());
    EXPECT_FALSE(QFile::exists(entry));

    // Removed behind the program's back: the next click deletes nothing and
    // the item shows the truth.
    form->autostartAction->trigger();
    ASSERT_TRUE(form->autostartAction->isChecked());
    // The entry disappears from outside while the item still shows it as checked.
    QFile::remove(entry);
    // This click must find no entry, uncheck the item and show no prompt.
    form->autostartAction->trigger();
    EXPECT_FALSE(form->autostartAction->isChecked());
    EXPECT_TRUE(prompter.prompts.empty());
}

TEST_F(MainWindowCommandsTest, CompatibilityNeedsTwoProfiles)
{
    startWithProfiles(1);
    {
        // Both commands run under the fixture's modal guard. With one profile, each must report an
        // error.
        const auto guard = guardAgainstModals();
        form->compareAction->trigger();
        form->compareButton->click();
    }
    // One error each, from the menu item and from the button.
    ASSERT_EQ(prompter.prompts.size(), 2u);
    for (const RecordedPrompt& prompt : prompter.prompts) {
        EXPECT_EQ(prompt.kind, PromptKind::Error);
        EXPECT_EQ(prompt.text, QStringLiteral("Необходимо минимум ДВА профиля пользователя!"));
    }
}

TEST_F(MainWindowCommandsTest, WindowCommandsOpenTheirWindows)
{
    startWithProfiles(2);
    // Registers a handler for the next modal dialog that checks it is the expected one and rejects
    // it. Rejecting ends the dialog's event loop, so the trigger returns.
    const auto expectModal = [](auto* expected) {
        onNextModal([expected](QWidget* modal) {
            EXPECT_EQ(modal, expected);
            qobject_cast<QDialog*>(modal)->reject();
        });
    };
    expectModal(windows->compareDialog.get());
    form->compareAction->trigger();
    expectModal(windows->tableDialog.get());
    form->tableAction->trigger();
    expectModal(windows->aboutDialog.get());
    form->aboutAction->trigger();

    // The graph and special days windows are modeless, so they are simply shown and no handler is
    // set.
    form->graphAction->trigger();
    EXPECT_TRUE(windows->graphWindow->isVisible());
    form->specialDaysButton->click();
    EXPECT_TRUE(windows->specialDaysWindow->isVisible());
    EXPECT_TRUE(prompter.prompts.empty());
}

TEST_F(MainWindowCommandsTest, HelpOpensTheInstalledPageOrSaysItIsMissing)
{
    startWithProfiles(1);
    // The help path lies in the fixture's folder, and no file is there yet.
    const QString path = folder.file("data/help.html");
    form->helpContentsAction->trigger();
    ASSERT_EQ(prompter.prompts.size(), 1u);
    EXPECT_EQ(prompter.prompts[0].kind, PromptKind::Error);
    // The message names the full path of the missing page.
    EXPECT_EQ(prompter.prompts[0].text, QStringLiteral("Файл помощи (") + path + QStringLiteral(") не найден!"));
    EXPECT_TRUE(opener.opened.empty());

    // Any content will do once the file exists. The page is then handed to the opener as a local
    // file URL.
    folder.write("data/help.html", "<html></html>");
    form->helpContentsAction->trigger();
    ASSERT_EQ(opener.opened.size(), 1u);
    EXPECT_EQ(opener.opened[0], QUrl::fromLocalFile(path));
}

TEST_F(MainWindowCommandsTest, WebSiteAndMailOpenTheirAddresses)
{
    startWithProfiles(1);
    form->webSiteAction->trigger();
    form->writeAuthorAction->trigger();
    ASSERT_EQ(opener.opened.size(), 2u);
    // Both addresses come from links; the mail address gets the mailto: scheme in front.
    EXPECT_EQ(opener.opened[0], QUrl(QString::fromUtf8(links::kWebSite)));
    EXPECT_EQ(opener.opened[1], QUrl(QStringLiteral("mailto:") + QString::fromUtf8(links::kAuthorMail)));
    EXPECT_TRUE(prompter.prompts.empty());
}

TEST_F(MainWindowCommandsTest, DeleteTablesRemovesTheGeneratedTables)
{
    startWithProfiles(1);
    // A name shaped like the program's generated tables.
    const QString table = QStringLiteral("Таблицы/Биоритмы (17_12 на 7 дней) Анна  -  01.01.1990.html");
    folder.write(table, "<html></html>");
    // Only what the program made goes.
    folder.write(QStringLiteral("Таблицы/Биоритмы.html"), "<html></html>");
    // The command's question is answered yes beforehand.
    prompter.answerYes();
    form->deleteTablesAction->trigger();
    EXPECT_FALSE(folder.exists(table));
    // The other file in the same folder stays, showing that only generated tables are removed.
    EXPECT_TRUE(folder.exists(QStringLiteral("Таблицы/Биоритмы.html")));
}

// The question's lines are separated by \r, and the text is compared exactly as written.
const QString kResetQuestion = QStringLiteral("Установить все настройки по умолчанию?\r"
                                              "Всё внесёные вами изменения (включая даты рождения) будут потеряны");

TEST_F(MainWindowCommandsTest, ResetAnsweredNoChangesNothing)
{
    startWithProfiles(1);
    // The dates file's content before the command, compared afterwards to show nothing was
    // rewritten.
    const QByteArray dates = folder.read(kDates);
    form->resetAllAction->trigger();
    ASSERT_EQ(prompter.prompts.size(), 1u);
    // The reset must ask first, as a warning.
    EXPECT_TRUE(prompter.prompts[0].asked);
    EXPECT_EQ(prompter.prompts[0].kind, PromptKind::Warning);
    EXPECT_EQ(prompter.prompts[0].text, kResetQuestion);
    EXPECT_EQ(folder.read(kDates), dates);
    EXPECT_TRUE(folder.exists(kSettings));
    EXPECT_TRUE(form->isVisible());
    // skipSaveOnClose stays false, so a later close still saves.
    EXPECT_FALSE(form->skipSaveOnClose);
}

TEST_F(MainWindowCommandsTest, ResetAnsweredYesDeletesEverythingSetAndClosesWithoutSaving)
{
    startWithProfiles(1);
    // The reminder choices and the language picked are the person's settings too.
    folder.write(QStringLiteral("data/reminders.txt"), "VELMORA-REMINDERS\t1\nenabled\t0\n");
    folder.write(QStringLiteral("data/language"), "en\n");
    prompter.answerYes();
    form->resetAllAction->trigger();
    // The question comes first, then a plain notice that the files are gone and the program must
    // be restarted.
    EXPECT_EQ(prompter.texts(), std::vector<QString>({kResetQuestion, "Файлы конфигурации удалены!\rПерезапустите программу"}));
    EXPECT_EQ(prompter.prompts[1].kind, PromptKind::Plain);
    // The flag keeps the close from writing back the files just deleted, and the program is ended
    // exactly once.
    EXPECT_TRUE(form->skipSaveOnClose);
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(programEnds, 1);
    EXPECT_FALSE(folder.exists(kDates));
    EXPECT_FALSE(folder.exists(kSettings));
    EXPECT_FALSE(folder.exists(QStringLiteral("data/reminders.txt")));
    EXPECT_FALSE(folder.exists(QStringLiteral("data/language")));
}

TEST_F(MainWindowCommandsTest, ResetThatCannotDeleteTheSettingsSaysSoAndTheNormalCloseRewritesBoth)
{
    startWithProfiles(1);
    // The settings file is removed beforehand, so the reset's attempt to delete it fails.
    QFile::remove(folder.file(kSettings));
    prompter.answerYes();
    form->resetAllAction->trigger();
    ASSERT_EQ(prompter.prompts.size(), 2u);
    EXPECT_EQ(prompter.prompts[1].text, QStringLiteral("Возникла ошибка при удалении файлов конфигурации!"));
    EXPECT_EQ(prompter.prompts[1].kind, PromptKind::Plain);
    // The dates file is deleted anyway, yet the window stays open.
    EXPECT_FALSE(folder.exists(kDates));
    EXPECT_TRUE(form->isVisible());

    // A normal exit then writes both files back from what the window still holds, so the profile
    // survives.
    form->exitAction->trigger();
    EXPECT_FALSE(form->isVisible());
    ASSERT_EQ(savedProfiles().size(), 1u);
    EXPECT_EQ(savedProfiles()[0].Name, QStringLiteral("Анна"));
    EXPECT_TRUE(folder.exists(kSettings));
}

TEST_F(MainWindowCommandsTest, TheLanguageItemEndsTheSettingsAndStoresThePickedLanguage)
{
    // English is stored before start, while the shown texts stay Russian, as the captions below
    // show.
    folder.write("data/language", "en\n");
    startWithProfiles(1);
    const QStringList settings = captions(form->settingsMenu);
    EXPECT_EQ(settings.mid(settings.size() - 2), QStringList({"-", "Язык / Language"}));
    EXPECT_EQ(form->languageMenu->accessibleName(), QStringLiteral("Язык / Language"));
    EXPECT_EQ(captions(form->languageMenu), QStringList({"Системный", "Русский", "English"}));
    EXPECT_TRUE(form->englishLanguageAction->isChecked()); // what is stored, not what is shown

    const QString note = QStringLiteral("Язык интерфейса изменится при следующем запуске программы.");
    // Choosing Russian writes the file but gives no note.
    form->russianLanguageAction->trigger();
    EXPECT_EQ(folder.read("data/language"), QByteArray("ru\n"));
    EXPECT_TRUE(form->russianLanguageAction->isChecked());
    EXPECT_TRUE(prompter.prompts.empty()); // Russian already: nothing will change

    // Choosing English stores it and gives one note that the change comes at the next start.
    form->englishLanguageAction->trigger();
    EXPECT_EQ(folder.read("data/language"), QByteArray("en\n"));
    ASSERT_EQ(prompter.prompts.size(), 1u);
    EXPECT_EQ(prompter.prompts[0].kind, PromptKind::Information);
    EXPECT_EQ(prompter.prompts[0].text, note);

    // The system item removes the stored file instead of writing one.
    form->systemLanguageAction->trigger();
    EXPECT_FALSE(QFile::exists(folder.file("data/language")));
    EXPECT_TRUE(form->systemLanguageAction->isChecked());
    // A note appears only when the system language differs from the Russian being shown, so the
    // count depends on the machine.
    EXPECT_EQ(prompter.prompts.size(), systemLanguage() == Language::Russian ? 1u : 2u);
    EXPECT_TRUE(reportedErrors().empty());
}

TEST_F(MainWindowCommandsTest, ALanguageThatCannotBeStoredIsReportedAndNotMarked)
{
    startWithProfiles(1);
    ASSERT_TRUE(QDir().mkpath(folder.file("data/language"))); // a folder where the file goes
    form->englishLanguageAction->trigger();
    ASSERT_EQ(reportedErrors().size(), 1u);
    // The previous choice, system, stays checked and no note is shown. The failure goes to
    // reportedErrors only.
    EXPECT_TRUE(form->systemLanguageAction->isChecked());
    EXPECT_FALSE(form->englishLanguageAction->isChecked());
    EXPECT_TRUE(prompter.prompts.empty());
}

TEST_F(MainWindowCommandsTest, InEnglishTheMainWindowSaysNothingInRussian)
{
    // The scope sets English for this whole test, so the window below is built in English.
    const LanguageScope english(Language::English);
    writeProfiles({makeRecord(QStringLiteral("Ann"), QStringLiteral("01.01.1990"), 0, 1),
                   makeRecord(QStringLiteral("Boris"), QStringLiteral("12.12.1985"))});
    start();
    // The language item is named in both languages, each language in itself.
    EXPECT_EQ(cyrillicTexts(form), QStringList());

    // The first menu title, mnemonic marker included.
    EXPECT_EQ(form->menuBar()->actions()[0]->text(), QStringLiteral("&Actions"));
    // In English the table lengths read as counts of days.
    EXPECT_EQ(captions(form->tableLengthMenu),
              QStringList({"7 days", "14 days", "30 days", "90 days", "180 days", "240 days"}));
    // Month names and the day read to a screen reader come from the language.
    EXPECT_EQ(form->calendar->accessibleDescription(), QStringLiteral("Friday, 15 March 2024"));
    // The panel's levels carry a decimal point.
    EXPECT_TRUE(form->dayPanel->physicalLabel->text().contains(QRegularExpression(QStringLiteral("^\\d+\\.\\d\\d%$"))))
        << form->dayPanel->physicalLabel->text().toStdString();
}

TEST_F(MainWindowCommandsTest, HelpOpensThePageOfTheLanguageOrElseTheRussianOne)
{
    const LanguageScope english(Language::English);
    startWithProfiles(1);
    // At first only the Russian page exists, so in English it is opened as the fallback.
    folder.write("data/help.html", "<html></html>");
    form->helpContentsAction->trigger();
    // Once the English page exists, the next trigger opens it instead.
    folder.write("data/help_en.html", "<html></html>");
    form->helpContentsAction->trigger();
    ASSERT_EQ(opener.opened.size(), 2u);
    EXPECT_EQ(opener.opened[0], QUrl::fromLocalFile(folder.file("data/help.html")));
    EXPECT_EQ(opener.opened[1], QUrl::fromLocalFile(folder.file("data/help_en.html")));
    // Neither trigger reports a missing file.
    EXPECT_TRUE(prompter.prompts.empty());
}

} // namespace
} // namespace velmora::test
