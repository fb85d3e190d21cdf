/*
 * Tests the table dialog against a temporary data folder and a fake context whose opener and
 * prompter record what the dialog does. Showing the dialog fills its template boxes and colour
 * fields from the folder's .inc files and sets its three-position day field from the stored count.
 * onMake reads the day field, caps it at 250 with a prompt, and refuses with a second message when
 * any box or field is empty; otherwise it writes an HTML table and hands the file to the opener.
 * Each test starts with fresh files and one profile, and the global error list is cleared.
 */
#include "FakeContext.h"
#include "UiEnvironment.h"

#include "export/HtmlTable.h"
#include "export/Templates.h"
#include "support/Input.h"
#include "support/Modal.h"
#include "support/TempFolder.h"
#include "ui/TableDialog.h"

#include <QApplication>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <gtest/gtest.h>

namespace velmora::test {
namespace {

// Expected prompt text whenever the day count is cut down to 250.
const QString kTooMany = QStringLiteral("Больше 250 дней за раз мы не делаем!");
// Expected prompt text whenever a template box or colour field is empty and no table is made.
const QString kMissing = QStringLiteral(
    "Для правильной работы данной функции необходимы файлы шаблонов *.inc или вручную заполненые все поля!");

class TableDialogTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The error list is global, so clearing it lets the failing-generator test expect exactly
        // one entry.
        reportedErrors().clear();
        context.folder = folder.path();
        // Every box starts non-empty; single tests then overwrite or remove one file to vary that.
        ensureTemplateFiles(folder.path());
        context.addProfile(QStringLiteral("Иван"), QStringLiteral("01.02.1980"), true);
        context.viewed = QDate(2024, 12, 5);
        // The dialog falls back to this 30 whenever the day field's second position is blank.
        context.settingsRecord.TableDays = 30;
    }
    void TearDown() override { closeStrayModals(); }

    // The day count of the one table opened, read from its file name.
    int openedTableDays() const
    {
        // Returns -1 when nothing was opened, so the caller's comparison fails instead of indexing
        // an empty list.
        EXPECT_EQ(context.recordingOpener.opened.size(), 1u);
        if (context.recordingOpener.opened.empty())
            return -1;
        const QString name = QFileInfo(context.recordingOpener.opened[0].toLocalFile()).fileName();
        const QString prefix = QStringLiteral("Биоритмы (05_12 на ");
        EXPECT_TRUE(name.startsWith(prefix)) << name.toStdString();
        // The count is the text after the prefix up to the first space: a remainder such as "14 …"
        // gives 14, and text that is not a number gives 0.
        return name.mid(prefix.size()).section(QLatin1Char(' '), 0, 0).toInt();
    }

    // Sends only a press, straight to the widget, so CountField's key handling runs without a
    // shown window or focus.
    static void type(QWidget* field, int key, const QString& text = QString())
    {
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
        QApplication::sendEvent(field, &press);
    }

    TempFolder folder;
    FakeContext context;
};

TEST_F(TableDialogTest, ShowingLoadsTheTemplatesAndTheDayCount)
{
    // The two leading CRLF pairs check that blank lines before the text are dropped.
    folder.write(QStringLiteral("data/table_beg.inc"), "\r\n\r\n<html>\r\n<body>\r\n");
    folder.write(QStringLiteral("data/table_max.inc"), "#FF0033\r\n");
    // With its file gone, the tail box is expected to read back as a lone line break.
    QFile::remove(folder.file(QStringLiteral("data/table_end.inc")));
    context.settingsRecord.TableDays = 7;

    TableDialog dialog(context);
    dialog.prepareToShow();
    // Leading blank lines are dropped; the box holds the text and one break.
    EXPECT_EQ(dialog.headTemplateEdit->toPlainText(), QStringLiteral("<html>\n<body>\n"));
    EXPECT_EQ(TableDialog::templateBoxText(dialog.headTemplateEdit), QStringLiteral("<html>\r\n<body>\r\n"));
    EXPECT_EQ(TableDialog::templateBoxText(dialog.tailTemplateEdit), QStringLiteral("\r\n")); // a missing file
    EXPECT_EQ(dialog.maxColorEdit->text(), QStringLiteral("#FF0033"));
    // positions() shows blanks as spaces and text() as underscores; 7 is right-aligned in three
    // positions.
    EXPECT_EQ(dialog.dayCountField->positions(), QStringLiteral("  7"));
    EXPECT_EQ(dialog.dayCountField->text(), QStringLiteral("__7"));

    // Edits live until the next showing only.
    dialog.maxColorEdit->setText(QStringLiteral("#000000"));
    context.settingsRecord.TableDays = 14;
    dialog.prepareToShow();
    EXPECT_EQ(dialog.maxColorEdit->text(), QStringLiteral("#FF0033"));
    EXPECT_EQ(dialog.dayCountField->positions(), QStringLiteral(" 14"));
}

