#include "ui/ProgramStyle.h"

#include "ui/SizedFilesIcon.h"

#include <QApplication>
#include <QGuiApplication>
#include <QIcon>
#include <QList>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOption>

namespace velmora {

namespace {

// Qt's own arrows, which a calendar asks for three times per month button as
// it is built, each time decoding the 16, 32 and 128 px files: a tenth of
// the program's start. The same files, read only at the size drawn. The
// desktop's icon theme is not asked first: its search through the theme
// folders costs more than the rest of the start before the first paint.
struct ResourceIcon {
    QStyle::StandardPixmap icon;
    const char* files; // with %1 for the size
    QList<int> sizes;
};

const ResourceIcon kResourceIcons[] = {
    {QStyle::SP_ArrowLeft, ":/qt-project.org/styles/commonstyle/images/left-%1.png", {16, 32, 128}},
    {QStyle::SP_ArrowRight, ":/qt-project.org/styles/commonstyle/images/right-%1.png", {16, 32, 128}},
    {QStyle::SP_ArrowDown, ":/qt-project.org/styles/commonstyle/images/down-%1.png", {16, 32, 128}},
};

class ProgramStyle : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;

    QIcon standardIcon(StandardPixmap icon, const QStyleOption* option, const QWidget* widget) const override
    {
        // Right to left the style mirrors some of them: its own choice then.
        const bool rightToLeft = option ? option->direction == Qt::RightToLeft : QGuiApplication::isRightToLeft();
        for (const ResourceIcon& known : kResourceIcons) {
            if (known.icon == icon && !rightToLeft)
                return sizedFilesIcon(QString::fromLatin1(known.files), known.sizes);
        }
        return QProxyStyle::standardIcon(icon, option, widget);
    }

    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override
    {
        // Lists drop down under their box, as many rows as set for them: one
        // opened over its box would measure every row's text each time, which
        // thousands of profiles make slow.
        if (hint == SH_ComboBox_Popup)
            return 0;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};

} // namespace

QStyle* createProgramStyle()
{
    // Built on the style Qt chose: the desktop's, or one asked for (-style).
    return new ProgramStyle(QStyleFactory::create(QApplication::style()->name()));
}

void installProgramStyle()
{
    QApplication::setStyle(createProgramStyle());
}

} // namespace velmora
