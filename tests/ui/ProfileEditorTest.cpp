// The profile editor: typing limits, validation and the logo import.
#include "MainWindowFixture.h"

#include "core/Errors.h"
#include "support/Input.h"
#include "ui/ProfileEditor.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QComboBox>
#include <QElapsedTimer>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>

namespace velmora::test {
namespace {

// SetUp writes one marked profile, Анна. Tests may write their own file before open(), which
// builds the window and points the editor's logo chooser at chosenFile.
class ProfileEditorTest : public MainWindowFixture {
protected:
    void SetUp() override
    {
        MainWindowFixture::SetUp();
        writeProfiles({makeRecord(QStringLiteral("Анна"), QStringLiteral("01.01.1990"), 0, 1)});
    }

    void open()
    {
        start();
        // The editor belongs to `windows`. The raw pointer here is only borrowed and goes stale
        // when windows.reset() runs.
        editor = windows->profileEditor.get();
        // The lambda reads chosenFile when it is called and not when it is made, so a test may
        // change the answer after open().
        editor->setLogoFileChooser([this](QWidget*) { return chosenFile; });
    }

    // Shows the editor modally and runs `inside` while it is open; the
    // editor is then cancelled unless `inside` closed it.
    int runEditor(bool newProfile, const std::function<void()>& inside)
    {
        // The mode is set before exec(). The handler is registered first because exec() blocks
        // until the dialog closes.
        editor->NewProfile = newProfile;
        onNextModal([this, inside](QWidget*) {
            inside();
            // If `inside` already accepted or closed the editor, it is not rejected a second time.
            if (editor->isVisible())
                editor->reject();
        });
        return editor->exec();
    }

    // Keys go where a person's keys go: the dialog must be the active window.
    void waitUntilActive()
    {
        QElapsedTimer waited;
        waited.start();
        // Polls for up to 2000 ms, processing events in 10 ms slices, because window activation
        // arrives asynchronously.
        while (!editor->isActiveWindow() && waited.elapsed() < 2000)
            QApplication::processEvents(QEventLoop::AllEvents, 10);
        EXPECT_TRUE(editor->isActiveWindow());
    }

