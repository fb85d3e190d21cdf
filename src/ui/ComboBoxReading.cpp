/*
 * Replaces Qt's accessibility reading of non-editable QComboBox widgets, so a reader hears the
 * box's accessible name, or else the shown item, as its name and the shown item as its value. The
 * interface also offers the popup list as its one child. Its expanded state follows the list's
 * visibility, and its show-menu and press actions open the popup. A read-only text interface over
 * the shown text serves readers that take the value from there. readComboBoxesByName installs the
 * factory once, and editable boxes are left to Qt.
 */
#include "ui/ComboBoxReading.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QComboBox>

namespace velmora {
namespace {

class ComboBoxAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit ComboBoxAccessible(QComboBox* combo)
        : QAccessibleWidget(combo, QAccessible::ComboBox)
    {
        // Reports the receivers of activated(int) as controlled by this box.
        addControllingSignal(QStringLiteral("activated(int)"));
    }

    QComboBox* combo() const { return static_cast<QComboBox*>(widget()); }

    // What the box shows; an item of only a picture says its accessible text.
    QString shown() const
    {
        const QString text = combo()->currentText();
        // A box with no current item answers empty text; only an item showing no text falls back
        // to its AccessibleTextRole data.
        if (!text.isEmpty() || combo()->currentIndex() < 0)
            return text;
        return combo()->itemData(combo()->currentIndex(), Qt::AccessibleTextRole).toString();
    }

    QString text(QAccessible::Text t) const override
    {
        switch (t) {
        case QAccessible::Name: {
            const QString name = combo()->accessibleName();
            // An explicit accessible name wins; otherwise the shown item serves as the name too,
            // so an unnamed box is not read as nameless.
            return name.isEmpty() ? shown() : name;
        }
        case QAccessible::Value:
            return shown();
        default:
            return QAccessibleWidget::text(t);
        }
    }

    // The list that drops down, as Qt's own combo box gives it.
    int childCount() const override { return 1; }
    QAccessibleInterface* child(int index) const override
    {
        // The popup view's own interface comes from Qt; this box does not build it.
        return index == 0 ? QAccessible::queryAccessibleInterface(combo()->view()) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        return child && child->object() == combo()->view() ? 0 : -1;
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.expandable = true;
        // Expanded while the popup list is visible, with collapsed kept as its opposite.
        state.expanded = combo()->view()->isVisible();
        state.collapsed = !state.expanded;
        return state;
    }

    QStringList actionNames() const override
    {
        // Both popup actions come first, ahead of the widget's own.
        return QStringList{showMenuAction(), pressAction()} + QAccessibleWidget::actionNames();
    }
    void doAction(const QString& action) override
    {
        if (action == showMenuAction() || action == pressAction())
            combo()->showPopup();
        else
            QAccessibleWidget::doAction(action);
    }

    void* interface_cast(QAccessible::InterfaceType t) override
    {
        // Without this, a reader asking for the text interface would never reach the text methods
        // below.
        if (t == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(t);
    }

    // --- the shown text, read only: a reader takes the value from here
    void selection(int, int* start, int* end) const override { *start = *end = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    // A substring of the shown text: for "Красный", text(0, 3) gives "Кра".
    QString text(int start, int end) const override { return shown().mid(start, end - start); }
    int characterCount() const override { return static_cast<int>(shown().size()); }
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    // One run over the whole text, with no attributes.
    QString attributes(int, int* start, int* end) const override
    {
        *start = 0;
        *end = characterCount();
        return {};
    }
};

QAccessibleInterface* comboBoxFactory(const QString& className, QObject* object)
{
    // Only objects asked for under the class name QComboBox are handled; returning null leaves the
    // rest to Qt.
    if (className != QLatin1String("QComboBox") || !object || !object->isWidgetType())
        return nullptr;
    auto* combo = qobject_cast<QComboBox*>(object);
    // A box one types into keeps Qt's reading, which gives its line edit.
    if (!combo || combo->isEditable())
        return nullptr;
    return new ComboBoxAccessible(combo);
}

} // namespace

void readComboBoxesByName()
{
    // The flag keeps repeated calls from installing the factory more than once.
    static bool installed = false;
    if (installed)
        return;
    installed = true;
    QAccessible::installFactory(comboBoxFactory);
}

} // namespace velmora
