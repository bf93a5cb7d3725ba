#include "qt/accessibility_setting.h"

#include "qt/session/session_bus_probe.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QEvent>
#include <QTimer>

#include <chrono>
#include <memory>
#include <mutex>
#include <thread>

namespace qt {

namespace {

const QString statusService = QStringLiteral("org.a11y.Bus");
const QString statusPath = QStringLiteral("/org/a11y/bus");
const QString statusInterface = QStringLiteral("org.a11y.Status");
const QString propertiesInterface = QStringLiteral("org.freedesktop.DBus.Properties");
// The name Qt's bridge gives its connection to the accessibility bus.
const QString bridgeBusName = QStringLiteral("a11y");
// The register's own connection to a session bus that answered late.
const QString lateSessionBusName = QStringLiteral("cashreg_late_session_bus");

// The bridge's connection object in Qt 6.4, known by its class name and by
// the two members used here: the slot that reads the setting and acts on
// it, and the signal that turns the bridge on or off.
bool isBridgeConnection(const QObject *object) {
    const QMetaObject *meta = object->metaObject();
    return qstrcmp(meta->className(), "DBusConnection") == 0 &&
           meta->indexOfSlot("serviceRegistered()") >= 0 && meta->indexOfSignal("enabledChanged(bool)") >= 0;
}

// Qt's bridge reads no setting when the environment names the accessibility
// bus, and there is none without a session bus.
bool thereIsASettingToFollow() {
    if (!qEnvironmentVariableIsEmpty("AT_SPI_BUS_ADDRESS")) return false;
    const std::string sessionBus = sessionbus::bridgeAddress();
    return !sessionBus.empty() && sessionBus != "disabled:";
}

} // namespace

namespace {

// As Qt decides at start: either property, or the variable that keeps the
// bridge on whatever the setting says.
bool settingIsOn(const QVariantMap &properties) {
    return qEnvironmentVariableIsSet("QT_LINUX_ACCESSIBILITY_ALWAYS_ON") ||
           properties.value(QStringLiteral("IsEnabled")).toBool() ||
           properties.value(QStringLiteral("ScreenReaderEnabled")).toBool();
}

} // namespace

AccessibilitySetting::AccessibilitySetting(QObject *parent, std::chrono::milliseconds startDelay)
    : QObject(parent) {
    if (!thereIsASettingToFollow()) return;
    // Qt creates its bridge when it first needs it, around the first paint,
    // and has read the setting as it is then; it is followed once the window
    // has had time to appear.
    QCoreApplication::instance()->installEventFilter(this);
    QTimer::singleShot(startDelay, this, &AccessibilitySetting::start);
}

// Qt makes the bridge's connection object without a parent and keeps it to
// itself; the object gives itself a child (the watcher of the setting's
// service) as it is built, and the child's event passes through every filter
// on the application.
bool AccessibilitySetting::eventFilter(QObject *watched, QEvent *event) {
    if (event->type() == QEvent::ChildAdded && isBridgeConnection(watched)) {
        bridgeConnection_ = watched;
        QCoreApplication::instance()->removeEventFilter(this);
    }
    return false;
}

void AccessibilitySetting::start() {
    // The first question about accessibility creates the bridge, if nothing
    // has asked yet.
    (void)QAccessible::isActive();
    QCoreApplication::instance()->removeEventFilter(this);
    // A session bus that did not connect, or a Qt that builds its bridge
    // another way: nothing to follow.
    if (!bridgeConnection_) return;
    // The bridge was made on the stand-in of a session bus that was silent
    // at start: the setting is followed once the bus answers.
    if (const std::string silent = sessionbus::silentAtStart(); !silent.empty()) {
        reachLateBus(silent);
        return;
    }
    follow();
}

void AccessibilitySetting::follow() {
    session().connect(statusService, statusPath, propertiesInterface, QStringLiteral("PropertiesChanged"),
                      this, SLOT(statusChanged(QString, QVariantMap, QStringList)));
    // A change between the bridge's reading and the subscription.
    readSetting();
}

QDBusConnection AccessibilitySetting::session() const {
    return lateBusName_.isEmpty() ? QDBusConnection::sessionBus() : QDBusConnection(lateBusName_);
}

// Where a thread that looks at the late bus leaves its result: the setting's
// watch may have gone by then.
struct AccessibilitySetting::Mailbox {
    std::mutex guard;
    AccessibilitySetting *setting = nullptr;
};

// Looks at the silent bus every second, off the main thread, until it
// answers, and connects to it there (libdbus connects with a wait of its
// own).
void AccessibilitySetting::reachLateBus(const std::string &address) {
    if (!mailbox_) {
        mailbox_ = std::make_shared<Mailbox>();
        mailbox_->setting = this;
    }
    std::thread([mailbox = mailbox_, address] {
        bool connected = false;
        for (;;) {
            if (sessionbus::probe(address, std::chrono::milliseconds(1000)) == sessionbus::Answer::answers) {
                connected = QDBusConnection::connectToBus(QString::fromStdString(address), lateSessionBusName)
                                .isConnected();
                if (connected) break;
                QDBusConnection::disconnectFromBus(lateSessionBusName);
            }
            {
                std::lock_guard lock(mailbox->guard);
                if (!mailbox->setting) return;
            }
            std::this_thread::sleep_for(std::chrono::seconds(1));
        }
        std::lock_guard lock(mailbox->guard);
        if (mailbox->setting)
            QMetaObject::invokeMethod(
                mailbox->setting,
                [setting = mailbox->setting] {
                    setting->lateBusName_ = lateSessionBusName;
                    setting->follow();
                },
                Qt::QueuedConnection);
    }).detach();
}

AccessibilitySetting::~AccessibilitySetting() {
    if (!mailbox_) return;
    std::lock_guard lock(mailbox_->guard);
    mailbox_->setting = nullptr;
}

void AccessibilitySetting::statusChanged(const QString &interface, const QVariantMap &, const QStringList &) {
    // A change names only the property that changed; the other is asked for.
    if (interface == statusInterface) readSetting();
}

void AccessibilitySetting::readSetting() {
    QDBusMessage call = QDBusMessage::createMethodCall(statusService, statusPath, propertiesInterface,
                                                       QStringLiteral("GetAll"));
    call << statusInterface;
    // Asking must not start the desktop's accessibility service.
    call.setAutoStartService(false);
    auto *answer = new QDBusPendingCallWatcher(session().asyncCall(call), this);
    connect(answer, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher *finished) {
        const QDBusPendingReply<QVariantMap> reply = *finished;
        finished->deleteLater();
        if (!reply.isError()) apply(settingIsOn(reply.value()));
    });
}

