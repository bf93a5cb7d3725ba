#include "qt/session/settings_watcher.h"

#include "qt/session/session_bus_probe.h"
#include "rtl/regional_settings.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusVariant>
#include <QTimer>

#include <chrono>
#include <cstdlib>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace qt {

namespace {

const QString service = QStringLiteral("org.freedesktop.locale1");
const QString path = QStringLiteral("/org/freedesktop/locale1");
const QString interface = QStringLiteral("org.freedesktop.locale1");
const QString properties = QStringLiteral("org.freedesktop.DBus.Properties");
const QString localeProperty = QStringLiteral("Locale");

// What libdbus connects to as the system bus.
std::string systemBusAddress() {
    const char *address = std::getenv("DBUS_SYSTEM_BUS_ADDRESS");
    return address && *address ? address : "unix:path=/var/run/dbus/system_bus_socket";
}

// A bus that has not answered the first line of the handshake in this time
// is taken for silent, as the session bus is; it is looked at again after
// the pause.
constexpr std::chrono::milliseconds busAnswerLimit{1000};
constexpr std::chrono::milliseconds lookAgainAfter{1000};

// The Locale property is a list of strings; a value of any other type is
// nothing the service should send and says nothing about the locale.
std::optional<QStringList> asStringList(const QVariant &value) {
    // Inside a changed-properties map the list may still be marshalled.
    if (value.canConvert<QDBusArgument>()) {
        const QDBusArgument argument = value.value<QDBusArgument>();
        if (argument.currentSignature() != QLatin1String("as")) return std::nullopt;
        QStringList list;
        argument >> list;
        return list;
    }
    if (value.metaType() != QMetaType::fromType<QStringList>()) return std::nullopt;
    return value.toStringList();
}

std::vector<std::string> toStdStrings(const QStringList &list) {
    std::vector<std::string> strings;
    strings.reserve(list.size());
    for (const QString &s : list)
        strings.push_back(s.toStdString());
    return strings;
}

} // namespace

// Where a thread that reaches the bus leaves its result: the watcher may
// have gone by the time it is done, and then nobody takes it.
struct SettingsWatcher::Mailbox {
    std::mutex guard;
    SettingsWatcher *watcher = nullptr;
};

SettingsWatcher::SettingsWatcher(QObject *parent)
    : QObject(parent), atStart_(rtl::processLocaleVariables()), mailbox_(std::make_shared<Mailbox>()) {
    mailbox_->watcher = this;
}

SettingsWatcher::~SettingsWatcher() {
    std::lock_guard lock(mailbox_->guard);
    mailbox_->watcher = nullptr;
}

void SettingsWatcher::start() {
    reachInBackground();
}

// Looks at whether the bus answers and connects to it on a thread of its
// own: libdbus connects with a wait of its own of 25 seconds, on the thread
// Qt's buses share, and a look that finds it silent takes up to a second.
// Each connection gets a name of its own, so that one the bus has dropped
// is never handed out again.
void SettingsWatcher::reachInBackground() {
    const QString name = QStringLiteral("cashreg_system_bus_%1").arg(++attempts_);
    std::thread([mailbox = mailbox_, name, address = systemBusAddress()] {
        Reached how = Reached::absent;
        switch (sessionbus::probe(address, busAnswerLimit)) {
        case sessionbus::Answer::answers:
            how = QDBusConnection::connectToBus(QDBusConnection::SystemBus, name).isConnected()
                      ? Reached::connected
                      : Reached::absent;
            break;
        case sessionbus::Answer::silent:
            how = Reached::silent;
            break;
        case sessionbus::Answer::absent:
            break;
        }
        std::lock_guard lock(mailbox->guard);
        if (mailbox->watcher)
            QMetaObject::invokeMethod(
                mailbox->watcher, [watcher = mailbox->watcher, how, name] { watcher->reached(how, name); },
                Qt::QueuedConnection);
        else if (how == Reached::connected)
            QDBusConnection::disconnectFromBus(name);
    }).detach();
}