TEST_F(TableDialogTest, TheSecondPositionDecidesTheDayCount)
{
    // The rule these cases pin down: a blank second position means the stored 30, otherwise the
    // three positions read as a number with blanks skipped ("14 " and " 14" give 14). Values above
    // 250 become 250 with one prompt, and zero passes without one.
    struct Case {
        QString positions;
        int days;
        bool tooMany;
    } const cases[] = {
        {QStringLiteral("  7"), 30, false},  // set by the dialog: the stored count
        {QStringLiteral("14 "), 14, false},
        {QStringLiteral(" 14"), 14, false},
        {QStringLiteral("5  "), 30, false},  // one digit typed in front
        {QStringLiteral("   "), 30, false},
        {QStringLiteral("000"), 0, false},
        {QStringLiteral("00 "), 0, false},
        {QStringLiteral("250"), 250, false},
        {QStringLiteral("251"), 250, true},
        {QStringLiteral("999"), 250, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.positions.toStdString());
        // The recorders live in the fixture and outlast each case, so they are emptied per case.
        context.recordingOpener.opened.clear();
        context.recordingPrompter.clear();
        TableDialog dialog(context);
        dialog.prepareToShow();
        dialog.dayCountField->setPositions(c.positions);
        dialog.onMake();
        EXPECT_EQ(openedTableDays(), c.days);
        // A capped count still makes the table and accepts the dialog; the prompt only informs.
        EXPECT_EQ(dialog.result(), QDialog::Accepted);
        if (c.tooMany) {
            ASSERT_EQ(context.recordingPrompter.prompts.size(), 1u);
            EXPECT_EQ(context.recordingPrompter.prompts[0].text, kTooMany);
            EXPECT_EQ(context.recordingPrompter.prompts[0].title, QStringLiteral("А не много"));
            // The field is rewritten to show the capped value.
            EXPECT_EQ(dialog.dayCountField->positions(), QStringLiteral("250"));
        } else {
            EXPECT_TRUE(context.recordingPrompter.prompts.empty());
        }
    }
}

TEST_F(TableDialogTest, AStoredCountAboveTheCapIsCappedToo)
{
    // A stored count above 250 goes through the same cap when the second position is blank, and no
    // error is reported.
    context.settingsRecord.TableDays = 400;
    TableDialog dialog(context);
    dialog.prepareToShow();
    dialog.dayCountField->setPositions(QStringLiteral("4  ")); // second position blank: the stored count
    dialog.onMake();
    EXPECT_EQ(openedTableDays(), 250);
    ASSERT_EQ(context.recordingPrompter.prompts.size(), 1u);
    EXPECT_EQ(context.recordingPrompter.prompts[0].text, kTooMany);
    EXPECT_TRUE(reportedErrors().empty());
}

TEST_F(TableDialogTest, A250DayTableHas250Rows)
{
    TableDialog dialog(context);
    dialog.prepareToShow();
    dialog.dayCountField->setPositions(QStringLiteral("999"));
    dialog.onMake();
    ASSERT_EQ(context.recordingOpener.opened.size(), 1u);
    QFile file(context.recordingOpener.opened[0].toLocalFile());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // Assumes each day's row carries one "<tr>" and the rest of the page none.
    EXPECT_EQ(file.readAll().count("<tr>"), 250);
}

