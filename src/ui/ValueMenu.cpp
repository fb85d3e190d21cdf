/*
 * Fills a menu from a table of value items and remembers each action with its value, so `check`
 * and `action` can find items by value later. Each caption is translated where it is built, and
 * captions with %n are counted by their own value. Radio items join one exclusive group owned by
 * `owner`. Choosing any item calls `chosen` with its value. Mnemonics are then assigned over every
 * action remembered so far, so a second `build` keeps the letters the first one gave.
 */
#include "ui/ValueMenu.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>

#include <cstring>

namespace velmora {

namespace {

// Counted captions ("3 сек" … "30 сек") cannot carry their mnemonic in the
// text: each item takes the first letter or digit no item before it took.
void markMnemonics(const std::vector<std::pair<QAction*, int>>& actions)
{
    QString taken;
    for (const auto& [action, value] : actions) {
        QString text = action->text();
        const qsizetype marked = text.indexOf(QLatin1Char('&'));
        if (marked >= 0 && marked + 1 < text.size()) {
            // An item that already has a mnemonic keeps its letter, and no later item may take
            // that letter.
            taken += text.at(marked + 1).toLower();
            continue;
        }
        // Worked through the exit delays: 3, 4, 5, 6 and 8 take their digits and 10 takes "1".
        // Then 12 becomes "1&2 сек", 15 "15 &сек", 20 "2&0 сек" and 30 "30 с&ек". An item whose
        // letters and digits are all taken stays unmarked.
        for (qsizetype i = 0; i < text.size(); ++i) {
            const QChar ch = text.at(i);
            if (ch.isLetterOrNumber() && !taken.contains(ch.toLower())) {
                taken += ch.toLower();
                text.insert(i, QLatin1Char('&'));
                action->setText(text);
                break;
            }
        }
    }
}

} // namespace

void ValueMenu::build(QMenu* menu, const ValueMenuItem* items, std::size_t count, QObject* owner,
                      std::function<void(int)> chosen)
{
    auto* group = new QActionGroup(owner);
    for (std::size_t i = 0; i < count; ++i) {
        const ValueMenuItem& item = items[i];
        if (item.separatorBefore)
            menu->addSeparator();
        // Passing -1 as the count tells the translator that the caption is not plural.
        const bool counted = std::strstr(item.caption, "%n") != nullptr;
        QAction* action = menu->addAction(
            QCoreApplication::translate("velmora::ValueMenu", item.caption, nullptr, counted ? item.value : -1));
        action->setCheckable(true);
        // A non-radio item toggles on its own, and checking it does not uncheck the radio items.
        if (item.radio)
            group->addAction(action);
        const int value = item.value;
        // The value is copied into the lambda, and the connection ends when `owner` is destroyed.
        QObject::connect(action, &QAction::triggered, owner, [chosen, value] { chosen(value); });
        actions_.emplace_back(action, value);
    }
    markMnemonics(actions_);
}

void ValueMenu::check(int value) const
{
    // Every item is cleared first, because the group would never uncheck the non-radio item by
    // itself.
    for (const auto& [action, itemValue] : actions_)
        action->setChecked(false);
    for (const auto& [action, itemValue] : actions_) {
        if (itemValue == value)
            action->setChecked(true);
    }
}

QAction* ValueMenu::action(int value) const
{
    // A linear search that returns the first item holding that value.
    for (const auto& [action, itemValue] : actions_) {
        if (itemValue == value)
            return action;
    }
    return nullptr;
}

} // namespace velmora
