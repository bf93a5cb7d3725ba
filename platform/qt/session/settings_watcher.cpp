#include "qt/session/settings_watcher.h"

#include "rtl/regional_settings.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusVariant>

#include <string>
#include <vector>

namespace {

const QString service = QStringLiteral("org.freedesktop.locale1");
const QString path = QStringLiteral("/org/freedesktop/locale1");
const QString interface = QStringLiteral("org.freedesktop.locale1");
const QString properties = QStringLiteral("org.freedesktop.DBus.Properties");
const QString localeProperty = QStringLiteral("Locale");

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

SettingsWatcher::SettingsWatcher(QObject *parent)
    : QObject(parent), atStart_(rtl::processLocaleVariables()) {}

void SettingsWatcher::start() {
    QDBusConnection bus = QDBusConnection::systemBus();
    if (!bus.isConnected() ||
        !bus.connect(service, path, properties, QStringLiteral("PropertiesChanged"), this,
                     SLOT(onPropertiesChanged(QString, QVariantMap, QStringList)))) {
        ready_ = true;
        emit readyChanged();
        return;
    }
    askSystemLocale(true);
}

void SettingsWatcher::askSystemLocale(bool isStartingLocale) {
    QDBusMessage get = QDBusMessage::createMethodCall(service, path, properties, QStringLiteral("Get"));
    get << interface << localeProperty;
    auto *watcher = new QDBusPendingCallWatcher(QDBusConnection::systemBus().asyncCall(get), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this,
            [this, isStartingLocale](QDBusPendingCallWatcher *call) {
                call->deleteLater();
                const QDBusPendingReply<QDBusVariant> reply = *call;
                std::optional<QStringList> locale;
                if (!reply.isError()) locale = asStringList(reply.value().variant());
                if (isStartingLocale) {
                    // An answer that cannot be read leaves the starting
                    // locale unknown.
                    if (locale) systemAtStart_ = rtl::parseLocaleAssignments(toStdStrings(*locale));
                    ready_ = true;
                    emit readyChanged();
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