    ProfileEditor* editor = nullptr;
    QString chosenFile;
};

// Letters the profile file cannot hold are kept as typed: OK refuses them
// by name rather than the field dropping them without a word.
TEST_F(ProfileEditorTest, NameFieldTakesAtMost27CharactersAndDropsNothingTyped)
{
    open();
    struct Case {
        QString typed;
        QString kept;
    };
    // The first name has 30 characters and is cut to 27. The others fit and keep signs outside the
    // file's letters, including an emoji that takes two UTF-16 units.
    const Case cases[] = {
        {QStringLiteral("Иван Петрович Сидоров-Кузнецов"), QStringLiteral("Иван Петрович Сидоров-Кузне")},
        {QStringLiteral("Цена €5 «ок»"), QStringLiteral("Цена €5 «ок»")},
        {QStringLiteral("Ωmega"), QStringLiteral("Ωmega")},
        {QStringLiteral("Иван😀"), QStringLiteral("Иван😀")},
    };
    for (const Case& c : cases) {
        // insert() goes through the same length limit as typing, and clear() makes each case start
        // from an empty field.
        editor->nameEdit->clear();
        editor->nameEdit->insert(c.typed);
        EXPECT_EQ(editor->nameEdit->text(), c.kept) << c.typed.toStdString();
    }
}

TEST_F(ProfileEditorTest, OkNeedsANameAndALogo)
{
    open();
    struct Case {
        QString name;
        int logo;
        bool accepted;
        bool focusOnName;
    };
    // An empty name is refused with focus on the name field. A name of only spaces is accepted. No
    // logo (-1) is refused with focus on the logo combo.
    const Case cases[] = {
        {QString(), 0, false, true},
        {QStringLiteral("   "), 0, true, false},
        {QStringLiteral("Иван"), -1, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name.toStdString() + " / " + std::to_string(c.logo));
        prompter.clear();
        const int result = runEditor(true, [&] {
            editor->nameEdit->setText(c.name);
            editor->logoCombo->setCurrentIndex(c.logo);
            editor->okButton->click();
            if (!c.accepted) {
                EXPECT_TRUE(editor->isVisible());
                QWidget* expected = c.focusOnName ? static_cast<QWidget*>(editor->nameEdit) : editor->logoCombo;
                EXPECT_EQ(editor->focusWidget(), expected);
            }
        });
        EXPECT_EQ(result == QDialog::Accepted, c.accepted);
        // The editor drops back to edit mode after every run, whatever the result.
        EXPECT_FALSE(editor->NewProfile);
        if (c.accepted) {
            EXPECT_TRUE(prompter.prompts.empty());
        } else {
            ASSERT_EQ(prompter.prompts.size(), 1u);
            // Both refusals show the same Plain message, "Незаполнены поля!".
            EXPECT_EQ(prompter.prompts[0].kind, PromptKind::Plain);
            EXPECT_EQ(prompter.prompts[0].text, QStringLiteral("Незаполнены поля!"));
        }
    }
}

// A pasted tab or line break would split the name in every list and file;
// a loaded backup is checked by the same rule.
TEST_F(ProfileEditorTest, OkRefusesControlCharactersInTheName)
{
    open();
    // A tab and a control character are both refused, and focus stays on the name field.
    for (const QString& name : {QStringLiteral("Иван\tПетров"), QStringLiteral("Иван") + QChar(0x1b)}) {
        prompter.clear();
        const int result = runEditor(true, [&] {
            editor->nameEdit->setText(name);
            editor->logoCombo->setCurrentIndex(0);
            editor->okButton->click();
            EXPECT_TRUE(editor->isVisible());
            EXPECT_EQ(editor->focusWidget(), editor->nameEdit);
        });
        EXPECT_NE(result, QDialog::Accepted);
        ASSERT_EQ(prompter.prompts.size(), 1u);
        EXPECT_TRUE(prompter.prompts[0].text.startsWith(QStringLiteral("В имени есть управляющие знаки")));
    }
}

TEST_F(ProfileEditorTest, ImportedLogoIsNumberedByItsIndexSelectedAndKeptAfterCancel)
{
    // The three bitmaps give four logos in the form, so the imported one gets index 4.
    for (int n = 1; n <= 3; ++n)
        writeBitmap(QStringLiteral("logo/%1.bmp").arg(n), solidImage(24, QColor(n * 40, 0, 0)));
    writeBitmap("import/new.bmp", solidImage(24, Qt::blue));
    chosenFile = folder.file("import/new.bmp");
    open();
    ASSERT_EQ(form->logos().count(), 4);
    ASSERT_EQ(editor->logoCombo->count(), 4);

    // runEditor rejects the dialog after the import, yet the imported file and the longer logo
    // list remain, and the profile's logo stays 0.
    runEditor(false, [&] {
        editor->importLogoButton->click();
        EXPECT_EQ(editor->logoCombo->count(), 5);
        EXPECT_EQ(editor->logoCombo->currentIndex(), 4);
    });
    EXPECT_TRUE(folder.exists("logo/4.bmp"));
    EXPECT_EQ(QImage(folder.file("logo/4.bmp")).pixelColor(5, 5), QColor(Qt::blue));
    EXPECT_EQ(form->logos().count(), 5);
    EXPECT_EQ(form->profiles()[0].LogoIndex, 0);
    EXPECT_TRUE(prompter.prompts.empty());
}

TEST_F(ProfileEditorTest, ImportNeverOverwritesALogoFileThatWasSkippedAtStart)
{
    writeBitmap("logo/1.bmp", solidImage(24, Qt::red));
    // The 32-pixel bitmap is skipped at start, so only three logos are listed.
    writeBitmap("logo/2.bmp", solidImage(32, Qt::green)); // skipped: wrong size
    writeBitmap("logo/3.bmp", solidImage(24, Qt::yellow));
    writeBitmap("import/new.bmp", solidImage(24, Qt::blue));
    chosenFile = folder.file("import/new.bmp");
    const QByteArray third = folder.read("logo/3.bmp");
    open();
    ASSERT_EQ(form->logos().count(), 3);

    // The import takes list index 3 but must not write over the existing logo/3.bmp; it goes to
    // logo/4.bmp.
    editor->onImportLogo();
    EXPECT_EQ(editor->logoCombo->currentIndex(), 3);
    EXPECT_EQ(folder.read("logo/3.bmp"), third);
    EXPECT_TRUE(folder.exists("logo/4.bmp"));
}

TEST_F(ProfileEditorTest, RefusedImportsSayWhyAndAddNothing)
{
    writeBitmap("import/big.bmp", solidImage(32, Qt::blue));
    writeBitmap("import/ok.bmp", solidImage(24, Qt::blue));
    open();
    struct Case {
        const char* file;
        QString message;
        std::function<void()> prepare;
    };
    // A 32-pixel image is refused with its path in the message. A plain file where the logo folder
    // belongs stops the folder from being created.
    const Case cases[] = {
        {"import/big.bmp",
         QStringLiteral("Файл логотипа (") + folder.file("import/big.bmp") + QStringLiteral(") должен быть размера 24х24."),
         [] {}},
        {"import/ok.bmp", QStringLiteral("Не могу создать каталог для логотипов!"),
         [&] { folder.write("logo", "a file where the folder belongs"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        prompter.clear();
        // prepare runs before its case, so the blocking file exists only for the second import.
        c.prepare();
        chosenFile = folder.file(c.file);
        editor->onImportLogo();
        ASSERT_EQ(prompter.prompts.size(), 1u);
        EXPECT_EQ(prompter.prompts[0].kind, PromptKind::Error);
        EXPECT_EQ(prompter.prompts[0].text, c.message);
        EXPECT_EQ(form->logos().count(), 1);
        EXPECT_EQ(editor->logoCombo->count(), 1);
    }
    // The blocking file is left in place: it is neither removed nor turned into a folder.
    EXPECT_FALSE(QFileInfo(folder.file("logo")).isDir());
}

TEST_F(ProfileEditorTest, NotABitmapIsReportedAndAChooserCancelDoesNothing)
{
    folder.write("import/text.bmp", "plain text");
    open();
    chosenFile = folder.file("import/text.bmp");
    // The error goes on to the application's error report.
    EXPECT_THROW(editor->onImportLogo(), IoError);
    EXPECT_EQ(form->logos().count(), 1);

    // An empty chosenFile acts as a cancelled chooser: no prompt and no logo folder are created.
    chosenFile.clear();
    editor->onImportLogo();
    EXPECT_EQ(form->logos().count(), 1);
    EXPECT_TRUE(prompter.prompts.empty());
    EXPECT_FALSE(folder.exists("logo"));
}

TEST_F(ProfileEditorTest, NoMoreThan256Logos)
{
    // The 255 files plus the form's other logo make 256, the limit, so one more import is refused.
    for (int n = 1; n <= 255; ++n)
        writeBitmap(QStringLiteral("logo/%1.bmp").arg(n), solidImage(24, QColor(n, 0, 0)));
    writeBitmap("import/ok.bmp", solidImage(24, Qt::blue));
    chosenFile = folder.file("import/ok.bmp");
    open();
    ASSERT_EQ(form->logos().count(), 256);

    editor->onImportLogo();
    ASSERT_EQ(prompter.prompts.size(), 1u);
    EXPECT_EQ(prompter.prompts[0].kind, PromptKind::Error);
    EXPECT_EQ(form->logos().count(), 256);
    EXPECT_FALSE(folder.exists("logo/256.bmp"));
}

TEST_F(ProfileEditorTest, NewModeStartsEmptyAndEditModeShowsTheCurrentProfile)
{
    writeBitmap("logo/1.bmp", solidImage(24, Qt::red));
    writeProfiles({makeRecord(QStringLiteral("Анна"), QStringLiteral("01.01.1990")),
                   makeRecord(QString(40, QLatin1Char('x')), QStringLiteral("02.03.1970"), 1, 1)});
    open();
    runEditor(false, [&] {
        EXPECT_EQ(editor->nameEdit->text(), QString(40, QLatin1Char('x'))); // a longer stored name is shown whole
        EXPECT_EQ(editor->birthDateField->date(), QDate(1970, 3, 2));
        EXPECT_EQ(editor->logoCombo->currentIndex(), 1);
    });
    runEditor(true, [&] {
        // No larger than its design of 431 x 126.
        EXPECT_LE(editor->width(), 431);
        EXPECT_LE(editor->height(), 126);
        EXPECT_TRUE(editor->nameEdit->text().isEmpty());
        // A new profile starts empty, with 24.08.1995 as its birth date and logo 0.
        EXPECT_EQ(editor->birthDateField->date(), QDate(1995, 8, 24));
        EXPECT_EQ(editor->logoCombo->currentIndex(), 0);
        // Inserting 30 characters keeps kNameLength of them.
        editor->nameEdit->insert(QString(30, QLatin1Char('y')));
        EXPECT_EQ(editor->nameEdit->text().size(), ProfileEditor::kNameLength);
    });
}

TEST_F(ProfileEditorTest, ABirthDateTypedAsAPersonWritesItIsSavedExactlyOrRefused)
{
    open();
    enum class Into { Tab, Click, ClickAndSelectAll };
    struct Case {
        Into into;
        const char* keys;
        const char* saved; // null: refused
    } const cases[] = {
        {Into::Tab, "15.03.1985", "15.03.1985"},
        {Into::Tab, "15031985", "15.03.1985"},
        {Into::Click, "15.03.1985", "15.03.1985"},
        {Into::Click, "15031985", "15.03.1985"},
        {Into::ClickAndSelectAll, "29021960", "29.02.1960"},
        {Into::Tab, "29.02.1960", "29.02.1960"},
        {Into::Tab, "1.3.1985", "01.03.1985"},
        {Into::Tab, "29021961", nullptr},
        {Into::Tab, "31.04.1985", nullptr},
        {Into::Tab, "15.03.85", nullptr},
        {Into::Tab, "00.00.0000", nullptr},
        {Into::Click, "dd.mm.yyyy", nullptr}, // letters are not taken
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keys);
        prompter.clear();
        const QString before = form->profiles()[0].BirthDate;
        onNextModal([&](QWidget*) {
            waitUntilActive();
            // Tab moves from the name field, which holds the first focus, to the date field. A
            // click near the left edge reaches the field as a mouse would.
            if (c.into == Into::Tab) {
                EXPECT_EQ(QApplication::focusWidget(), editor->nameEdit);
                keyClick(nullptr, Qt::Key_Tab);
            } else {
                mouseClick(editor->birthDateField, QPoint(12, editor->birthDateField->height() / 2));
                if (c.into == Into::ClickAndSelectAll)
                    keyClick(nullptr, Qt::Key_A, Qt::ControlModifier);
            }
            EXPECT_EQ(QApplication::focusWidget(), editor->birthDateField);
            keyClicks(nullptr, QString::fromLatin1(c.keys));
            // Return presses OK, the dialog's default button.
            keyClick(nullptr, Qt::Key_Return); // the default button: OK
            if (c.saved) {
                EXPECT_FALSE(editor->isVisible());
                EXPECT_TRUE(prompter.prompts.empty());
            } else {
                EXPECT_TRUE(editor->isVisible());
                ASSERT_EQ(prompter.prompts.size(), 1u);
                EXPECT_TRUE(prompter.prompts[0].text.startsWith(QStringLiteral("Дата рождения «")));
                // A refused date leaves the field marked as in error, with focus kept on it.
                EXPECT_TRUE(editor->birthDateField->showsError());
                EXPECT_EQ(QApplication::focusWidget(), editor->birthDateField);
            }
            if (editor->isVisible())
                editor->reject();
        });
        // onEditProfile opens the editor on the only profile, so a refused date leaves the stored
        // one unchanged.
        form->onEditProfile();
        EXPECT_EQ(form->profiles()[0].BirthDate, c.saved ? QString::fromLatin1(c.saved) : before);
    }
}

TEST_F(ProfileEditorTest, AStoredBirthDateThatIsNoDateIsShownMarkedAndReplacedOnlyByTheUsersChoice)
{
    writeBitmap("logo/1.bmp", solidImage(24, Qt::red));
    writeBitmap("logo/2.bmp", solidImage(24, Qt::green));
    // Анна's stored date, 31 February, is no real date, and she is the current profile.
    writeProfiles({makeRecord(QStringLiteral("Борис"), QStringLiteral("12.12.1985"), 2),
                   makeRecord(QStringLiteral("Анна"), QStringLiteral("31.02.1990"), 1, 1)});
    open();
    const ProfileRecord stored = form->profiles()[1];

    // OK with the unreadable date is refused; Cancel then keeps everything.
    onNextModal([&](QWidget*) {
        waitUntilActive();
        EXPECT_EQ(editor->nameEdit->text(), QStringLiteral("Анна"));
        EXPECT_EQ(editor->logoCombo->currentIndex(), 1);
        EXPECT_EQ(editor->birthDateField->text(), QStringLiteral("31.02.1990"));
        EXPECT_TRUE(editor->birthDateField->showsError());
        // Return with the stored unreadable date is refused with one prompt, and the dialog stays
        // open.
        keyClick(nullptr, Qt::Key_Return);
        EXPECT_TRUE(editor->isVisible());
        EXPECT_EQ(prompter.prompts.size(), 1u);
        if (editor->isVisible())
            editor->cancelButton->click();
    });
    form->onEditProfile();
    EXPECT_EQ(form->profiles()[1].BirthDate, stored.BirthDate);
    EXPECT_EQ(form->profiles()[1].LogoIndex, stored.LogoIndex);

    // A date the user types replaces it; the logo stays the stored one.
    onNextModal([&](QWidget*) {
        waitUntilActive();
        mouseClick(editor->birthDateField, QPoint(12, editor->birthDateField->height() / 2));
        // Typing a real date clears the error mark. OK then replaces only the date, while the name
        // and logo 1 stay as stored.
        keyClicks(nullptr, QStringLiteral("28.02.1990"));
        EXPECT_FALSE(editor->birthDateField->showsError());
        editor->okButton->click();
        if (editor->isVisible())
            editor->reject();
    });
    form->onEditProfile();
    EXPECT_EQ(form->profiles()[1].BirthDate, QStringLiteral("28.02.1990"));
    EXPECT_EQ(form->profiles()[1].LogoIndex, 1);
    EXPECT_EQ(form->profiles()[1].Name, QStringLiteral("Анна"));
}

TEST_F(ProfileEditorTest, ADatePickedFromTheCalendarIsTaken)
{
    open();
    onNextModal([&](QWidget*) {
        waitUntilActive();
        keyClick(editor->nameEdit, Qt::Key_Tab);
        // F4 opens the date field's calendar on the stored 01.01.1990. A click on the 17th closes
        // it and sets that date.
        keyClick(nullptr, Qt::Key_F4);
        // The calendar may not exist yet, so its absence is reported as a failure rather than
        // dereferenced.
        if (editor->birthDateField->calendar()) {
            EXPECT_TRUE(editor->birthDateField->calendar()->isVisible());
            EXPECT_EQ(editor->birthDateField->calendar()->selectedDate(), QDate(1990, 1, 1));
            emit editor->birthDateField->calendar()->clicked(QDate(1990, 1, 17));
            EXPECT_FALSE(editor->birthDateField->calendar()->isVisible());
        } else {
            ADD_FAILURE() << "no calendar";
        }
        editor->okButton->click();
        if (editor->isVisible())
            editor->reject();
    });
    form->onEditProfile();
    EXPECT_EQ(form->profiles()[0].BirthDate, QStringLiteral("17.01.1990"));
}

} // namespace
} // namespace velmora::test