TEST_F(TableDialogTest, AnEmptyFieldShowsTheTemplatesMessageAndMakesNoTable)
{
    // An emptied colour file leaves its field empty.
    folder.write(QStringLiteral("data/table_min.inc"), QByteArray());
    TableDialog dialog(context);
    dialog.prepareToShow();
    EXPECT_TRUE(dialog.minColorEdit->text().isEmpty());
    dialog.dayCountField->setPositions(QStringLiteral("999"));
    dialog.onMake();
    EXPECT_TRUE(context.recordingOpener.opened.empty());
    // The cap prompt comes before the missing-field message, so the count is checked before the
    // fields.
    EXPECT_EQ(context.recordingPrompter.texts(), (std::vector<QString>{kTooMany, kMissing}));
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    // A refused make does not even create the tables folder.
    EXPECT_FALSE(QFileInfo::exists(tablesFolderPath(folder.path())));

    // Typed by hand, the colour is enough.
    context.recordingPrompter.clear();
    dialog.minColorEdit->setText(QStringLiteral("#000033"));
    dialog.onMake();
    // The day field still holds the capped "250" from the first attempt.
    EXPECT_EQ(openedTableDays(), 250);

    // An emptied text box is refused the same way.
    context.recordingOpener.opened.clear();
    // Showing again reloads the still-empty colour file and resets the count to 30, so only the
    // missing message appears, once.
    dialog.prepareToShow();
    dialog.rowTemplateEdit->clear();
    dialog.onMake();
    EXPECT_EQ(context.recordingPrompter.texts(), (std::vector<QString>{kMissing}));
    EXPECT_TRUE(context.recordingOpener.opened.empty());
}

TEST_F(TableDialogTest, ColourFieldsTakeTheLoadedColourWholeAndLimitOnlyTyping)
{
    folder.write(QStringLiteral("data/table_max.inc"), "darkgreen\r\n");
    folder.write(QStringLiteral("data/table_min.inc"), "#123\r\n");
    TableDialog dialog(context);
    // The dialog is shown first so the key clicks below reach a visible widget.
    dialog.show();
    dialog.prepareToShow();
    EXPECT_EQ(dialog.maxColorEdit->text(), QStringLiteral("darkgreen"));

    // The cases run in order on the same fields, each starting from what the last left. Selecting
    // "en" and typing "y" turns "darkgreen" into "darkgrey"; "#123" plus "456789" stops at
    // "#123456".
    struct Case {
        QLineEdit* field;
        std::function<void()> keys;
        QString kept;
    } const cases[] = {
        // Typing at the end of a loaded long name adds nothing.
        {dialog.maxColorEdit, [&] { keyClick(dialog.maxColorEdit, Qt::Key_End); keyClicks(dialog.maxColorEdit, "x"); },
         QStringLiteral("darkgreen")},
        // Replacing a part of it is typing that does not lengthen it.
        {dialog.maxColorEdit,
         [&] {
             keyClick(dialog.maxColorEdit, Qt::Key_End);
             keyClick(dialog.maxColorEdit, Qt::Key_Left, Qt::ShiftModifier);
             keyClick(dialog.maxColorEdit, Qt::Key_Left, Qt::ShiftModifier);
             keyClicks(dialog.maxColorEdit, "y");
         },
         QStringLiteral("darkgrey")},
        // Typed colours stop at seven characters.
        {dialog.minColorEdit, [&] { keyClick(dialog.minColorEdit, Qt::Key_End); keyClicks(dialog.minColorEdit, "456789"); },
         QStringLiteral("#123456")},
        {dialog.maxColorEdit, [&] { keyClick(dialog.maxColorEdit, Qt::Key_A, Qt::ControlModifier); keyClicks(dialog.maxColorEdit, "#ABCDEF01"); },
         QStringLiteral("#ABCDEF")},
    };
    for (const Case& c : cases) {
        c.field->setFocus();
        c.keys();
        EXPECT_EQ(c.field->text().toStdString(), c.kept.toStdString());
    }
    dialog.hide();
}

