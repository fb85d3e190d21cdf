/*
 * Builds the modal profile editor: a name field, a DateField for the birth date and a combo box of
 * logo icons, all in a fixed-size grid. DateField accepts dd.mm.yyyy or ddmmyyyy text, marks a
 * non-date in red and offers a popup calendar. On each non-spontaneous show, FormShow fills the
 * fields either from the context's current profile or, when NewProfile is set or there are no
 * profiles, with defaults. done checks the name, logo, code page and date before it accepts, and
 * the caller then reads nameText, birthDate and logoIndex. Button1Click imports a bitmap through
 * the replaceable chooser and appends it to both the logo list and the combo box.
 */
#include "ui/EditDlg.h"


#include "core/DateText.h"
#include "core/Logos.h"
#include "core/TextCodec.h"
#include "platform/Application.h"
#include "platform/Prompter.h"
#include "ui/AppContext.h"
#include "ui/Painters.h"

#include <QAction>
#include <QApplication>
#include <QCalendarWidget>
#include <QCloseEvent>
#include <QComboBox>
#include <QFileDialog>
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

// Each character of text the profile file's code page cannot hold, once,
// separated by blanks.
QString lettersOutsideCp1251(const QString& text)
{
    // Walking UCS-4 code points instead of QChars keeps a surrogate pair together, so a character
    // outside the basic plane is tested and reported as one letter. The contains check lists a
    // letter that occurs three times only once.
    QStringList letters;
    for (const char32_t codePoint : text.toUcs4()) {
        const QString letter = QString::fromUcs4(&codePoint, 1);
        if (!isCp1251Encodable(letter) && !letters.contains(letter))
            letters << letter;
    }
    return letters.join(QLatin1Char(' '));
}

// The constructor installs this as the default logo chooser, and setLogoFileChooser can replace
// it. QFileDialog returns an empty text on cancel, which Button1Click treats as "nothing chosen".
QString chooseWithFileDialog(QWidget* parent)
{
    return QFileDialog::getOpenFileName(parent, QStringLiteral("Добавить логотип"), QString(),
                                        QStringLiteral("Bitmaps 24х24 (*.bmp)"));
}

} // namespace

// The trailing arrow action opens the calendar. The textEdited handler can only clear the error
// mark, once the typed text parses. Setting the mark is left to tidy, so a half-typed date is not
// marked while the user is still typing.
DateField::DateField(QWidget* parent)
    : QLineEdit(parent)
{
    QAction* drop = addAction(style()->standardIcon(QStyle::SP_ArrowDown), QLineEdit::TrailingPosition);
    drop->setToolTip(QStringLiteral("Календарь"));
    connect(drop, &QAction::triggered, this, &DateField::showCalendar);
    connect(this, &QLineEdit::textEdited, this, [this] {
        if (error_ && date().isValid())
            markError(false);
    });
}

// The dotted form is tried first and the eight-digit form second; in both, captures 1, 2 and 3 are
// day, month and year. For example, " 5.3.2001 " and "05032001" both give 5 March 2001.
// "31.02.2001" matches but yields an invalid QDate. A year of 0000 gives a null date through the
// year check.
QDate DateField::parse(const QString& text)
{
    static const QRegularExpression dotted(QStringLiteral("^(\\d{1,2})\\.(\\d{1,2})\\.(\\d{4})$"));
    static const QRegularExpression digits(QStringLiteral("^(\\d{2})(\\d{2})(\\d{4})$"));
    const QString trimmed = text.trimmed();
    QRegularExpressionMatch match = dotted.match(trimmed);
    if (!match.hasMatch())
        match = digits.match(trimmed);
    if (!match.hasMatch())
        return QDate();
    const int year = match.captured(3).toInt();
    const QDate date(year, match.captured(2).toInt(), match.captured(1).toInt());
    return year >= 1 ? date : QDate();
}

// Parses the current text on every call, so the result follows any edit, including a paste that
// bypasses the key filter.
QDate DateField::date() const
{
    return parse(text());
}

// Writes the date back in the canonical form from formatDateText and removes any error mark.
void DateField::setDate(const QDate& date)
{
    setText(formatDateText(date));
    markError(false);
}

// Shows the text unchanged, even when it is not a date, and marks it if it does not parse. Both a
// stored profile date and a date refused by OK go through here.
void DateField::setStoredText(const QString& text)
{
    setText(text);
    markError(!date().isValid());
}

