/*
 * Gives each top-level window one hidden accessible notification that a screen reader sees appear
 * whenever announce() is called. announce() looks up the window's Announcer by object name among
 * its direct children, creating it on first use. The Announcer registers an AnnouncementAccessible
 * and deletes it when the window destroys the Announcer. say() sets the text, then sends a hide
 * and a show event.
 */
#include "ui/Announcement.h"

#include <QAccessible>
#include <QPointer>
#include <QWidget>

namespace velmora {
namespace {

// The notification a window shows a reader; it has no widget of its own and
// says only its latest text.
class AnnouncementAccessible : public QAccessibleInterface {
public:
    explicit AnnouncementAccessible(QWidget* window)
        : window_(window)
    {
    }

    void setText(const QString& text) { text_ = text; }

    // QPointer becomes null when the window is destroyed, so the interface then reports itself
    // invalid.
    bool isValid() const override { return !window_.isNull(); }
    // With no QObject, the interface is reached only through the id it was registered under.
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return window_ ? window_->windowHandle() : nullptr; }
    // The window's interface is the parent, so readers place the notification inside that window.
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(window_.data()); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QString text(QAccessible::Text t) const override { return t == QAccessible::Name ? text_ : QString(); }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override
    {
        // With no widget of its own, it claims a 1×1 rectangle at the window's top-left corner.
        return window_ ? QRect(window_->mapToGlobal(QPoint(0, 0)), QSize(1, 1)) : QRect();
    }
    QAccessible::Role role() const override { return QAccessible::Notification; }
    QAccessible::State state() const override { return {}; }

private:
    QPointer<QWidget> window_;
    QString text_;
};

// One notification per window, gone with it.
class Announcer : public QObject {
public:
    explicit Announcer(QWidget* window)
        : QObject(window)
    {
        setObjectName(QStringLiteral("velmora_announcer"));
        auto* notification = new AnnouncementAccessible(window);
        // Registration passes the interface to QAccessible, which deletes it in
        // deleteAccessibleInterface() in the destructor.
        id_ = QAccessible::registerAccessibleInterface(notification);
    }
    ~Announcer() override { QAccessible::deleteAccessibleInterface(id_); }

    void say(const QString& text)
    {
        // The cast holds because id_ only ever names the interface registered in the constructor.
        auto* notification = static_cast<AnnouncementAccessible*>(QAccessible::accessibleInterface(id_));
        notification->setText(text);
        // Hidden and shown again: a reader speaks a notification as it appears.
        QAccessibleEvent hide(notification, QAccessible::ObjectHide);
        QAccessible::updateAccessibility(&hide);
        QAccessibleEvent show(notification, QAccessible::ObjectShow);
        QAccessible::updateAccessibility(&show);
    }

private:
    QAccessible::Id id_ = 0;
};

} // namespace

void announce(QWidget* widget, const QString& text)
{
    // With no assistive technology active, nothing is created or sent.
    if (!widget || !QAccessible::isActive())
        return;
    QWidget* window = widget->window();
    // dynamic_cast gives null if some other direct child carries the same object name, and a new
    // Announcer is then made.
    auto* announcer = dynamic_cast<Announcer*>(
        window->findChild<QObject*>(QStringLiteral("velmora_announcer"), Qt::FindDirectChildrenOnly));
    if (!announcer)
        announcer = new Announcer(window);
    announcer->say(text);
}

} // namespace velmora