TEST_F(TableDialogTest, TheGeneratorGetsTheBoxesAsTheyStand)
{
    TableDialog dialog(context);
    dialog.prepareToShow();
    // The output shows the no-break space as the single byte A0 and the line feed as CRLF, and a
    // CRLF is added after the box's last line.
    dialog.headTemplateEdit->setPlainText(QStringLiteral("<html><body>\u00a0\nzwei"));
    dialog.maxColorEdit->setText(QStringLiteral("#ABCDEF"));
    dialog.onMake();
    ASSERT_EQ(context.recordingOpener.opened.size(), 1u);
    QFile file(context.recordingOpener.opened[0].toLocalFile());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    EXPECT_TRUE(bytes.startsWith("<html><body>\xA0\r\nzwei\r\n<h2>")) << bytes.left(40).toStdString();
    EXPECT_TRUE(bytes.contains("color=\"#ABCDEF\""));
}

TEST_F(TableDialogTest, AFailingGeneratorClosesTheDialogAndReachesTheErrorReport)
{
    // A birth date after the viewed day has no start day for the table.
    context.profileList[0].BirthDate = QStringLiteral("01.01.2030");
    TableDialog dialog(context);
    // exec runs the event loop, so the queued click fires inside it; the generator's failure
    // closes the dialog as Accepted and is recorded once.
    onNextModal([&dialog](QWidget*) { dialog.makeButton->click(); });
    EXPECT_EQ(dialog.exec(), QDialog::Accepted);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(reportedErrors().size(), 1u);
    EXPECT_TRUE(context.recordingOpener.opened.empty());
}

TEST_F(TableDialogTest, EscapeHidesWithoutATable)
{
    TableDialog dialog(context);
    // The cancel button rejects the dialog, and no table is opened.
    onNextModal([&dialog](QWidget*) { dialog.cancelButton->click(); });
    EXPECT_EQ(dialog.exec(), QDialog::Rejected);
    EXPECT_TRUE(context.recordingOpener.opened.empty());
}

TEST_F(TableDialogTest, TypingOverwritesOnePositionAtATime)
{
    // The field is tested on its own, outside any dialog.
    CountField field;
    field.setValue(7);
    EXPECT_EQ(field.positions(), QStringLiteral("  7"));

    // A digit overwrites the position at the cursor and moves the cursor one to the right.
    field.setCursorPosition(0);
    type(&field, Qt::Key_5, QStringLiteral("5"));
    EXPECT_EQ(field.positions(), QStringLiteral("5 7"));
    type(&field, Qt::Key_2, QStringLiteral("2"));
    EXPECT_EQ(field.positions(), QStringLiteral("527"));
    type(&field, Qt::Key_A, QStringLiteral("a")); // not a digit: ignored
    EXPECT_EQ(field.positions(), QStringLiteral("527"));
    // Backspace blanks the position left of the cursor and moves it back, from 2 to 1; Delete then
    // blanks position 1, which is already blank.
    type(&field, Qt::Key_Backspace);
    EXPECT_EQ(field.positions(), QStringLiteral("5 7"));
    EXPECT_EQ(field.cursorPosition(), 1);
    type(&field, Qt::Key_Delete);
    EXPECT_EQ(field.positions(), QStringLiteral("5 7"));

    field.selectAll();
    // With everything selected, one digit blanks all positions and fills the first.
    type(&field, Qt::Key_1, QStringLiteral("1"));
    EXPECT_EQ(field.positions(), QStringLiteral("1  "));
    type(&field, Qt::Key_4, QStringLiteral("4"));
    type(&field, Qt::Key_0, QStringLiteral("0"));
    // Typing past the third position is dropped.
    type(&field, Qt::Key_9, QStringLiteral("9")); // past the last position
    EXPECT_EQ(field.positions(), QStringLiteral("140"));
    EXPECT_EQ(field.text(), QStringLiteral("140"));

    // Values that do not fit three positions leave them blank.
    field.setValue(1000);
    EXPECT_EQ(field.positions(), QStringLiteral("   "));
    field.setValue(-5);
    EXPECT_EQ(field.positions(), QStringLiteral("   "));
}

} // namespace
} // namespace velmora::test
