// Under English every window, menu and control speaks English, and no
// text of either language is cut by the windows' sizes.
#include "MainWindowFixture.h"
#include "ShownTexts.h"
#include "core/ProgramLanguage.h"
#include "ui/AboutDialog.h"
#include "ui/BackupPreviewDialog.h"
#include "ui/ColorSchemeDialog.h"
#include "ui/CompareDialog.h"
#include "ui/GraphWindow.h"
#include "ui/ProfileEditor.h"
#include "ui/RemindersDialog.h"
#include "ui/SpecialDaysWindow.h"
#include "ui/TableDialog.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QCalendarWidget>
#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTabBar>

namespace velmora::test {
namespace {

// Formats a rectangle for failure messages: QRect(3, 4, 50, 20) gives "3,4 50x20".
QString rectText(const QRect& r)
{
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

int textWidth(const QAbstractButton* button)
{
    QString plain = button->text();
    // Removes each ampersand not followed by another, so a mnemonic marker takes no width. "&Save"
    // is measured as "Save", and "A&&B" as "A&B", because only the second ampersand of the pair
    // matches.
    plain.remove(QRegularExpression(QStringLiteral("&(?!&)")));
    return button->fontMetrics().horizontalAdvance(plain);
}

// The room a button's style leaves for its text (its icon taken off).
int buttonTextRoom(QAbstractButton* button)
{
    // The option is filled as the style would draw this button, so subElementRect returns the
    // contents rectangle of the current style.
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    option.rect = button->rect();
    QStyle::SubElement contents = QStyle::SE_PushButtonContents;
    // Check boxes and radio buttons have their own contents element, which leaves out the
    // indicator. Any other button that is not a push button gets its width less a fixed 6 pixels.
    if (qobject_cast<QCheckBox*>(button))
        contents = QStyle::SE_CheckBoxContents;
    else if (qobject_cast<QRadioButton*>(button))
        contents = QStyle::SE_RadioButtonContents;
    else if (!qobject_cast<QPushButton*>(button))
        return button->width() - 6;
    int room = button->style()->subElementRect(contents, &option, button).width();
    // The icon and a 4-pixel gap come off the contents. Contents 80 wide with a 16-pixel icon
    // leave 60 for the text.
    if (!button->icon().isNull())
        room -= button->iconSize().width() + 4;
    return room;
}

// Texts wider than the control that shows them: a label that does not wrap,
// a button, a tab title.
QStringList cutTexts(QWidget* window)
{
    QStringList cut;
    for (QWidget* widget : window->findChildren<QWidget*>()) {
        // Skips widgets hidden within the window, whether hidden themselves or through a hidden
        // ancestor.
        if (!widget->isVisibleTo(window))
            continue;
        const QString where = QStringLiteral("%1 (%2)").arg(widget->objectName(),
                                                            QString::fromLatin1(widget->metaObject()->className()));
        // A control sized to its text can still reach past the window part
        // that holds it, which clips it.
        const bool holdsText = (qobject_cast<QLabel*>(widget) && !static_cast<QLabel*>(widget)->text().isEmpty())
                               || (qobject_cast<QAbstractButton*>(widget)
                                   && !static_cast<QAbstractButton*>(widget)->text().isEmpty());
        // geometry() is in the parent's coordinates, like the parent's rect(), so the containment
        // test compares like with like.
        if (holdsText && widget->parentWidget() && !widget->parentWidget()->rect().contains(widget->geometry()))
            cut << QStringLiteral("%1: reaches past its holder (%2 in %3)")
                       .arg(where, rectText(widget->geometry()), rectText(widget->parentWidget()->rect()));
        if (auto* label = qobject_cast<QLabel*>(widget)) {
            // One pixel of slack absorbs rounding between the size hint and the laid-out width.
            // Word-wrapped labels are skipped because they grow downward instead.
            if (!label->wordWrap() && !label->text().isEmpty() && label->sizeHint().width() > label->width() + 1)
                cut << QStringLiteral("%1 \"%2\": needs %3, has %4")
                           .arg(where, label->text())
                           .arg(label->sizeHint().width())
                           .arg(label->width());
        } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
            const int needs = textWidth(button);
            const int has = buttonTextRoom(button);
            // Both widths come from the button's own font and style. A button without text is
            // never reported.
            if (!button->text().isEmpty() && needs > has)
                cut << QStringLiteral("%1 \"%2\": needs %3, has %4").arg(where, button->text()).arg(needs).arg(has);
        } else if (auto* tabs = qobject_cast<QTabBar*>(widget)) {
            // Tabs that do not fit are squeezed, elided or scrolled.
            if (tabs->sizeHint().width() > tabs->width() + 1)
                cut << QStringLiteral("%1 tabs: need %2, have %3").arg(where).arg(tabs->sizeHint().width()).arg(tabs->width());
        }
    }
    return cut;
}

// Every window of the program in one language.
class InterfaceInLanguage : public MainWindowFixture, public ::testing::WithParamInterface<Language> {
protected:
    // The fixture comes first, then the language. The two dialogs are built after that, so their
    // texts are taken in the language under test.
    void SetUp() override
    {
        MainWindowFixture::SetUp();
        installProgramLanguage(GetParam());
        // Made once the language is installed, as the program makes them.
        reminders = std::make_unique<RemindersDialog>();
        backupPreview = std::make_unique<BackupPreviewDialog>(QStringLiteral("backup.txt"), backup,
                                                              BackupMergePlan{{0}, {}, {}, false, {}});
        writeProfiles({makeRecord(QStringLiteral("Anna"), QStringLiteral("01.01.1990"), 0, 1),
                       makeRecord(QStringLiteral("Boris"), QStringLiteral("05.06.1985"))});
    }
    // The dialogs are destroyed before the fixture tears down. Russian is installed again
    // afterwards, so later tests in the same process run in Russian whatever this test's parameter
    // was.
    void TearDown() override
    {
        reminders.reset();
        backupPreview.reset();
        MainWindowFixture::TearDown();
        installProgramLanguage(Language::Russian);
    }

