/*
 * A modal dialog edits one profile's name, birth date and logo, and is refilled from the current
 * profile, or blanked for a new one, each time the program shows it. The logo combo box only ever
 * grows by appending the logos it lacks, so each row number equals its logo index. On OK, done()
 * checks the fields in turn and keeps the dialog open with a message at the first fault; callers
 * then read nameText(), birthDate() and logoIndex(). In first-profile mode the close box asks
 * whether to quit, and an optional restore callback can end the dialog with kRestored.
 */
#include "ui/ProfileEditor.h"

#include "core/UserData.h"
#include "ui/ViewWidgets.h"


#include "core/DateText.h"
#include "core/Logos.h"
#include "core/ProfileStore.h"
#include "core/TextCodec.h"
#include "platform/Application.h"
#include "core/Prompter.h"
#include "ui/AppContext.h"
#include "ui/Painters.h"
#include "ui/FileDialogs.h"

#include <QAction>
#include <QApplication>
#include <QCalendarWidget>
#include <QCloseEvent>
#include <QComboBox>
#include <QFileInfo>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QKeyEvent>
#include <QLocale>
#include <QMouseEvent>
#include <QPalette>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QShowEvent>
#include <QStyle>
#include <QVBoxLayout>

#include <algorithm>

namespace velmora {

namespace {

// The default chooser kept in chooseLogoFile_ until setLogoFileChooser replaces it; it offers only
// .bmp files.
QString chooseWithFileDialog(QWidget* parent)
{
    return chooseFileToOpen(parent, ProfileEditor::tr("Добавить логотип"), QString(),
                            ProfileEditor::tr("Картинки BMP 24×24 (*.bmp)"));
}

} // namespace

// The restore button is built outside the frame and stays hidden until setFirstProfileMode hands
// over an offer.
ProfileEditor::ProfileEditor(AppContext& context, UserData& data, QWidget* parent)
    : QDialog(parent)
    , context_(context)
    , data_(data)
    , logos_(data.logos)
    , chooseLogoFile_(chooseWithFileDialog)
{
    setWindowTitle(tr("Редактор профиля"));
    setFont(uiFont(13));

    frame = new QFrame(this);
    frame->setFrameStyle(QFrame::Box | QFrame::Sunken);

    nameCaption = new QLabel(tr("Имя / ник:"), frame);
    birthDateCaption = new QLabel(tr("Дата рождения:"), frame);
    logoCaption = new QLabel(tr("Логотип:"), frame);
    for (QLabel* label : {nameCaption, birthDateCaption, logoCaption})
        label->setFont(uiFont(15));

    nameEdit = new QLineEdit(frame);
    nameEdit->setFont(uiFont(15));
    // This is the limit for new names; prepareToShow raises it when a stored name is longer.
    nameEdit->setMaxLength(kNameLength);
    nameEdit->setFixedWidth(280);

    birthDateField = new DateField(frame);
    birthDateField->setFont(uiFont(15));
    birthDateField->setFixedWidth(280);

    logoCombo = new QComboBox(frame);
    // Items are drawn at the logos' own size, so their pictures are not scaled.
    logoCombo->setIconSize(QSize(LogoList::kSize, LogoList::kSize));
    logoCombo->setMaxVisibleItems(12);
    logoCombo->setMinimumWidth(48);

    importLogoButton = new QPushButton(tr("...", "the logo import button; a translation may name it"), frame);
    // As narrow as "..." allows, as wide as a translated name needs.
    importLogoButton->setFixedWidth(
        std::max(32, importLogoButton->fontMetrics().horizontalAdvance(importLogoButton->text()) + 16));
    importLogoButton->setAccessibleName(tr("Импорт логотипа"));
    importLogoButton->setToolTip(tr("Импорт логотипа"));
    // A screen reader names each field by its caption.
    nameCaption->setBuddy(nameEdit);
    birthDateCaption->setBuddy(birthDateField);
    logoCaption->setBuddy(logoCombo);
    nameEdit->setAccessibleName(tr("Имя / ник"));
    birthDateField->setAccessibleName(tr("Дата рождения"));
    birthDateField->setAccessibleDescription(tr("дд.мм.гггг"));
    logoCombo->setAccessibleName(tr("Логотип"));
    // As the default button, OK takes Enter from the name field, which leads into the checks in
    // done().
    okButton = new QPushButton(QStringLiteral("OK"), frame);
    okButton->setDefault(true);
    cancelButton = new QPushButton(tr("Отмена"), frame);

    auto* grid = new QGridLayout(frame);
    // Margins that keep the dialog at its designed 431 x 126.
    grid->setContentsMargins(10, 10, 9, 10);
    grid->setHorizontalSpacing(10);
    grid->setVerticalSpacing(6);
    grid->addWidget(nameCaption, 0, 0);
    grid->addWidget(nameEdit, 0, 1);
    grid->addWidget(birthDateCaption, 1, 0);
    grid->addWidget(birthDateField, 1, 1);
    grid->addWidget(logoCaption, 2, 0);
    auto* logoRow = new QHBoxLayout;
    logoRow->setSpacing(6);
    logoRow->addWidget(logoCombo);
    logoRow->addWidget(importLogoButton);
    logoRow->addStretch(1);
    logoRow->addWidget(okButton);
    logoRow->addWidget(cancelButton);
    grid->addLayout(logoRow, 2, 1);

    // A new user may bring profiles kept elsewhere instead of typing one;
    // shown only while the first profile is made.
    restoreButton = new QPushButton(tr("Загрузить из копии…"), this);
    // Without this, the button would become the default while it has focus, and Enter would start
    // a restore instead of OK.
    restoreButton->setAutoDefault(false);
    restoreButton->hide();

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(4, 4, 4, 4);
    outer->addWidget(frame);
    outer->addWidget(restoreButton, 0, Qt::AlignLeft);
    // The dialog is fixed at its layout's size, so showing or hiding the restore button resizes
    // it.
    layout()->setSizeConstraint(QLayout::SetFixedSize);

    // A missing offer does nothing. If the offer reports that profiles exist, the dialog ends with
    // kRestored through QDialog::done, which skips this class's field checks.
    connect(restoreButton, &QPushButton::clicked, this, reported([this] {
        if (restoreOffer_ && restoreOffer_())
            QDialog::done(kRestored);
    }));

    connect(importLogoButton, &QPushButton::clicked, this, reported([this] { onImportLogo(); }));
    connect(okButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancelButton, &QPushButton::clicked, this, &QDialog::reject);

    // The constructor fills the list once; prepareToShow and imports add only logos that appear
    // later.
    appendMissingLogoItems();
}

// The item's data holds the logo index and its text stays empty, so only the icon is seen; logo 0
// is read aloud as "Логотип 1".
void ProfileEditor::addLogoItem(int imageIndex)
{
    logoCombo->addItem(QIcon(QPixmap::fromImage(logos_.image(imageIndex))), QString(), imageIndex);
    // A picture alone is never heard: the reader says its number.
    logoCombo->setItemData(logoCombo->count() - 1, tr("Логотип %1").arg(imageIndex + 1), Qt::AccessibleTextRole);
}

// The loop starts at the current row count, so repeated calls add only the new logos. For example,
// with 10 rows and 12 logos, it adds logos 10 and 11.
void ProfileEditor::appendMissingLogoItems()
{
    for (int i = logoCombo->count(); i < logos_.count(); ++i)
        addLogoItem(i);
}

void ProfileEditor::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event); // places the dialog over the main window
    // Spontaneous shows, such as restoring a minimized window, keep what the user has typed.
    if (event->spontaneous())
        return;
    prepareToShow();
    // On a first start the main window is not shown yet: centre on the
    // screen instead, and still follow the main window later.
    if ((!parentWidget() || !parentWidget()->isVisible()) && screen()) {
        move(screen()->availableGeometry().center() - QPoint(width() / 2, height() / 2));
        setAttribute(Qt::WA_Moved, false);
    }
}