// Starts each time from the application palette for this widget, so removing the mark restores the
// normal text colour. The tooltip is set only while the field is marked.
void DateField::markError(bool error)
{
    error_ = error;
    QPalette shown = QApplication::palette(this);
    if (error)
        shown.setColor(QPalette::Text, Qt::red);
    setPalette(shown);
    setToolTip(error ? QStringLiteral("Это не дата. Введите дату в виде дд.мм.гггг, например 24.08.1995.")
                     : QString());
}

// A parsable text is rewritten in canonical form, so "5.3.2001" becomes the formatDateText
// spelling. An empty field stays unmarked unless it was already marked; any other non-date is
// marked.
void DateField::tidy()
{
    const QDate typed = date();
    if (typed.isValid())
        setDate(typed);
    else if (!text().isEmpty() || error_)
        markError(true);
}

void DateField::focusInEvent(QFocusEvent* event)
{
    QLineEdit::focusInEvent(event); // Tab selects the whole text
    // A click into the field selects it too, once the click is done.
    selectOnRelease_ = event->reason() == Qt::MouseFocusReason;
}

// Focus lost to the calendar popup arrives with PopupFocusReason. Skipping tidy then keeps an
// unfinished text from being marked just because the calendar opened.
void DateField::focusOutEvent(QFocusEvent* event)
{
    QLineEdit::focusOutEvent(event);
    if (event->reason() != Qt::PopupFocusReason)
        tidy();
}

// Selects everything only if this click did not drag out a selection of its own. The flag is
// cleared on every release.
void DateField::mouseReleaseEvent(QMouseEvent* event)
{
    QLineEdit::mouseReleaseEvent(event);
    if (selectOnRelease_ && !hasSelectedText())
        selectAll();
    selectOnRelease_ = false;
}

