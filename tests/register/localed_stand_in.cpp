// Plays the system's locale service on a private bus: answers for the Locale
// property and, on SetLocale, changes it and announces the change with
// PropertiesChanged, as systemd-localed does. Prints "ready" once its name is
// taken. Usage: localed_stand_in [NAME=value ...]
#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QObject>
#include <QStringList>
#include <QVariantMap>

#include <cstdio>

class Locale1 : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.locale1")
    Q_PROPERTY(QStringList Locale READ locale)

public:
    explicit Locale1(QStringList locale) : locale_(std::move(locale)) {}
    QStringList locale() const { return locale_; }

public slots:
    Q_SCRIPTABLE void SetLocale(const QStringList &locale, bool) {
        locale_ = locale;
        QDBusMessage signal = QDBusMessage::createSignal(QStringLiteral("/org/freedesktop/locale1"),
                                                         QStringLiteral("org.freedesktop.DBus.Properties"),
                                                         QStringLiteral("PropertiesChanged"));
        signal << QStringLiteral("org.freedesktop.locale1")
               << QVariantMap{{QStringLiteral("Locale"), locale_}} << QStringList();
        QDBusConnection::systemBus().send(signal);
    }

private:
    QStringList locale_;
};

int main(int argc, char **argv) {
    QCoreApplication app(argc, argv);
    QStringList locale = app.arguments();
    locale.removeFirst();
    Locale1 service(locale);
    QDBusConnection bus = QDBusConnection::systemBus();
    if (!bus.registerObject(QStringLiteral("/org/freedesktop/locale1"), &service,
                            QDBusConnection::ExportScriptableSlots | QDBusConnection::ExportAllProperties) ||
        !bus.registerService(QStringLiteral("org.freedesktop.locale1"))) {
        std::fprintf(stderr, "localed_stand_in: %s\n", qPrintable(bus.lastError().message()));
        return 1;
    }
    std::printf("ready\n");
    std::fflush(stdout);
    return app.exec();
}

#include "localed_stand_in.moc"
