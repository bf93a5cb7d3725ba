// Plays the system's locale service on a private bus: answers for the Locale
// property and, on SetLocale, changes it and announces the change with
// PropertiesChanged, as systemd-localed does. Prints "ready" once its name is
// taken. Usage: localed_stand_in [NAME=value ...]
//
// A test can also make it misbehave, through the interface
// "test.LocaleStandIn" on the same object:
//   Announce(v value)          announces Locale as changed to any value,
//                              of any type;
//   Invalidate(v answer, b bare)
//                              announces Locale as invalidated and answers
//                              the next Get of it with answer, inside a
//                              variant or, when bare, as the reply itself.
#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QDBusVirtualObject>
#include <QStringList>
#include <QVariantMap>

#include <cstdio>
#include <optional>

namespace {

const QString path = QStringLiteral("/org/freedesktop/locale1");
const QString locale1 = QStringLiteral("org.freedesktop.locale1");
const QString properties = QStringLiteral("org.freedesktop.DBus.Properties");
const QString control = QStringLiteral("test.LocaleStandIn");

struct Answer {
    QVariant value;
    bool bare = false;
};

class Locale1 : public QDBusVirtualObject {
public:
    explicit Locale1(QStringList locale) : locale_(std::move(locale)) {}

    QString introspect(const QString &) const override {
        return QStringLiteral("<interface name=\"org.freedesktop.locale1\">"
                              "<property name=\"Locale\" type=\"as\" access=\"read\"/>"
                              "<method name=\"SetLocale\"><arg type=\"as\" direction=\"in\"/>"
                              "<arg type=\"b\" direction=\"in\"/></method></interface>");
    }

    bool handleMessage(const QDBusMessage &message, const QDBusConnection &connection) override {
        const QString member = message.member();
        const QList<QVariant> args = message.arguments();
        if (message.interface() == properties && member == QLatin1String("Get") && args.size() == 2 &&
            args[1].toString() == QLatin1String("Locale")) {
            connection.send(answerGet(message));
        } else if (message.interface() == properties && member == QLatin1String("GetAll")) {
            connection.send(message.createReply(QVariant::fromValue(QVariantMap{{"Locale", locale_}})));
        } else if (message.interface() == locale1 && member == QLatin1String("SetLocale") &&
                   !args.isEmpty()) {
            locale_ = args[0].toStringList();
            announceChanged(connection, locale_);
            connection.send(message.createReply());
        } else if (message.interface() == control && member == QLatin1String("Announce") &&
                   args.size() == 1) {
            announceChanged(connection, args[0].value<QDBusVariant>().variant());
            connection.send(message.createReply());
        } else if (message.interface() == control && member == QLatin1String("Invalidate") &&
                   args.size() == 2) {
            nextAnswer_ = Answer{args[0].value<QDBusVariant>().variant(), args[1].toBool()};
            announce(connection, {}, {QStringLiteral("Locale")});
            connection.send(message.createReply());
        } else {
            return false;
        }
        return true;
    }

private:
    QDBusMessage answerGet(const QDBusMessage &get) {
        if (!nextAnswer_) return get.createReply(QVariant::fromValue(QDBusVariant(locale_)));
        const Answer answer = *nextAnswer_;
        nextAnswer_.reset();
        return answer.bare ? get.createReply(answer.value)
                           : get.createReply(QVariant::fromValue(QDBusVariant(answer.value)));
    }

    static void announceChanged(const QDBusConnection &connection, const QVariant &value) {
        announce(connection, {{QStringLiteral("Locale"), value}}, {});
    }

    static void announce(const QDBusConnection &connection, const QVariantMap &changed,
                         const QStringList &invalidated) {
        QDBusMessage signal =
            QDBusMessage::createSignal(path, properties, QStringLiteral("PropertiesChanged"));
        signal << locale1 << changed << invalidated;
        connection.send(signal);
    }

    QStringList locale_;
    std::optional<Answer> nextAnswer_;
};

} // namespace

int main(int argc, char **argv) {
    QCoreApplication app(argc, argv);
    QStringList locale = app.arguments();
    locale.removeFirst();
    Locale1 service(locale);
    QDBusConnection bus = QDBusConnection::systemBus();
    if (!bus.registerVirtualObject(path, &service) || !bus.registerService(locale1)) {
        std::fprintf(stderr, "localed_stand_in: %s\n", qPrintable(bus.lastError().message()));
        return 1;
    }
    std::printf("ready\n");
    std::fflush(stdout);
    return app.exec();
}