// Alt+Down and F4 open the calendar and consume the key. Return and Enter tidy the text first and
// then still reach QLineEdit below.
void DateField::keyPressEvent(QKeyEvent* event)
{
    if ((event->key() == Qt::Key_Down && (event->modifiers() & Qt::AltModifier)) || event->key() == Qt::Key_F4) {
        showCalendar();
        return;
    }
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        tidy();
    // Only digits and dots belong in a date.
    const QString typed = event->text();
    // A printable character that is neither a digit nor a dot is swallowed. Ctrl and Alt
    // combinations pass through, so shortcuts such as paste still work, and pasted letters are
    // marked later by tidy.
    if (typed.size() == 1 && typed.at(0).isPrint() && !typed.at(0).isDigit() && typed.at(0) != QLatin1Char('.')
        && !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void DateField::showCalendar()
{
    // The calendar is created once, on first use, as a child popup of the field. Later calls only
    // reposition and show it.
    if (!calendar_) {
        calendar_ = new QCalendarWidget(this);
        calendar_->setWindowFlags(Qt::Popup);
        calendar_->setLocale(QLocale(QLocale::Russian, QLocale::Russia));
        calendar_->setFirstDayOfWeek(Qt::Monday);
        calendar_->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
        // A click sets the date and returns focus with PopupFocusReason. That reason is not
        // MouseFocusReason, so focusInEvent does not arm select-on-release.
        connect(calendar_, &QCalendarWidget::clicked, this, [this](QDate picked) {
            setDate(picked);
            calendar_->hide();
            setFocus(Qt::PopupFocusReason);
        });
        // activated fires on Enter or a double click. It sets the date and hides the calendar
        // without an explicit setFocus call.
        connect(calendar_, &QCalendarWidget::activated, this, [this](QDate picked) {
            setDate(picked);
            calendar_->hide();
        });
    }
    // The calendar opens on the typed date; a text that is no date is only
    // replaced when the user picks one.
    const QDate shown = date();
    // Today's date is selected when the field's text is not a date.
    calendar_->setSelectedDate(shown.isValid() ? shown : QDate::currentDate());
    calendar_->adjustSize();
    // Places the popup directly below the field, in global coordinates, because the popup is a
    // separate window.
    calendar_->move(mapToGlobal(QPoint(0, height())));
    calendar_->show();
    calendar_->setFocus(Qt::PopupFocusReason);
}

// Builds the widgets and layout, wires the buttons, and fills the logo combo from the image list
// as it is at construction.
TfmDateEdit::TfmDateEdit(AppContext& context, LogoList& logos, QWidget* parent)
    : QDialog(parent)
    , context_(context)
    , logos_(logos)
    , chooseLogoFile_(chooseWithFileDialog)
{
    setWindowTitle(QStringLiteral("Редактор профиля"));
    setFont(uiFont(13));

    Bevel1 = new QFrame(this);
    Bevel1->setFrameStyle(QFrame::Box | QFrame::Sunken);

    Label1 = new QLabel(QStringLiteral("Имя / ник:"), Bevel1);
    Label2 = new QLabel(QStringLiteral("Дата рождения:"), Bevel1);
    Label3 = new QLabel(QStringLiteral("Логотип:"), Bevel1);
    for (QLabel* label : {Label1, Label2, Label3})
        label->setFont(uiFont(15));

    Edit1 = new QLineEdit(Bevel1);
    Edit1->setFont(uiFont(15));
    // Limits a typed name to kNameLength (27) characters. FormShow may raise the limit for a
    // longer stored name.
    Edit1->setMaxLength(kNameLength);
    Edit1->setFixedWidth(280);

    dtPik = new DateField(Bevel1);
    dtPik->setFont(uiFont(15));
    dtPik->setFixedWidth(280);

    cbPic = new QComboBox(Bevel1);
    cbPic->setIconSize(QSize(LogoList::kSize, LogoList::kSize));
    cbPic->setMaxVisibleItems(12);
    cbPic->setMinimumWidth(48);

    Button1 = new QPushButton(QStringLiteral("..."), Bevel1);
    Button1->setFixedWidth(32);
    BitBtn1 = new QPushButton(QStringLiteral("OK"), Bevel1);
    BitBtn1->setDefault(true);
    BitBtn2 = new QPushButton(QStringLiteral("Отмена"), Bevel1);

    auto* grid = new QGridLayout(Bevel1);
    // Margins that keep the dialog at its designed 431 x 126.
    grid->setContentsMargins(10, 10, 9, 10);
    grid->setHorizontalSpacing(10);
    grid->setVerticalSpacing(6);
    grid->addWidget(Label1, 0, 0);
    grid->addWidget(Edit1, 0, 1);
    grid->addWidget(Label2, 1, 0);
    grid->addWidget(dtPik, 1, 1);
    grid->addWidget(Label3, 2, 0);
    auto* logoRow = new QHBoxLayout;
    logoRow->setSpacing(6);
    logoRow->addWidget(cbPic);
    logoRow->addWidget(Button1);
    logoRow->addStretch(1);
    logoRow->addWidget(BitBtn1);
    logoRow->addWidget(BitBtn2);
    grid->addLayout(logoRow, 2, 1);

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(4, 4, 4, 4);
    outer->addWidget(Bevel1);
    // SetFixedSize ties the dialog's size to its layout's size hint, so the user cannot resize it.
    layout()->setSizeConstraint(QLayout::SetFixedSize);

    connect(Button1, &QPushButton::clicked, this, reported([this] { Button1Click(); }));
    connect(BitBtn1, &QPushButton::clicked, this, &QDialog::accept);
    connect(BitBtn2, &QPushButton::clicked, this, &QDialog::reject);

    // The combo starts empty, so this adds one item for each image already in the logo list.
    appendMissingLogoItems();
}

void TfmDateEdit::addLogoItem(int imageIndex)
{
    // The icon is the only visible content. The image index is kept as item data, and the row
    // number equals it because items are only appended in order.
    cbPic->addItem(QIcon(QPixmap::fromImage(logos_.image(imageIndex))), QString(), imageIndex);
}

void TfmDateEdit::appendMissingLogoItems()
{
    // Adds the images from the combo's current count up to the list's count. For example, 5 items
    // and 7 images add images 5 and 6. Row i therefore shows image i only as long as the list only
    // grows.
    for (int i = cbPic->count(); i < logos_.count(); ++i)
        addLogoItem(i);
}

void TfmDateEdit::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event); // places the dialog over the main window
    // Spontaneous show events, such as a restore from minimised, leave the fields alone so unsaved
    // edits survive.
    if (event->spontaneous())
        return;
    FormShow();
    // On a first start the main window is not shown yet: centre on the
    // screen instead, and still follow the main window later.
    if ((!parentWidget() || !parentWidget()->isVisible()) && screen()) {
        move(screen()->availableGeometry().center() - QPoint(width() / 2, height() / 2));
        // Clearing WA_Moved makes Qt treat the position as not set by the program, so a later show
        // is again placed over the parent.
        setAttribute(Qt::WA_Moved, false);
    }
}