void AccessibilitySetting::apply(bool enabled) {
    if (!bridgeConnection_ || enabled == QAccessible::isActive()) return;
    if (!lateBusName_.isEmpty()) return applyOnLateBus(enabled);
    // The bridge's connection object reads the setting again: turned on, it
    // asks for the accessibility bus and turns the bridge on once connected;
    // turned off, it turns the bridge off, which stays connected, silent.
    QMetaObject::invokeMethod(bridgeConnection_, "serviceRegistered", Qt::DirectConnection);
    // Connected from the start to the bus the X root window names, the object
    // took itself for on from the start and sees no change to pass on; the
    // bridge never heard it.
    if (enabled && !QAccessible::isActive() && QDBusConnection(bridgeBusName).isConnected())
        QMetaObject::invokeMethod(bridgeConnection_, "enabledChanged", Qt::DirectConnection,
                                  Q_ARG(bool, true));
}

// The bridge's own reading goes to the stand-in, so it is told directly:
// given the accessibility bus the late session bus names, and turned on or
// off.
void AccessibilitySetting::applyOnLateBus(bool enabled) {
    if (!enabled || QDBusConnection(bridgeBusName).isConnected()) {
        QMetaObject::invokeMethod(bridgeConnection_, "enabledChanged", Qt::DirectConnection,
                                  Q_ARG(bool, enabled));
        return;
    }
    QDBusMessage call = QDBusMessage::createMethodCall(statusService, statusPath, statusService,
                                                       QStringLiteral("GetAddress"));
    auto *answer = new QDBusPendingCallWatcher(session().asyncCall(call), this);
    connect(answer, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher *finished) {
        const QDBusPendingReply<QString> reply = *finished;
        finished->deleteLater();
        if (reply.isError() || reply.value().isEmpty() || !bridgeConnection_) return;
        QMetaObject::invokeMethod(bridgeConnection_, "connectA11yBus", Qt::DirectConnection,
                                  Q_ARG(QString, reply.value()));
        if (QDBusConnection(bridgeBusName).isConnected())
            QMetaObject::invokeMethod(bridgeConnection_, "enabledChanged", Qt::DirectConnection,
                                      Q_ARG(bool, true));
    });
}

} // namespace qt
