#pragma once
// Notifications through org.freedesktop.Notifications on the session bus.
#include "platform/Notifier.h"

#include <QImage>
#include <QString>

namespace velmora {

class DbusNotifier : public Notifier {
public:
    // `appName` and `iconName` name the program to the service; `icon` is
    // sent as the picture, so no installed icon theme is needed.
    DbusNotifier(QString appName, QString iconName, QImage icon);

    // Blocks for at most a few seconds; false without a session bus, without
    // a notification service or on any error.
    bool notify(const QString& summary, const QString& body) override;

private:
    QString appName_;
    QString iconName_;
    QImage icon_;
};

} // namespace velmora
