// Re-reads the regional settings when the system announces that its locale
// has changed: the locale service (org.freedesktop.locale1) on the system bus
// signals a change of its Locale property whenever the desktop's region
// settings, localectl or an installer set a new system locale.
//
// The labels are not touched: the new settings show from the next refresh
// or Serve and apply to the next amount conversion.
#pragma once

#include "rtl/locale_variables.h"

#include <QObject>
#include <QStringList>
#include <QVariantMap>

#include <optional>

class SettingsWatcher : public QObject {
    Q_OBJECT
public:
    explicit SettingsWatcher(QObject *parent);

    // Subscribes to the announcement and asks for the system's locale as it
    // is now. Without a system bus this fails at once and nothing is watched.
    void start();

    // The subscription is in place and the system's starting locale has been
    // answered, or found unavailable.
    bool ready() const { return ready_; }

signals:
    void readyChanged();
    // The regional settings have been read again after an announcement.
    void settingsReloaded();
    // An announcement, or the answer to the question it raised, was not a
    // locale (a value of the wrong type, an entry that is no assignment);
    // the settings in force stay.
    void announcementIgnored();

private slots:
    void onPropertiesChanged(const QString &interfaceName, const QVariantMap &changed,
                             const QStringList &invalidated);

private:
    void askSystemLocale(bool isStartingLocale);
    void apply(const QStringList &systemLocale);

    rtl::LocaleVariables atStart_;
    std::optional<rtl::LocaleVariables> systemAtStart_;
    bool ready_ = false;
};
