/*
 * Keeps the program's regional settings in step with the system locale published by the
 * org.freedesktop.locale1 service on the system bus. The constructor records the process's own
 * locale variables. start subscribes to PropertiesChanged and asks once for the starting Locale;
 * readyChanged fires when that answer comes, or at once if the bus or subscription is unavailable.
 * Later changes either carry the new Locale list or only invalidate it, which triggers a fresh
 * Get; apply then installs regional settings for the resulting monetary and numeric locales.
 */
#include "settings_watcher.h"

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

QStringList toStringList(const QVariant &value) {
    // Inside a changed-properties map the list may still be marshalled.
    if (value.canConvert<QDBusArgument>()) {
        QStringList list;
        // Demarshals the D-Bus string array into the list.
        value.value<QDBusArgument>() >> list;
        return list;
    }
    // Yields an empty list when the value is not a string list.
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
        // With no bus or no subscription nothing will ever answer, so readiness is reported now
        // and systemAtStart_ keeps its initial value.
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
                // deleteLater because the watcher is still emitting finished.
                call->deleteLater();
                const QDBusPendingReply<QDBusVariant> reply = *call;
                // The starting answer only records the system locale at start; it applies nothing
                // itself.
                if (isStartingLocale) {
                    if (!reply.isError())
                        systemAtStart_ =
                            rtl::parseLocaleAssignments(toStdStrings(toStringList(reply.value().variant())));
                    // Readiness is reported even when the Get failed.
                    ready_ = true;
                    emit readyChanged();
                } else if (!reply.isError()) {
                    apply(toStringList(reply.value().variant()));
                }
            });
}

void SettingsWatcher::onPropertiesChanged(const QString &interfaceName, const QVariantMap &changed,
                                          const QStringList &invalidated) {
    // The subscription covers every interface on the path; only locale1's changes matter.
    if (interfaceName != interface) return;
    if (changed.contains(localeProperty))
        apply(toStringList(changed.value(localeProperty)));
    else if (invalidated.contains(localeProperty))
        askSystemLocale(false);
}

void SettingsWatcher::apply(const QStringList &systemLocale) {
    const rtl::LocaleVariables now = rtl::parseLocaleAssignments(toStdStrings(systemLocale));
    const rtl::CategoryLocales locales =
        rtl::categoryLocales(rtl::followSystemLocale(atStart_, systemAtStart_, now));
    rtl::setCurrentRegionalSettings(
        rtl::readRegionalSettings(locales.monetary.c_str(), locales.numeric.c_str()));
    // Emitted only after the new settings are current.
    emit settingsReloaded();
}