    // Each window as the program shows it, laid out at its own size.
    std::vector<QWidget*> everyWindow()
    {
        // The main form comes first. The other windows belong to the fixture's windows object, and
        // the last two are owned by this class.
        std::vector<QWidget*> all = {form,
                                     windows->graphWindow.get(),
                                     windows->specialDaysWindow.get(),
                                     windows->profileEditor.get(),
                                     windows->compareDialog.get(),
                                     windows->tableDialog.get(),
                                     windows->colorSchemeDialog.get(),
                                     windows->aboutDialog.get(),
                                     reminders.get(),
                                     backupPreview.get()};
        return all;
    }

    // One backed-up profile, so the preview dialog has a row to lay out.
    ProfileBackup backup{{BackupProfile{QStringLiteral("Clara"), QStringLiteral("03.02.1970"), 0, false}}, {}};
    std::unique_ptr<RemindersDialog> reminders;
    std::unique_ptr<BackupPreviewDialog> backupPreview;
};

using EnglishInterfaceTest = InterfaceInLanguage;

TEST_P(EnglishInterfaceTest, NoWindowOrMenuSpeaksRussian)
{
    start();
    for (QWidget* window : everyWindow()) {
        // Each window is shown and events are processed so its layout settles before its texts are
        // read. Every window but the main form is hidden again, so the next window is checked on
        // its own.
        window->show();
        QApplication::processEvents();
        const QStringList found = cyrillicTexts(window);
        EXPECT_TRUE(found.isEmpty()) << window->metaObject()->className() << ":\n"
                                     << found.join(QLatin1Char('\n')).toStdString();
        if (window != form)
            window->hide();
    }
}

// English only, since the Russian interface rightly shows Cyrillic.
INSTANTIATE_TEST_SUITE_P(English, EnglishInterfaceTest, ::testing::Values(Language::English));

// The windows keep the sizes they were drawn at: no text of either
// language may outgrow its control.
TEST_P(InterfaceInLanguage, NoTextIsCutByItsWindow)
{
    start();
    for (QWidget* window : everyWindow()) {
        window->show();
        QApplication::processEvents();
        const QStringList cut = cutTexts(window);
        EXPECT_TRUE(cut.isEmpty()) << window->metaObject()->className() << ":\n"
                                   << cut.join(QLatin1Char('\n')).toStdString();
        if (window != form)
            window->hide();
    }
}

// Lists show a birth date as the language writes dates; the Russian
// question names no one, the English one the profile it deletes.
TEST_P(InterfaceInLanguage, ProfilesAreNamedInTheLanguagesWay)
{
    start();
    const bool russian = GetParam() == Language::Russian;
    // The item is the name, two spaces, a dash, two spaces, then the birth date in the language's
    // own form.
    EXPECT_EQ(form->profileCombo->itemText(0),
              russian ? QStringLiteral("Anna  -  01.01.1990") : QStringLiteral("Anna  -  1 Jan 1990"));
    prompter.answerNo();
    form->deleteProfileAction->trigger();
    ASSERT_EQ(prompter.prompts.size(), 1u);
    EXPECT_EQ(prompter.prompts[0].text, russian ? QStringLiteral("Хотите удалить выбраную запись?")
                                                : QStringLiteral("Delete the profile “Anna”?"));
    // The calendar's week must start on the day the language expects.
    EXPECT_EQ(form->calendar->firstDayOfWeek(), weekStart(GetParam()));
}

// Every item of every menu is reached by a letter of its own, in either
// language: one mnemonic per item, none shared within its menu.
QStringList mnemonicFaults(const QMenu* menu, const QString& path)
{
    // taken holds the lowercased mnemonic letters of this menu only. A submenu starts a fresh set
    // through recursion, so a letter may repeat across levels.
    QStringList faults;
    QString taken;
    for (const QAction* action : menu->actions()) {
        if (action->isSeparator())
            continue;
        const QString text = action->text();
        const QString where = path + QStringLiteral(" → ") + text;
        const qsizetype marker = text.indexOf(QLatin1Char('&'));
        // Reported when there is no ampersand, when it is the last character, or when a second one
        // follows. "Save &As" passes, while "&Save &As", "Save&" and any text holding an escaped
        // "&&" are all reported.
        if (marker < 0 || marker + 1 >= text.size() || text.indexOf(QLatin1Char('&'), marker + 1) >= 0) {
            faults << where + QStringLiteral(": no single mnemonic");
        } else {
            // Lowercased, so "&Save" and "&settings" count as the same letter.
            const QChar key = text.at(marker + 1).toLower();
            if (taken.contains(key))
                faults << where + QStringLiteral(": mnemonic %1 taken twice").arg(key);
            taken += key;
        }
        // The path grows with each level, such as "File → Export → item", so a report names where
        // the item sits.
        if (action->menu())
            faults << mnemonicFaults(action->menu(), where);
    }
    return faults;
}

TEST_P(InterfaceInLanguage, EveryMenuItemHasAMnemonicOfItsOwn)
{
    start();
    QStringList faults;
    QString titles;
    // Menu bar titles are checked against one another in the same way. The ASSERT stops the test
    // when a title has no ampersand at all.
    for (const QAction* title : form->menuBar()->actions()) {
        const qsizetype marker = title->text().indexOf(QLatin1Char('&'));
        ASSERT_GE(marker, 0) << title->text().toStdString();
        EXPECT_FALSE(titles.contains(title->text().at(marker + 1).toLower())) << title->text().toStdString();
        titles += title->text().at(marker + 1).toLower();
        faults << mnemonicFaults(title->menu(), title->text());
    }
    // The profile list's menu and the graph's drawing-area menu are not on the menu bar, so they
    // are checked separately.
    faults << mnemonicFaults(form->profileMenu, QStringLiteral("profile list"));
    faults << mnemonicFaults(windows->graphWindow->paintMenu, QStringLiteral("graph"));
    EXPECT_TRUE(faults.isEmpty()) << faults.join(QLatin1Char('\n')).toStdString();
}

// The name generator gives test names the suffixes "Russian" and "English" instead of parameter
// indices.
INSTANTIATE_TEST_SUITE_P(BothLanguages, InterfaceInLanguage, ::testing::Values(Language::Russian, Language::English),
                         [](const ::testing::TestParamInfo<Language>& info) {
                             return info.param == Language::Russian ? "Russian" : "English";
                         });

} // namespace
} // namespace velmora::test
