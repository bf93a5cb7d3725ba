// Re-reads the regional settings when the system announces that its locale
// has changed: the locale service (org.freedesktop.locale1) on the system bus
// signals a change of its Locale property whenever the desktop's region
// settings, localectl or an installer set a new system locale.
//
// The labels are not touched: the new settings show from the next refresh
// or Serve and apply to the next amount conversion.
//
// The system bus is reached off the main thread, after a bounded look at
// whether it answers at all: a bus that accepts connections and never
// answers would otherwise hold Qt's bus thread, and the window with it,
// for as long as it is silent. A silent bus is looked at again every
// second, and so is a bus that went away (restarted): once it answers, the
// watch is set up again and the system's locale asked for anew.
#pragma once

#include "rtl/locale_variables.h"

#include <QObject>
#include <QStringList>
#include <QVariantMap>

#include <memory>
#include <optional>

namespace qt {

class SettingsWatcher : public QObject {
    Q_OBJECT
public:
    explicit SettingsWatcher(QObject *parent);
    ~SettingsWatcher() override;

    // Subscribes to the announcement and asks for the system's locale as it
    // is now, once the system bus answers. Without a system bus nothing is
    // watched.
    void start();

    // The subscription is in place and the system's starting locale has been
    // answered, or found unavailable; or the system bus was found absent or
    // silent (it is looked at again while it is silent).
    bool ready() const { return ready_; }

    // How many times the watch has been set up and answered: once at start,
    // once more each time a bus that was silent or had gone answers.
    int watchesSetUp() const { return watchesSetUp_; }

signals:
    void readyChanged();
    void watchSetUp();
    // The regional settings have been read again after an announcement.
    void settingsReloaded();
    // An announcement, or the answer to the question it raised, was not a
    // locale (a value of the wrong type, an entry that is no assignment);
    // the settings in force stay.
    void announcementIgnored();

private slots:
    void onPropertiesChanged(const QString &interfaceName, const QVariantMap &changed,
                             const QStringList &invalidated);
    void onBusLost();

private:
    struct Mailbox;
    enum class Reached { connected, absent, silent };

    void reachInBackground();
    void reached(Reached how, const QString &connectionName);
    void lookAgainSoon();
    void askSystemLocale(bool isStartingLocale);
    void apply(const QStringList &systemLocale);
    void becomeReady();

    rtl::LocaleVariables atStart_;
    std::optional<rtl::LocaleVariables> systemAtStart_;
    bool ready_ = false;
    // The connection the watch is on, if any.
    QString connectionName_;
    std::shared_ptr<Mailbox> mailbox_;
    int attempts_ = 0;
    int watchesSetUp_ = 0;
    bool startingLocaleAsked_ = false;
};

} // namespace qt