void ProfileEditor::prepareToShow()
{
    appendMissingLogoItems();
    const ProfileList& profiles = context_.profiles();
    // The index is read again on every show, so it follows the main window's current selection.
    ProfileIndex = context_.currentProfileIndex();
    // No selection in the main window: show the first profile.
    if ((ProfileIndex < 0 || ProfileIndex >= static_cast<int>(profiles.size())) && !profiles.empty())
        ProfileIndex = 0;

    // An empty list also lands here, so an index of -1 is never used to read a profile.
    if (NewProfile || profiles.empty()) {
        nameEdit->setMaxLength(kNameLength);
        nameEdit->clear();
        // A fixed sample date stands in for the birth date until the user types one.
        birthDateField->setDate(parseDateText(QStringLiteral("24.08.1995")));
        logoCombo->setCurrentIndex(0);
    } else {
        const ProfileRecord& profile = profiles[static_cast<std::size_t>(ProfileIndex)];
        // A longer stored name is shown whole, so an edit does not cut it.
        nameEdit->setMaxLength(std::max<int>(kNameLength, profile.Name.size()));
        nameEdit->setText(profile.Name);
        // A logo index beyond the loaded logos leaves no selection, so OK then asks for a logo.
        logoCombo->setCurrentIndex(profile.LogoIndex < logoCombo->count() ? profile.LogoIndex : -1);
        // A stored date that is not a date is shown as it is, marked.
        birthDateField->setStoredText(profile.BirthDate);
    }
    nameEdit->setFocus();
}

