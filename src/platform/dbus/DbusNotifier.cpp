/*
 * Sends desktop notifications as an asynchronous Notify call to the freedesktop notification
 * service on the session bus. notify() first checks that a session bus is expected and connected,
 * and reports false at once otherwise. It then builds the hints: the icon as raw RGBA image-data
 * and the desktop-entry name. The call is sent with a timeout. Its reply is handled by a watcher
 * owned by pending_, so destroying the notifier drops outstanding calls and their callbacks.
 */
#include "platform/dbus/DbusNotifier.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusPendingCall>
#include <QDBusPendingCallWatcher>
#include <QFileInfo>
#include <QVariantMap>

namespace {

// The "image-data" hint: width, height, row stride, alpha, bits per
// sample, channels, pixels (RGBA bytes).
struct NotificationImage {
    int width = 0;
    int height = 0;
    int rowStride = 0;
    bool hasAlpha = true;
    int bitsPerSample = 8;
    int channels = 4;
    QByteArray pixels;
};

// Fields go out in the hint's fixed order. The C++ types give the signature (iiibiiay), so
// reordering or retyping a field breaks the hint.
QDBusArgument& operator<<(QDBusArgument& argument, const NotificationImage& image)
{
    argument.beginStructure();
    argument << image.width << image.height << image.rowStride << image.hasAlpha << image.bitsPerSample
             << image.channels << image.pixels;
    argument.endStructure();
    return argument;
}

// qDBusRegisterMetaType needs both directions, although only sending is done here.
const QDBusArgument& operator>>(const QDBusArgument& argument, NotificationImage& image)
{
    argument.beginStructure();
    argument >> image.width >> image.height >> image.rowStride >> image.hasAlpha >> image.bitsPerSample
        >> image.channels >> image.pixels;
    argument.endStructure();
    return argument;
}

} // namespace

Q_DECLARE_METATYPE(NotificationImage)

namespace velmora {

namespace {

constexpr int kCallTimeoutMs = 3000;

NotificationImage imageHint(const QImage& icon)
{
    // RGBA8888 stores bytes as R, G, B, A on every platform, matching channels 4 and alpha true.
    // rowStride comes from bytesPerLine, so any row padding is described. Example: a 33-pixel-wide
    // image gives 132 bytes a row.
    const QImage rgba = icon.convertToFormat(QImage::Format_RGBA8888);
    NotificationImage image;
    image.width = rgba.width();
    image.height = rgba.height();
    image.rowStride = static_cast<int>(rgba.bytesPerLine());
    image.pixels = QByteArray(reinterpret_cast<const char*>(rgba.constBits()), rgba.sizeInBytes());
    return image;
}

// Without an address and without the usual per-user socket, connecting
// would make the bus library start a bus of its own (autolaunch).
bool sessionBusExpected()
{
    if (!qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS"))
        return true;
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    // The usual per-user socket is the file "bus" in the runtime directory.
    return !runtime.isEmpty() && QFileInfo::exists(runtime + QStringLiteral("/bus"));
}

} // namespace

DbusNotifier::DbusNotifier(QString appName, QString iconName, QImage icon)
    : appName_(std::move(appName))
    , iconName_(std::move(iconName))
    , icon_(std::move(icon))
{
}

DbusNotifier::~DbusNotifier() = default;

void DbusNotifier::notify(const QString& summary, const QString& body, Done done)
{
    if (!sessionBusExpected()) {
        done(false);
        return;
    }
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) {
        done(false);
        return;
    }
    // The type must be registered before it is wrapped in a QVariant for marshalling. Repeating
    // the registration on later calls is harmless.
    qDBusRegisterMetaType<NotificationImage>();

    QVariantMap hints;
    if (!icon_.isNull())
        hints.insert(QStringLiteral("image-data"), QVariant::fromValue(imageHint(icon_)));
    hints.insert(QStringLiteral("desktop-entry"), iconName_);

    QDBusMessage call = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.Notifications"), QStringLiteral("/org/freedesktop/Notifications"),
        QStringLiteral("org.freedesktop.Notifications"), QStringLiteral("Notify"));
    // The arguments are: app name, replaces-id 0 (a new notification), icon name, summary, body,
    // no actions, hints, and an expiry of -1 so the server chooses.
    call << appName_ << 0u << iconName_ << summary << body << QStringList() << hints << -1;
    // The answer comes to the event loop: a slow or stopped service never
    // holds the window or the end of the program.
    auto* watcher = new QDBusPendingCallWatcher(bus.asyncCall(call, kCallTimeoutMs), &pending_);
    // The watcher is the connection's context. If pending_ deletes it first, the connection goes
    // with it and `done` never runs.
    QObject::connect(watcher, &QDBusPendingCallWatcher::finished, watcher,
                     [watcher, done = std::move(done)] {
                         watcher->deleteLater();
                         // isError covers an error reply and also a call unanswered within
                         // kCallTimeoutMs.
                         done(!watcher->isError());
                     });
}

} // namespace velmora
