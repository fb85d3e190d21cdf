#pragma once
// A menu of values (exit delays, table lengths): one table builds its items
// and decides which one carries the check mark.
#include <QCoreApplication>
#include <QString>

#include <functional>
#include <utility>
#include <vector>

class QAction;
class QActionGroup;
class QMenu;
class QObject;

namespace velmora {

// Captions are translated where the menu is built; one with %n is counted
// by its value.
struct ValueMenuItem {
    const char* caption;
    int value;
    bool separatorBefore = false;
    bool radio = true; // false: a plain check mark outside the radio group
};

inline const ValueMenuItem kExitDelayItems[] = {
    {QT_TRANSLATE_N_NOOP("velmora::ValueMenu", "%n сек"), 3},
    {QT_TRANSLATE_N_NOOP("velmora::ValueMenu", "%n сек"), 4},
    {QT_TRANSLATE_N_NOOP("velmora::ValueMenu", "%n сек"), 5},
    {QT_TRANSLATE_N_NOOP("velmora::ValueMenu", "%n сек"), 6},
    {QT_TRANSLATE_N_NOOP("velmora::ValueMenu", "%n сек"), 8, true},
    {QT_TRANSLATE_N_NOOP("velmora::ValueMenu", "%n сек"), 10},
    {QT_TRANSLATE_N_NOOP("velmora::ValueMenu", "%n сек"), 12},
    {QT_TRANSLATE_N_NOOP("velmora::ValueMenu", "%n сек"), 15, true},
    {QT_TRANSLATE_N_NOOP("velmora::ValueMenu", "%n сек"), 20},
    {QT_TRANSLATE_N_NOOP("velmora::ValueMenu", "%n сек"), 30, false, false},
};

inline const ValueMenuItem kTableLengthItems[] = {
    {QT_TRANSLATE_NOOP("velmora::ValueMenu", "Неделю"), 7},
    {QT_TRANSLATE_NOOP("velmora::ValueMenu", "Две недели"), 14},
    {QT_TRANSLATE_N_NOOP("velmora::ValueMenu", "%n дней"), 30},
    {QT_TRANSLATE_N_NOOP("velmora::ValueMenu", "%n дней"), 90},
    {QT_TRANSLATE_N_NOOP("velmora::ValueMenu", "%n дней"), 180},
    {QT_TRANSLATE_N_NOOP("velmora::ValueMenu", "%n дней"), 240},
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
