// What a screen reader reads and what the keyboard alone reaches.
#include "MainWindowFixture.h"
#include "support/Input.h"
#include "ui/AboutDialog.h"
#include "ui/ColorSchemeDialog.h"
#include "ui/CompareDialog.h"
#include "core/Calc.h"
#include "ui/DayPanel.h"
#include "ui/GraphWindow.h"
#include "ui/ProfileEditor.h"
#include "ui/SpecialDaysWindow.h"
#include "ui/TableDialog.h"
#include "ui/ViewWidgets.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QCalendarWidget>
#include <QComboBox>
#include <QKeyEvent>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>

namespace velmora::test {
namespace {

// Returns an empty string when Qt has no accessibility interface for the widget, and
// unnamedControls counts that as unnamed.
QString accessibleName(QWidget* widget)
{
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
    return face ? face->text(QAccessible::Name) : QString();
}

// Every control a person can reach with Tab or a click says what it is.
QStringList unnamedControls(QWidget* window)
{
    QStringList unnamed;
    for (QWidget* widget : window->findChildren<QWidget*>()) {
        // isVisibleTo judges visibility relative to the window, so controls of a window that is
        // not on screen are still checked. Controls that never take focus are left out.
        if (!widget->isVisibleTo(window) || widget->focusPolicy() == Qt::NoFocus)
            continue;
        // A name made only of spaces counts as no name.
        if (accessibleName(widget).trimmed().isEmpty())
            unnamed << QStringLiteral("%1 (%2)").arg(widget->objectName(), widget->metaObject()->className());
    }
    return unnamed;
}

void sendKey(QWidget* to, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    // Only the Tab press carries text, a tab character. A text editor that accepts tabs can
    // therefore insert one the way a real key press would.
    QKeyEvent press(QEvent::KeyPress, key, modifiers, key == Qt::Key_Tab ? QStringLiteral("\t") : QString());
    QApplication::sendEvent(to, &press);
    QKeyEvent release(QEvent::KeyRelease, key, modifiers);
    QApplication::sendEvent(to, &release);
}

class KeyboardAndReaderTest : public MainWindowFixture {
protected:
    // Both profiles are written before start() so the window loads them.
    void startWithTwo()
    {
        writeProfiles({makeRecord(QStringLiteral("Анна"), QStringLiteral("01.01.1990"), 0, 1),
                       makeRecord(QStringLiteral("Борис"), QStringLiteral("05.06.1985"))});
        start();
    }
};

TEST_F(KeyboardAndReaderTest, EveryControlOfEveryWindowHasAName)
{
    startWithTwo();
    EXPECT_EQ(unnamedControls(form), QStringList());
    EXPECT_EQ(accessibleName(form->profileCombo), QStringLiteral("Профиль"));
    EXPECT_EQ(accessibleName(form->profileMenuButton), QStringLiteral("Добавить профиль"));

    // Each modeless window is shown, checked on its own and hidden before the next.
    const std::vector<QWidget*> modeless = {windows->graphWindow.get(), windows->specialDaysWindow.get()};
    for (QWidget* window : modeless) {
        window->show();
        EXPECT_EQ(unnamedControls(window), QStringList()) << window->objectName().toStdString();
        window->hide();
    }
    const std::vector<QWidget*> dialogs = {windows->profileEditor.get(), windows->compareDialog.get(),
                                           windows->tableDialog.get(), windows->colorSchemeDialog.get(),
                                           windows->aboutDialog.get()};
    for (QWidget* dialog : dialogs) {
        // Shown without their own event loop: only their controls are looked at.
        dialog->show();
        EXPECT_EQ(unnamedControls(dialog), QStringList()) << dialog->metaObject()->className();
        dialog->hide();
    }
}

// Tab, pressed as a person presses it, visits every control of a window and
// comes back to where it started.
QStringList controlsTabMisses(QWidget* window)
{
    QSet<QWidget*> reachable;
    for (QWidget* widget : window->findChildren<QWidget*>()) {
        // A control counts when it is visible, enabled and takes Tab focus. One with a focus proxy
        // hands its focus on, so the proxy's target is counted instead.
        if (widget->isVisibleTo(window) && widget->isEnabled() && (widget->focusPolicy() & Qt::TabFocus)
            && !widget->focusProxy())
            reachable.insert(widget);
    }
    window->activateWindow();
    // Any reachable control serves as the start, since Tab must cycle through all of them.
    QWidget* first = *reachable.begin();
    first->setFocus(Qt::TabFocusReason);
    QSet<QWidget*> visited;
    // Runs size + 2 rounds, so one full cycle through every reachable control fits with room to
    // spare. The loop stops early if no widget has focus.
    for (int presses = 0; presses <= reachable.size() + 1; ++presses) {
        // Focus is read back after each press, so what is recorded is where Tab actually went.
        QWidget* focus = QApplication::focusWidget();
        if (!focus)
            break;
        visited.insert(focus);
        sendKey(focus, Qt::Key_Tab);
    }
    QStringList missed;
    for (QWidget* widget : reachable) {
        if (!visited.contains(widget))
            missed << QStringLiteral("%1 (%2)").arg(widget->objectName(), widget->metaObject()->className());
    }
    return missed;
}

TEST_F(KeyboardAndReaderTest, TabReachesEveryControlOfEveryWindow)
{
    startWithTwo();
    form->activateWindow();
    EXPECT_EQ(controlsTabMisses(form), QStringList());
    const std::vector<QWidget*> windowsToTab = {
        windows->graphWindow.get(),   windows->specialDaysWindow.get(), windows->profileEditor.get(),
        windows->compareDialog.get(), windows->tableDialog.get(),       windows->colorSchemeDialog.get()};
    for (QWidget* window : windowsToTab) {
        window->show();
        // Lets the window's showing take effect before focus is moved inside it.
        QApplication::processEvents();
        EXPECT_EQ(controlsTabMisses(window), QStringList()) << window->metaObject()->className();
        window->hide();
    }
}

TEST_F(KeyboardAndReaderTest, EachDayPanelRowReadsAsItsLevelAndTrend)
{
    startWithTwo();
    const DayPanel* panel = form->dayPanel;
    // Each row pairs a level label with its trend arrow and the rhythm name the reader says first.
    const struct {
        QLabel* level;
        const ArrowBox* arrow;
        const char* rhythm;
    } rows[] = {{panel->physicalLabel, panel->physicalArrow, "Физическая"},
                {panel->emotionalLabel, panel->emotionalArrow, "Эмоциональная"},
                {panel->intellectualLabel, panel->intellectualArrow, "Интеллектуальная"}};
    // Over a few days both trends come up in every row.
    for (int day = 0; day < 20; ++day) {
        form->calendar->setSelectedDate(QDate(2024, 3, 1).addDays(day));
        for (const auto& row : rows) {
            // The expected name is rebuilt from what the label and the arrow show on that day:
            // rhythm, level, then the trend word.
            const QString expected = QStringLiteral("%1: %2, %3")
                                         .arg(QString::fromUtf8(row.rhythm), row.level->text(),
                                              row.arrow->rising() ? QStringLiteral("растёт") : QStringLiteral("падает"));
            // The ASSERT stops at the first wrong row and names the day's offset from 1 March
            // 2024.
            ASSERT_EQ(accessibleName(row.level), expected) << "day " << day;
        }
    }
}

TEST_F(KeyboardAndReaderTest, TabLeavesTheTemplateFieldsAndCtrlTabTypesATab)
{
    startWithTwo();
    TableDialog* dialog = windows->tableDialog.get();
    dialog->show();
    QPlainTextEdit* head = dialog->headTemplateEdit;
    head->setFocus();
    head->setPlainText(QStringLiteral("<html>"));
    head->moveCursor(QTextCursor::End);

    // Ctrl+Tab is sent with the cursor at the end, so the tab is appended after "<html>".
    sendKey(head, Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_EQ(head->toPlainText(), QStringLiteral("<html>\t"));
    // A plain Tab must move focus away and leave the text as it was.
    sendKey(head, Qt::Key_Tab);
    EXPECT_EQ(head->toPlainText(), QStringLiteral("<html>\t"));
    EXPECT_NE(QApplication::focusWidget(), head);
    dialog->hide();
}

TEST_F(KeyboardAndReaderTest, StandardShortcutsAreShownAndDistinct)
{
    startWithTwo();
    const struct {
        QAction* action;
        QKeySequence keys;
    } expected[] = {
        {form->newProfileAction, QKeySequence(QStringLiteral("Ctrl+N"))},
        {form->exitAction, QKeySequence(QStringLiteral("Ctrl+Q"))},
        {form->helpContentsAction, QKeySequence(QStringLiteral("F1"))},
    };
    for (const auto& e : expected)
        EXPECT_EQ(e.action->shortcut(), e.keys) << e.action->text().toStdString();

    // Each window the main window opens has a key of its own, none twice.
    QList<QKeySequence> seen;
    // seen collects shortcuts across all four menus, so a key used twice fails whether both uses
    // are in one menu or in two.
    for (QMenu* menu : {form->actionMenu, form->profilesMenu, form->settingsMenu, form->helpMenu}) {
        for (QAction* action : menu->actions()) {
            if (action->shortcut().isEmpty())
                continue;
            EXPECT_FALSE(seen.contains(action->shortcut())) << action->shortcut().toString().toStdString();
            seen << action->shortcut();
        }
    }
    // Each command that opens a window must have some key; which key it is is not checked here.
    for (QAction* opens : {form->specialDaysAction, form->graphAction, form->compareAction, form->tableAction,
                           form->colorSchemeAction, form->aboutAction})
        EXPECT_FALSE(opens->shortcut().isEmpty()) << opens->text().toStdString();
    // So do the windows the companion adds (reminders, the backup's two).
    for (QMenu* menu : {form->profilesMenu, form->settingsMenu}) {
        for (QAction* action : menu->actions()) {
            // U+2026 is the ellipsis character. In these two menus each item ending with it must
            // have a key.
            if (action->text().endsWith(QChar(0x2026)))
                EXPECT_FALSE(action->shortcut().isEmpty()) << action->text().toStdString();
        }
    }
}

TEST_F(KeyboardAndReaderTest, F10OpensTheFirstMenuAndAltAloneGoesToTheMenuBar)
{
    startWithTwo();
    form->show();
    form->activateWindow();
    form->calendar->setFocus();
    // F10 is pressed while the calendar has focus, as a person would press it there.
    keyClick(form->calendar, Qt::Key_F10);
    EXPECT_EQ(form->menuBar()->activeAction(), form->actionMenu->menuAction());
    EXPECT_TRUE(form->actionMenu->isVisible());
    form->actionMenu->hide();

    // Alt pressed and released alone: the same. Alt with another key is not.
    const auto alt = [&](QEvent::Type type, int key, Qt::KeyboardModifiers modifiers) {
        // sendEvent delivers each event at once, so presses and releases arrive exactly in the
        // order written below.
        QKeyEvent event(type, key, modifiers);
        QApplication::sendEvent(form->calendar, &event);
    };
    alt(QEvent::KeyPress, Qt::Key_Alt, Qt::AltModifier);
    // Tab pressed while Alt is held makes this Alt an ordinary modifier, so its release must not
    // open the menu.
    alt(QEvent::KeyPress, Qt::Key_Tab, Qt::AltModifier);
    alt(QEvent::KeyRelease, Qt::Key_Alt, Qt::NoModifier);
    EXPECT_FALSE(form->actionMenu->isVisible());
    // Alt pressed and released with nothing between must open the first menu, as F10 did.
    alt(QEvent::KeyPress, Qt::Key_Alt, Qt::AltModifier);
    alt(QEvent::KeyRelease, Qt::Key_Alt, Qt::NoModifier);
    EXPECT_TRUE(form->actionMenu->isVisible());
    form->actionMenu->hide();
    form->hide();
}

TEST_F(KeyboardAndReaderTest, TheProfileMenuOpensUnderItsButton)
{
    startWithTwo();
    form->profileMenuButton->click();
    QMenu* menu = form->profileMenu;
    ASSERT_TRUE(menu->isVisible());
    // Right below the button; moved left only as far as the screen's edge asks.
    const QPoint under = form->profileMenuButton->mapToGlobal(QPoint(0, form->profileMenuButton->height()));
    // under is the button's bottom-left corner in screen coordinates, so the menu's top must sit
    // exactly there.
    EXPECT_EQ(menu->pos().y(), under.y());
    EXPECT_LE(menu->pos().x(), under.x());
    // The menu must still reach past the button's left edge, so it is never moved wholly away from
    // the button.
    EXPECT_GT(menu->geometry().right(), under.x());
    menu->hide();
}


TEST_F(KeyboardAndReaderTest, ColourSwatchesAreReachedAndOpenedFromTheKeyboard)
{
    startWithTwo();
    ColorSchemeDialog* dialog = windows->colorSchemeDialog.get();
    // Loads the current settings into the dialog so the swatch starts from the stored colour.
    dialog->settingsToColorDialog(form->settings());
    int picked = 0;
    // Replaces the dialog's colour chooser with one that counts its calls and returns a fixed
    // colour, so no real dialog opens.
    dialog->setColorPicker([&](const QColor&, QWidget*) -> std::optional<QColor> {
        ++picked;
        return QColor(0x12, 0x34, 0x56);
    });
    dialog->show();
    ShapeWidget* swatch = dialog->physicalSwatch;
    EXPECT_NE(swatch->focusPolicy() & Qt::TabFocus, 0);
    // QColor::name() gives "#rrggbb" in lowercase hex. For 0x12, 0x34, 0x56 that is "#123456", as
    // checked below.
    EXPECT_EQ(accessibleName(swatch),
              dialog->labels[2]->text() + QStringLiteral(": ") + swatch->fill().name());
    swatch->setFocus();
    // Space on the focused swatch must open the chooser exactly once and take the colour it
    // returns.
    sendKey(swatch, Qt::Key_Space);
    EXPECT_EQ(picked, 1);
    EXPECT_EQ(swatch->fill(), QColor(0x12, 0x34, 0x56));
    EXPECT_EQ(accessibleName(swatch), dialog->labels[2]->text() + QStringLiteral(": #123456"));
    dialog->hide();
}


TEST_F(KeyboardAndReaderTest, TheGraphsReadoutWalksTheDaysFromTheKeyboardAndIsRead)
{
    startWithTwo();
    GraphWindow* graph = windows->graphWindow.get();
    graph->show();
    QWidget* area = graph->drawingArea;
    EXPECT_NE(area->focusPolicy() & Qt::TabFocus, 0);
    const QDate viewed = form->viewedDate();
    // Home goes to 10 days before the viewed date and End to 49 after, so the readout spans 60
    // days. Right at the end and Left at the start leave the day where it is.
    const struct {
        int key;
        int dayFromViewed;
    } steps[] = {{Qt::Key_Home, -10}, {Qt::Key_Right, -9}, {Qt::Key_Right, -8}, {Qt::Key_Left, -9},
                 {Qt::Key_End, 49},   {Qt::Key_Right, 49}, {Qt::Key_Home, -10}, {Qt::Key_Left, -10}};
    for (const auto& step : steps) {
        sendKey(area, step.key);
        // Each key must leave a readout in place.
        ASSERT_TRUE(graph->readout().has_value());
        EXPECT_EQ(graph->readout()->day, viewed.addDays(step.dayFromViewed)) << step.key;
        // The day in full and the three levels of that day, not the height
        // of the pointer.
        const QDate day = graph->readout()->day;
        // The name holds the weekday and the date in the current locale, then the three spoken
        // levels computed for the profile's birth date on that day.
        EXPECT_EQ(accessibleName(area),
                  QStringLiteral("График: ") + QLocale().toString(day, QStringLiteral("dddd, d MMMM yyyy"))
                      + QStringLiteral(": ")
                      + spokenLevels(computeDayNumber(form->currentBirthDate(), day), form->algorithm()));
    }
    EXPECT_TRUE(accessibleName(area).contains(QRegularExpression(
        QStringLiteral("^График: \\w+, \\d+ \\w+ \\d{4}: Физическая: [\\d,]+%, (растёт|падает); Эмоциональная: .*; "
                       "Интеллектуальная: [\\d,]+%, (растёт|падает)$"),
        QRegularExpression::UseUnicodePropertiesOption)))
        << accessibleName(area).toStdString();
    const int percent = graph->readout()->percent;
    // Up raises the readout's percent by one while the day stays the same.
    sendKey(area, Qt::Key_Up);
    EXPECT_EQ(graph->readout()->percent, percent + 1);

    // The keyboard's readout is drawn where it stands; the mouse's, which has
    // the pointer, is not. The same place reached both ways differs only by
    // the mark, down the day's column.
    sendKey(area, Qt::Key_Right);
    const QImage byKeys = area->grab().toImage();
    // Assumes 10 pixels per day starting 10 days before the viewed date, plus 5 to land
    // mid-column. After the steps above and one Right, the day is 9 before the viewed one, so the
    // column is (−9 + 10) × 10 + 5 = 15.
    const int column = (graph->readout()->day.toJulianDay() - viewed.toJulianDay() + 10) * 10 + 5;
    // Height falls 3 pixels per percent from 300 at 0%; 50% gives 150.
    const int height = (300 - graph->readout()->percent * 3);
    // Moving the mouse to the same day and level gives the mouse's readout, which, per the comment
    // above, draws no mark in this column.
    graph->onDrawingMouseMove(column, height);
    const QImage byMouse = area->grab().toImage();
    int marked = 0;
    // Counts the rows of that column that differ between the two grabs. More than 60 means a mark
    // runs down the column, not a stray pixel.
    for (int y = 0; y < byKeys.height(); ++y)
        marked += byKeys.pixel(column, y) != byMouse.pixel(column, y) ? 1 : 0;
    EXPECT_GT(marked, 60) << "the keyboard's readout has no mark at x " << column;

    // Shift+F10 opens the drawing's menu as the Menu key does, its first
    // item chosen.
    sendKey(area, Qt::Key_F10, Qt::ShiftModifier);
    // Shift+F10 on the drawing area must pop up its menu with the first action already active.
    EXPECT_TRUE(graph->paintMenu->isVisible());
    EXPECT_EQ(graph->paintMenu->activeAction(), graph->paintMenu->actions().value(0));
    graph->paintMenu->hide();
    graph->hide();
}

TEST_F(KeyboardAndReaderTest, ComboBoxesAreReadByWhatTheyAreThenByTheirValue)
{
    startWithTwo();
    QAccessibleInterface* profile = QAccessible::queryAccessibleInterface(form->profileCombo);
    ASSERT_NE(profile, nullptr);
    // The role and Name say what the control is, and Value gives its current text. The text
    // interface must give the same text from 0 to its length.
    EXPECT_EQ(profile->role(), QAccessible::ComboBox);
    EXPECT_EQ(profile->text(QAccessible::Name), QStringLiteral("Профиль"));
    EXPECT_EQ(profile->text(QAccessible::Value), form->profileCombo->currentText());
    ASSERT_NE(profile->textInterface(), nullptr);
    EXPECT_EQ(profile->textInterface()->text(0, profile->textInterface()->characterCount()),
              form->profileCombo->currentText());

    // A picture alone is read by its number.
    ProfileEditor* editor = windows->profileEditor.get();
    // The last logo is chosen so that its item data, not its row, decides the number read.
    const int last = editor->logoCombo->count() - 1;
    ASSERT_GE(last, 0);
    editor->logoCombo->setCurrentIndex(last);
    QAccessibleInterface* logo = QAccessible::queryAccessibleInterface(editor->logoCombo);
    EXPECT_EQ(logo->text(QAccessible::Name), QStringLiteral("Логотип"));
    // Item data counts from 0, so the value read is that number plus 1.
    EXPECT_EQ(logo->text(QAccessible::Value),
              QStringLiteral("Логотип %1").arg(editor->logoCombo->itemData(last).toInt() + 1));
}


TEST_F(KeyboardAndReaderTest, TheCalendarTellsThePickedDayAsADate)
{
    startWithTwo();
    // qt_calendar_calendarview is the object name QCalendarWidget gives its grid of days.
    QWidget* days = form->calendar->findChild<QWidget*>(QStringLiteral("qt_calendar_calendarview"));
    ASSERT_NE(days, nullptr);
    // Before any pick, the description holds the day selected at start(), with the locale's
    // weekday and month forms.
    EXPECT_EQ(days->accessibleDescription(), QStringLiteral("пятница, 15 марта 2024"));
    form->calendar->setSelectedDate(QDate(2024, 3, 4));
    // Picking another day rewrites the description at once.
    EXPECT_EQ(days->accessibleDescription(), QStringLiteral("понедельник, 4 марта 2024"));
    EXPECT_EQ(accessibleName(days), QStringLiteral("Дни месяца"));
}

} // namespace
} // namespace velmora::test
