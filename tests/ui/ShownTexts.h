#pragma once
// Every text a window shows or says: titles, labels, buttons, page titles,
// menu items, tooltips and what a screen reader reads.
#include <QAbstractButton>
#include <QAction>
#include <QLabel>
#include <QRegularExpression>
#include <QStringList>
#include <QTabWidget>
#include <QWidget>

namespace velmora::test {

inline QStringList shownTexts(QWidget* window)
{
    QStringList texts{window->windowTitle()};
    QList<QWidget*> widgets = window->findChildren<QWidget*>();
    widgets.prepend(window);
    for (QWidget* widget : widgets) {
        texts << widget->toolTip() << widget->accessibleName() << widget->accessibleDescription();
        if (auto* label = qobject_cast<QLabel*>(widget))
            texts << label->text();
        if (auto* button = qobject_cast<QAbstractButton*>(widget))
            texts << button->text();
        if (auto* pages = qobject_cast<QTabWidget*>(widget)) {
            for (int i = 0; i < pages->count(); ++i)
                texts << pages->tabText(i);
        }
        for (QAction* action : widget->actions())
            texts << action->text() << action->toolTip();
    }
    texts.removeAll(QString());
    return texts;
}

// The texts holding a Cyrillic letter.
inline QStringList cyrillicTexts(QWidget* window)
{
    return shownTexts(window).filter(QRegularExpression(QStringLiteral("[\\x{0400}-\\x{04FF}]")));
}

} // namespace velmora::test
