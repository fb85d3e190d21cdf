/*
 * Builds a fixed-size about dialog by hand. A sunken panel holds the built-in logo scaled to 33×33
 * and label lines at fixed pixel offsets, each sized to its text. An OK button accepts the dialog.
 * The texts are literals with no translation lookup, and the link lines append the links
 * constants. showEvent centers the dialog once, on its first show requested by the program, with
 * placed_ recording that it has been done.
 */
#include "ui/AboutBox.h"

#include "core/Logos.h"
#include "resources/Links.h"
#include "ui/Painters.h"
#include "ui/ViewWidgets.h"

#include <QFrame>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QShowEvent>

namespace velmora {

namespace {

// The font is set before fitToText is called, so any sizing it does uses the label's final font.
QLabel* makeLine(QWidget* parent, const QString& name, const QString& text, int x, int y, const QFont& font)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setFont(font);
    label->move(x, y);
    fitToText(label);
    return label;
}

} // namespace

TAboutBox::TAboutBox(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("AboutBox"));
    setWindowTitle(QStringLiteral("О программе"));
    QFont base;
    // The first available family in the list is used. The pixel size keeps text height independent
    // of the screen's DPI setting.
    base.setFamilies({QStringLiteral("Comic Sans MS"), QStringLiteral("Liberation Sans"),
                      QStringLiteral("DejaVu Sans")});
    base.setPixelSize(11);
    setFont(base);
    // 313×161 leaves 8 pixels around the 297-wide panel (8 + 297 + 8). The button row sits at y
    // 128 to 154, below the panel's bottom at 121.
    setFixedSize(313, 161);
    // 240/255 is about 0.94, a slightly see-through dialog.
    setWindowOpacity(240.0 / 255.0);

    Panel1 = new QFrame(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    Panel1->setGeometry(8, 8, 297, 113);

    ProgramIcon = new QLabel(Panel1);
    ProgramIcon->setObjectName(QStringLiteral("ProgramIcon"));
    ProgramIcon->setGeometry(8, 8, 33, 33);
    ProgramIcon->setPixmap(
        QPixmap::fromImage(builtInLogo().scaled(33, 33, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)));

    QFont bold = uiFont(11, true);
    QFont italic = uiFont(11);
    italic.setItalic(true);
    const QFont plain = uiFont(11);

    // x 56 clears the 33-pixel icon at 8 to 41. The top three lines step 16 pixels (8, 24, 40),
    // and the four lines below step 14 (56 to 98) inside the 113-high panel.
    ProductName = makeLine(Panel1, QStringLiteral("ProductName"), QStringLiteral("Velmora!"), 56, 8, bold);
    Comments = makeLine(Panel1, QStringLiteral("Comments"), QStringLiteral("Программа вычисления биоритмов"), 56, 24,
                        bold);
    Version = makeLine(Panel1, QStringLiteral("Version"), QStringLiteral("Version: 5.5"), 56, 40, italic);
    Credits = makeLine(Panel1, QStringLiteral("Credits"), QStringLiteral("Автор: ") + QString::fromUtf8(links::kAuthorName), 8, 56, plain);
    HomePage = makeLine(Panel1, QStringLiteral("HomePage"), QStringLiteral("Домашняя страница: ") + QString::fromUtf8(links::kHomePage), 8, 70, plain);
    WebSite = makeLine(Panel1, QStringLiteral("WebSite"), QStringLiteral("Сайт программы: ") + QString::fromUtf8(links::kWebSite), 8, 84, plain);
    Mail = makeLine(Panel1, QStringLiteral("Mail"), QStringLiteral("E-mail: ") + QString::fromUtf8(links::kAuthorMail), 8, 98, plain);

    OKButton = new QPushButton(QStringLiteral("Да !"), this);
    OKButton->setObjectName(QStringLiteral("OKButton"));
    // x 119 centers the 75-wide button: (313 - 75) / 2 = 119.
    OKButton->setGeometry(119, 128, 75, 26);
    OKButton->setDefault(true);
    connect(OKButton, &QPushButton::clicked, this, &QDialog::accept);
}

void TAboutBox::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Spontaneous shows come from the window system, such as restoring a minimized window, so they
    // never re-center.
    if (!event->spontaneous())
        centerOnFirstShow(this, placed_);
}

} // namespace velmora
