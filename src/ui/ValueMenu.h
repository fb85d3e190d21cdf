#pragma once
// A menu of values (exit delays, table lengths): one table builds its items
// and decides which one carries the check mark.
#include <QString>

#include <functional>
#include <utility>
#include <vector>

class QAction;
class QActionGroup;
class QMenu;
class QObject;

namespace velmora {

struct ValueMenuItem {
    const char* caption;
    int value;
    bool separatorBefore = false;
    bool radio = true; // false: a plain check mark outside the radio group
};

inline const ValueMenuItem kExitDelayItems[] = {
    {"3 сек", 3},  {"4 сек", 4},  {"5 сек", 5},  {"6 сек", 6},
    {"8 сек", 8, true}, {"10 сек", 10}, {"12 сек", 12},
    {"15 сек", 15, true}, {"20 сек", 20}, {"30 сек", 30, false, false},
};

inline const ValueMenuItem kTableLengthItems[] = {
    {"Неделю", 7}, {"Две недели", 14}, {"30 дней", 30}, {"90 дней", 90}, {"180 дней", 180}, {"240 дней", 240},
};

class ValueMenu {
public:
    // Adds the items to `menu`; choosing one calls `chosen` with its value.
    template <std::size_t N>
    void build(QMenu* menu, const ValueMenuItem (&items)[N], QObject* owner, std::function<void(int)> chosen)
    {
        build(menu, items, N, owner, std::move(chosen));
    }

    // Checks the item of `value` only; no item for a value the table lacks.
    void check(int value) const;

    // The item of `value`, null when the table has none.
    QAction* action(int value) const;

private:
    void build(QMenu* menu, const ValueMenuItem* items, std::size_t count, QObject* owner,
               std::function<void(int)> chosen);

    std::vector<std::pair<QAction*, int>> actions_;
};

} // namespace velmora
