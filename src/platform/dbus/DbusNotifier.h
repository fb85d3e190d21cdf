#pragma once
// Notifications through org.freedesktop.Notifications on the session bus.
#include "platform/Notifier.h"

#include <QImage>
#include <QObject>
#include <QString>

namespace velmora {

class DbusNotifier : public Notifier {
public:
    // `appName` and `iconName` name the program to the service; `icon` is
    // sent as the picture, so no installed icon theme is needed.
    DbusNotifier(QString appName, QString iconName, QImage icon);
    ~DbusNotifier() override;

    // Sends the call and returns; `done` gets false without a session bus
    // (at once), or later without a service, on an error or when the
    // service has not answered within a few seconds.
    void notify(const QString& summary, const QString& body, Done done) override;

private:
    QString appName_;
    QString iconName_;
    QImage icon_;
    // Owns the calls waiting for an answer; they are dropped with it.
    QObject pending_;
};

} // namespace velmora
