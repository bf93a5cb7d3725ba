// The desktop's accessibility setting followed while the program runs: the
// `org.a11y.Status` properties `IsEnabled` and `ScreenReaderEnabled` on the
// session bus, which the desktop's accessibility switch or a screen reader
// sets when it starts.
//
// Qt 6.4's AT-SPI bridge reads the setting only while it is being created
// and has no watch on its change, so a register started before the clerk
// turns the screen reader on would stay off the accessibility bus for the
// whole run. And where the X root window names the accessibility bus, the
// bridge connects to it at once but turns itself on from a signal it sends
// before anything listens, so it stays off too. The watch here hands each
// change to the bridge's own connection object: that reads the setting
// again, connects to the accessibility bus and turns the bridge on or off
// the way it does at start.
//
// When the session bus was silent at start, the bridge was made on a
// stand-in (session/stand_in_bus.h); the bus is then looked at every second,
// and once it answers the setting is read there, and the bridge handed the
// accessibility bus the session bus names and turned on or off directly.
#pragma once

#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QVariantMap>

#include <chrono>
#include <memory>
#include <string>

class QDBusConnection;

namespace qt {

class AccessibilitySetting : public QObject {
    Q_OBJECT
public:
    // Looks out for the bridge's connection object as Qt creates the bridge
    // (a filter on the application's events until then), and follows the
    // setting from `startDelay` on, creating the bridge then if Qt has not.
    // Without a session bus there is no setting and nothing is followed.
    AccessibilitySetting(QObject *parent, std::chrono::milliseconds startDelay);
    ~AccessibilitySetting() override;

    bool eventFilter(QObject *watched, QEvent *event) override;

private slots:
    void statusChanged(const QString &interface, const QVariantMap &changed, const QStringList &invalidated);

private:
    struct Mailbox;

    void start();
    void follow();
    void reachLateBus(const std::string &address);
    QDBusConnection session() const;
    void readSetting();
    void apply(bool enabled);
    void applyOnLateBus(bool enabled);

    QPointer<QObject> bridgeConnection_;
    // The register's connection to the session bus when that was silent at
    // start and answered later; empty while the setting is read on Qt's.
    QString lateBusName_;
    std::shared_ptr<Mailbox> mailbox_;
};

} // namespace qt