// Picks up images imported while the dialog was hidden, then loads the fields.
void TfmDateEdit::FormShow()
{
    appendMissingLogoItems();
    const ProfileList& profiles = context_.profiles();
    ProfileIndex = context_.currentProfileIndex();
    // No selection in the main window: show the first profile.
    if ((ProfileIndex < 0 || ProfileIndex >= static_cast<int>(profiles.size())) && !profiles.empty())
        ProfileIndex = 0;

    if (NewProfile || profiles.empty()) {
        Edit1->setMaxLength(kNameLength);
        Edit1->clear();
        dtPik->setDate(parseDateText(QStringLiteral("24.08.1995")));
        // Index 0 selects the first logo. With an empty combo Qt leaves no selection, and done
        // then refuses OK.
        cbPic->setCurrentIndex(0);
    } else {
        const ProfileRecord& profile = profiles[static_cast<std::size_t>(ProfileIndex)];
        // A longer stored name is shown whole, so an edit does not cut it.
        Edit1->setMaxLength(std::max<int>(kNameLength, profile.Name.size()));
        Edit1->setText(profile.Name);
        // A stored logo index beyond the combo leaves no logo selected, which done reports as an
        // unfilled field.
        cbPic->setCurrentIndex(profile.LogoIndex < cbPic->count() ? profile.LogoIndex : -1);
        // A stored date that is not a date is shown as it is, marked.
        dtPik->setStoredText(profile.BirthDate);
    }
    Edit1->setFocus();
}

// Checks run only for Accepted, in this order: empty name or no logo, then letters the cp1251
// profile file cannot hold, then the birth date. Each failure shows a message, focuses the
// offending field and returns without closing. NewProfile is cleared on every call, failed ones
// included, and Cancel skips all checks.
void TfmDateEdit::done(int result)
{
    if (result == QDialog::Accepted) {
        const bool nameMissing = Edit1->text().isEmpty();
        if (nameMissing || cbPic->currentIndex() < 0) {
            context_.prompter().message(QStringLiteral("Незаполнены поля!"));
            if (nameMissing)
                Edit1->setFocus();
            else
                cbPic->setFocus();
            NewProfile = false;
            return;
        }
        const QString unstorable = lettersOutsideCp1251(Edit1->text());
        if (!unstorable.isEmpty()) {
            context_.prompter().message(QStringLiteral("В имени есть буквы, которые файл профилей не может хранить: ")
                                        + unstorable + QStringLiteral(".\rЗамените их другими буквами."));
            Edit1->setFocus();
            NewProfile = false;
            return;
        }
        if (!dtPik->date().isValid()) {
            context_.prompter().message(QStringLiteral("Дата рождения «") + dtPik->text()
                                        + QStringLiteral("» не является датой.\rВведите её в виде дд.мм.гггг, "
                                                         "например 24.08.1995."));
            // Re-marks the field red with its text unchanged, so the user sees which text was
            // refused.
            dtPik->setStoredText(dtPik->text());
            dtPik->setFocus();
            dtPik->selectAll();
            NewProfile = false;
            return;
        }
    }
    NewProfile = false;
    QDialog::done(result);
}

// Each call also clears quitRequested_, so an earlier request to leave does not carry over into a
// new session.
void TfmDateEdit::setFirstProfileMode(bool on)
{
    firstProfileMode_ = on;
    quitRequested_ = false;
}

// Only the close box in first-profile mode asks for confirmation. A refusal ignores the event and
// the dialog stays open. A confirmation sets quitRequested_ before the normal close.
void TfmDateEdit::closeEvent(QCloseEvent* event)
{
    // Отмена and Esc bring the first-profile editor back; the close box is
    // the way out of the program.
    if (firstProfileMode_ && isVisible()) {
        if (!context_.prompter().ask(PromptKind::Confirmation, QStringLiteral("Выйти из программы?"))) {
            event->ignore();
            return;
        }
        quitRequested_ = true;
    }
    QDialog::closeEvent(event);
}

void TfmDateEdit::Button1Click()
{
    // The chooser's path is made absolute before import, and an empty text means the user
    // cancelled.
    const QString chosen = chooseLogoFile_(this);
    if (chosen.isEmpty())
        return;
    const QString path = QFileInfo(chosen).absoluteFilePath();
    const LogoImport import = ImportLogo(context_.programFolder(), logos_, path);
    // Any status other than Imported is reported through LogoImportMessage, and the combo is left
    // unchanged.
    if (import.status != LogoImportStatus::Imported) {
        context_.prompter().error(LogoImportMessage(import, path));
        return;
    }
    // The new image is appended to the combo first, so import.imageIndex names an existing row
    // when it is selected.
    appendMissingLogoItems();
    cbPic->setCurrentIndex(import.imageIndex);
}

QString TfmDateEdit::nameText() const
{
    return Edit1->text();
}

QDate TfmDateEdit::birthDate() const
{
    return dtPik->date();
}

// Returns the combo row, which equals the image index, or -1 when no logo is chosen.
int TfmDateEdit::logoIndex() const
{
    return cbPic->currentIndex();
}

} // namespace velmora
