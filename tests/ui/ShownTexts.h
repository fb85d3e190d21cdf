#pragma once
// Every text a window shows or says: title, labels, buttons, group and page
// titles, list items, placeholders, menus and their items, tooltips and
// what a screen reader reads.
#include "support/LanguageScope.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QStringList>
#include <QTabBar>
#include <QWidget>

namespace velmora::test {

inline void addActionTexts(QStringList& texts, const QAction* action)
{
    texts << action->text() << action->toolTip() << action->statusTip();
    if (const QMenu* menu = action->menu()) {
        texts << menu->title() << menu->accessibleName();
        for (const QAction* item : menu->actions())
            addActionTexts(texts, item);
    }
}

inline QStringList shownTexts(QWidget* window)
{
    QStringList texts{window->windowTitle()};
    QList<QWidget*> widgets = window->findChildren<QWidget*>();
    widgets.prepend(window);
    for (QWidget* widget : widgets) {
        // Dialogs are children of the main window: each is looked at on its own.
        if (widget->window() != window && !qobject_cast<QMenu*>(widget))
            continue;
        texts << widget->toolTip() << widget->whatsThis() << widget->accessibleName()
              << widget->accessibleDescription();
        if (auto* label = qobject_cast<QLabel*>(widget))
            texts << label->text();
        if (auto* button = qobject_cast<QAbstractButton*>(widget))
            texts << button->text();
        if (auto* box = qobject_cast<QGroupBox*>(widget))
            texts << box->title();
        if (auto* edit = qobject_cast<QLineEdit*>(widget))
            texts << edit->placeholderText();
        if (auto* combo = qobject_cast<QComboBox*>(widget)) {
            for (int i = 0; i < combo->count(); ++i)
                texts << combo->itemText(i);
        }
        if (auto* tabs = qobject_cast<QTabBar*>(widget)) {
            for (int i = 0; i < tabs->count(); ++i)
                texts << tabs->tabText(i) << tabs->tabToolTip(i);
        }
        if (auto* menu = qobject_cast<QMenu*>(widget))
            texts << menu->title();
        for (const QAction* action : widget->actions())
            addActionTexts(texts, action);
    }
    texts.removeAll(QString());
    return texts;
}

// The language menu names each language in that language.
inline bool isOwnNameOfALanguage(const QString& text)
{
    const QString plain = QString(text).remove(QLatin1Char('&'));
    return plain == QStringLiteral("Русский") || plain == QStringLiteral("Язык / Language");
}

// The texts holding a Cyrillic letter, the languages' own names aside.
inline QStringList cyrillicTexts(QWidget* window)
{
    QStringList found;
    for (const QString& text : shownTexts(window)) {
        if (hasCyrillic(text) && !isOwnNameOfALanguage(text))
            found << text;
    }
    found.removeDuplicates();
    return found;
}

} // namespace velmora::test
