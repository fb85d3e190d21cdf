#include "ui/EditDlg.h"


#include "core/DateText.h"
#include "core/Logos.h"
#include "core/TextCodec.h"
#include "platform/Application.h"
#include "platform/Prompter.h"
#include "ui/AppContext.h"
#include "ui/Painters.h"

#include <QCalendarWidget>
#include <QComboBox>
#include <QDateEdit>
#include <QFileDialog>
#include <QFileInfo>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>
#include <QVBoxLayout>

#include <algorithm>

namespace velmora {

namespace {

QString chooseWithFileDialog(QWidget* parent)
{
    return QFileDialog::getOpenFileName(parent, QStringLiteral("Добавить логотип"), QString(),
                                        QStringLiteral("Bitmaps 24х24 (*.bmp)"));
}

} // namespace

QValidator::State Cp1251Validator::validate(QString& input, int&) const
{
    return isCp1251Encodable(input) ? Acceptable : Invalid;
}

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
    Edit1->setMaxLength(kNameLength);
    Edit1->setValidator(new Cp1251Validator(Edit1));
    Edit1->setFixedWidth(280);

    const QLocale russian(QLocale::Russian, QLocale::Russia);
    dtPik = new QDateEdit(Bevel1);
    dtPik->setFont(uiFont(15));
    if (dtPik->locale() != russian) // the program sets it as the default
        dtPik->setLocale(russian);
    dtPik->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    dtPik->setCalendarPopup(true);
    // The drop-down calendar is made on first use and takes the field's
    // Russian locale, weeks starting on Monday.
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
    grid->setContentsMargins(12, 10, 12, 10);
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
    outer->setContentsMargins(8, 8, 8, 8);
    outer->addWidget(Bevel1);
    layout()->setSizeConstraint(QLayout::SetFixedSize);

    connect(Button1, &QPushButton::clicked, this, reported([this] { Button1Click(); }));
    connect(BitBtn1, &QPushButton::clicked, this, &QDialog::accept);
    connect(BitBtn2, &QPushButton::clicked, this, &QDialog::reject);

    appendMissingLogoItems();
}

void TfmDateEdit::addLogoItem(int imageIndex)
{
    cbPic->addItem(QIcon(QPixmap::fromImage(logos_.image(imageIndex))), QString(), imageIndex);
}

void TfmDateEdit::appendMissingLogoItems()
{
    for (int i = cbPic->count(); i < logos_.count(); ++i)
        addLogoItem(i);
}

void TfmDateEdit::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event); // places the dialog over the main window
    if (event->spontaneous())
        return;
    FormShow();
    // On a first start the main window is not shown yet: centre on the
    // screen instead, and still follow the main window later.
    if ((!parentWidget() || !parentWidget()->isVisible()) && screen()) {
        move(screen()->availableGeometry().center() - QPoint(width() / 2, height() / 2));
        setAttribute(Qt::WA_Moved, false);
    }
}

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
        cbPic->setCurrentIndex(0);
    } else {
        const ProfileRecord& profile = profiles[static_cast<std::size_t>(ProfileIndex)];
        // A longer stored name is shown whole, so an edit does not cut it.
        Edit1->setMaxLength(std::max<int>(kNameLength, profile.Name.size()));
        Edit1->setText(profile.Name);
        dtPik->setDate(parseDateText(profile.BirthDate));
        cbPic->setCurrentIndex(profile.LogoIndex < cbPic->count() ? profile.LogoIndex : -1);
    }
    Edit1->setFocus();
}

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
    }
    NewProfile = false;
    QDialog::done(result);
}

void TfmDateEdit::Button1Click()
{
    const QString chosen = chooseLogoFile_(this);
    if (chosen.isEmpty())
        return;
    const QString path = QFileInfo(chosen).absoluteFilePath();
    const LogoImport import = ImportLogo(context_.programFolder(), logos_, path);
    if (import.status != LogoImportStatus::Imported) {
        context_.prompter().error(LogoImportMessage(import, path));
        return;
    }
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

int TfmDateEdit::logoIndex() const
{
    return cbPic->currentIndex();
}

} // namespace velmora
