/*
 * Builds the about dialog with translated texts. A sunken panel holds the built-in logo and label
 * lines at fixed pixel positions, each sized to its text, and an OK button accepts. Values such as
 * the version and the link addresses enter through %1 arguments, so a translation carries only the
 * label's words. showEvent centers the dialog on its first show requested by the program, tracked
 * by placed_.
 */
#include "ui/AboutDialog.h"

#include "core/Logos.h"
#include "core/Links.h"
#include "ui/Painters.h"
#include "ui/ViewWidgets.h"

#include <QFrame>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QShowEvent>

namespace velmora {

namespace {

// Font and text are set before fitToText runs, so it works from what the label will show.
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

AboutDialog::AboutDialog(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("aboutDialog"));
    // tr() looks texts up under this class's translation context.
    setWindowTitle(tr("О программе"));
    QFont base;
    base.setFamilies({QStringLiteral("Comic Sans MS"), QStringLiteral("Liberation Sans"),
                      QStringLiteral("DejaVu Sans")});
    base.setPixelSize(11);
    setFont(base);
    // The fixed size fits the 297×113 panel with 8-pixel margins on the left, right and top, plus
    // a button row at y 128 to 154.
    setFixedSize(313, 161);
    setWindowOpacity(240.0 / 255.0);

    frame = new QFrame(this);
    frame->setObjectName(QStringLiteral("frame"));
    frame->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    frame->setGeometry(8, 8, 297, 113);

    iconLabel = new QLabel(frame);
    iconLabel->setObjectName(QStringLiteral("iconLabel"));
    iconLabel->setGeometry(8, 8, 33, 33);
    iconLabel->setPixmap(
        QPixmap::fromImage(builtInLogo().scaled(33, 33, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)));

    QFont bold = uiFont(11, true);
    QFont italic = uiFont(11);
    italic.setItalic(true);
    const QFont plain = uiFont(11);

    // Lines start at x 56, right of the icon's 8 to 41. The top three step 16 pixels; the others
    // step 14, from 56 down to 98.
    productNameLabel = makeLine(frame, QStringLiteral("productNameLabel"), QStringLiteral("Velmora!"), 56, 8, bold);
    descriptionLabel = makeLine(frame, QStringLiteral("descriptionLabel"), tr("Программа вычисления биоритмов"), 56, 24,
                        bold);
    // The version number is an argument, so changing it leaves every translation of the label
    // valid.
    versionLabel = makeLine(frame, QStringLiteral("versionLabel"), tr("Версия: %1").arg(QStringLiteral("5.5")), 56, 40, italic);
    authorLabel = makeLine(frame, QStringLiteral("authorLabel"), tr("Автор: %1").arg(links::authorName()), 8, 56, plain);
    homePageLabel = makeLine(frame, QStringLiteral("homePageLabel"), tr("Домашняя страница: %1").arg(QString::fromUtf8(links::kHomePage)), 8, 70, plain);
    webSiteLabel = makeLine(frame, QStringLiteral("webSiteLabel"), tr("Сайт программы: %1").arg(QString::fromUtf8(links::kWebSite)), 8, 84, plain);
    mailLabel = makeLine(frame, QStringLiteral("mailLabel"), tr("E-mail: %1").arg(QString::fromUtf8(links::kAuthorMail)), 8, 98, plain);

    okButton = new QPushButton(tr("Да !"), this);
    okButton->setObjectName(QStringLiteral("okButton"));
    // (313 - 75) / 2 = 119 centers the button horizontally.
    okButton->setGeometry(119, 128, 75, 26);
    okButton->setDefault(true);
    connect(okButton, &QPushButton::clicked, this, &QDialog::accept);
}

void AboutDialog::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Shows the window system starts itself, such as un-minimizing, do not re-center.
    if (!event->spontaneous())
        centerOnFirstShow(this, placed_);
}

} // namespace velmora