void SettingsWatcher::reached(Reached how, const QString &connectionName) {
    QDBusConnection bus(connectionName);
    const bool watching = how == Reached::connected &&
                          bus.connect(service, path, properties, QStringLiteral("PropertiesChanged"), this,
                                      SLOT(onPropertiesChanged(QString, QVariantMap, QStringList))) &&
                          // The connection's own word that the bus has gone.
                          bus.connect(QString(), QStringLiteral("/org/freedesktop/DBus/Local"),
                                      QStringLiteral("org.freedesktop.DBus.Local"),
                                      QStringLiteral("Disconnected"), this, SLOT(onBusLost()));
    if (!watching) {
        if (how == Reached::connected) QDBusConnection::disconnectFromBus(connectionName);
        // Without a system bus at start there is nothing to watch; one that
        // is silent, or that went away while watched, is looked at again.
        if (how == Reached::silent || startingLocaleAsked_) lookAgainSoon();
        becomeReady();
        return;
    }
    connectionName_ = connectionName;
    // The first bus reached gives the system's locale at start; after a
    // restart the locale is asked for as after an announcement.
    askSystemLocale(!startingLocaleAsked_);
    startingLocaleAsked_ = true;
}

void SettingsWatcher::lookAgainSoon() {
    QTimer::singleShot(lookAgainAfter, this, &SettingsWatcher::reachInBackground);
}

// The bus went away (it was stopped or restarted): its connection is let go
// and the bus looked for again.
void SettingsWatcher::onBusLost() {
    if (connectionName_.isEmpty()) return;
    QDBusConnection::disconnectFromBus(connectionName_);
    connectionName_.clear();
    lookAgainSoon();
}

void SettingsWatcher::becomeReady() {
    if (ready_) return;
    ready_ = true;
    emit readyChanged();
}

void SettingsWatcher::askSystemLocale(bool isStartingLocale) {
    QDBusMessage get = QDBusMessage::createMethodCall(service, path, properties, QStringLiteral("Get"));
    get << interface << localeProperty;
    auto *watcher = new QDBusPendingCallWatcher(QDBusConnection(connectionName_).asyncCall(get), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this,
            [this, isStartingLocale](QDBusPendingCallWatcher *call) {
                call->deleteLater();
                const QDBusPendingReply<QDBusVariant> reply = *call;
                std::optional<QStringList> locale;
                if (!reply.isError()) locale = asStringList(reply.value().variant());
                ++watchesSetUp_;
                emit watchSetUp();
                if (isStartingLocale) {
                    // An answer that cannot be read leaves the starting
                    // locale unknown.
                    if (locale) systemAtStart_ = rtl::parseLocaleAssignments(toStdStrings(*locale));
                    becomeReady();
                } else if (locale) {
                    apply(*locale);
                } else {
                    emit announcementIgnored();
                }
            });
}

void SettingsWatcher::onPropertiesChanged(const QString &interfaceName, const QVariantMap &changed,
                                          const QStringList &invalidated) {
    if (interfaceName != interface) return;
    if (changed.contains(localeProperty)) {
        if (const auto locale = asStringList(changed.value(localeProperty)))
            apply(*locale);
        else
            emit announcementIgnored();
    } else if (invalidated.contains(localeProperty)) {
        askSystemLocale(false);
    }
}

void SettingsWatcher::apply(const QStringList &systemLocale) {
    // What cannot be the system's locale keeps the settings in force, rather
    // than reading as a locale with nothing set.
    const auto now = rtl::parseLocaleAssignments(toStdStrings(systemLocale));
    if (!now) {
        emit announcementIgnored();
        return;
    }
    const rtl::CategoryLocales locales =
        rtl::categoryLocales(rtl::followSystemLocale(atStart_, systemAtStart_, *now));
    rtl::setCurrentRegionalSettings(
        rtl::readRegionalSettings(locales.monetary.c_str(), locales.numeric.c_str()));
    emit settingsReloaded();
}

} // namespace qt
