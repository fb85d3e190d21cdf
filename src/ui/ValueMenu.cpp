#include "ui/ValueMenu.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>

#include <cstring>

namespace velmora {

void ValueMenu::build(QMenu* menu, const ValueMenuItem* items, std::size_t count, QObject* owner,
                      std::function<void(int)> chosen)
{
    auto* group = new QActionGroup(owner);
    for (std::size_t i = 0; i < count; ++i) {
        const ValueMenuItem& item = items[i];
        if (item.separatorBefore)
            menu->addSeparator();
        const bool counted = std::strstr(item.caption, "%n") != nullptr;
        QAction* action = menu->addAction(
            QCoreApplication::translate("velmora::ValueMenu", item.caption, nullptr, counted ? item.value : -1));
        action->setCheckable(true);
        if (item.radio)
            group->addAction(action);
        const int value = item.value;
        QObject::connect(action, &QAction::triggered, owner, [chosen, value] { chosen(value); });
        actions_.emplace_back(action, value);
    }
}

void ValueMenu::check(int value) const
{
    for (const auto& [action, itemValue] : actions_)
        action->setChecked(false);
    for (const auto& [action, itemValue] : actions_) {
        if (itemValue == value)
            action->setChecked(true);
    }
}

QAction* ValueMenu::action(int value) const
{
    for (const auto& [action, itemValue] : actions_) {
        if (itemValue == value)
            return action;
    }
    return nullptr;
}

} // namespace velmora