// The checks run only for Accepted, in this order: empty name or no logo, control characters,
// unstorable letters, and an invalid date. NewProfile is cleared on every path, including a failed
// check that keeps the dialog open.
void ProfileEditor::done(int result)
{
    if (result == QDialog::Accepted) {
        const NameFault nameFault = checkProfileName(nameEdit->text());
        const bool nameMissing = nameFault == NameFault::Empty;
        // An empty name and a missing logo share one message; focus goes to the name when both are
        // missing.
        if (nameMissing || logoCombo->currentIndex() < 0) {
            context_.prompter().message(tr("Незаполнены поля!"));
            if (nameMissing)
                nameEdit->setFocus();
            else
                logoCombo->setFocus();
            NewProfile = false;
            return;
        }
        if (nameFault == NameFault::ControlCharacter) {
            context_.prompter().message(tr("В имени есть управляющие знаки (табуляция, перевод строки). "
                                           "Уберите их."));
            nameEdit->setFocus();
            NewProfile = false;
            return;
        }
        // The returned text lists the offending letters, and the message quotes them, so an empty
        // result means the name can be stored.
        const QString unstorable = lettersOutsideCp1251(nameEdit->text());
        if (!unstorable.isEmpty()) {
            context_.prompter().message(tr("В имени есть буквы, которые файл профилей не может хранить: %1.\r"
                                           "Замените их другими буквами.")
                                            .arg(unstorable));
            nameEdit->setFocus();
            NewProfile = false;
            return;
        }
        if (!birthDateField->date().isValid()) {
            context_.prompter().message(tr("Дата рождения «%1» не является датой.\r"
                                           "Введите её в виде дд.мм.гггг, например 24.08.1995.")
                                            .arg(birthDateField->text()));
            // The typed text is stored back so that the field marks it the same way it marks a bad
            // stored date.
            birthDateField->setStoredText(birthDateField->text());
            birthDateField->setFocus();
            birthDateField->selectAll();
            NewProfile = false;
            return;
        }
    }
    NewProfile = false;
    // Cancel, Esc and any result other than Accepted close the dialog without any check.
    QDialog::done(result);
}

// Each call clears quitRequested_. The offer is kept only when the mode is on, and the restore
// button is shown exactly when an offer is held.
void ProfileEditor::setFirstProfileMode(bool on, std::function<bool()> restoreOffer)
{
    firstProfileMode_ = on;
    quitRequested_ = false;
    restoreOffer_ = on ? std::move(restoreOffer) : nullptr;
    restoreButton->setVisible(static_cast<bool>(restoreOffer_));
}

void ProfileEditor::closeEvent(QCloseEvent* event)
{
    // Отмена and Esc bring the first-profile editor back; the close box is
    // the way out of the program.
    if (firstProfileMode_ && isVisible()) {
        // Saying no ignores the event, so the editor stays open; the isVisible test keeps a close
        // of a hidden editor from asking.
        if (!context_.prompter().ask(PromptKind::Confirmation, tr("Выйти из программы?"))) {
            event->ignore();
            return;
        }
        quitRequested_ = true;
    }
    QDialog::closeEvent(event);
}

void ProfileEditor::onImportLogo()
{
    // An empty choice means the user cancelled, and nothing changes.
    const QString chosen = chooseLogoFile_(this);
    if (chosen.isEmpty())
        return;
    const QString path = QFileInfo(chosen).absoluteFilePath();
    // The path is made absolute before import, and the failure message names that same path.
    const LogoImport import = data_.importLogo(path);
    if (import.status != LogoImportStatus::Imported) {
        context_.prompter().error(logoImportMessage(import, path));
        return;
    }
    appendMissingLogoItems();
    // The new row is selected by the index the import reports, which matches its row because rows
    // equal logo indexes.
    logoCombo->setCurrentIndex(import.imageIndex);
}

QString ProfileEditor::nameText() const
{
    return nameEdit->text();
}

QDate ProfileEditor::birthDate() const
{
    return birthDateField->date();
}

int ProfileEditor::logoIndex() const
{
    // The row number is the logo index because rows are only appended in logo order; it is -1 when
    // nothing is chosen.
    return logoCombo->currentIndex();
}

} // namespace velmora
