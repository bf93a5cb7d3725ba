// The system bus misbehaving under the running register, with a bus daemon
// of the test's own standing in for it and the locale service stand-in on
// it: stopped when the register starts (it accepts connections and answers
// nothing), the event loop keeps running; resumed, the register follows the
// system locale; restarted in the middle of the run, it follows it again.
#include "forms/application.h"
#include "qt/qt_platform.h"
#include "qt/session/settings_watcher.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QElapsedTimer>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <memory>

namespace {

// A bus daemon on a socket of the test's own, and the locale service on it.
class SystemBusStandIn {
public:
    explicit SystemBusStandIn(QString socket) : socket_(std::move(socket)) {}
    ~SystemBusStandIn() { stop(); }

    QString address() const { return QStringLiteral("unix:path=") + socket_; }

    bool start() {
        daemon_ = std::make_unique<QProcess>();
        daemon_->start(QStringLiteral("dbus-daemon"),
                       {QStringLiteral("--session"), QStringLiteral("--nofork"),
                        QStringLiteral("--address=") + address(), QStringLiteral("--print-address=1")});
        if (!daemon_->waitForReadyRead(10000)) return false;
        service_ = std::make_unique<QProcess>();
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("DBUS_SYSTEM_BUS_ADDRESS"), address());
        service_->setProcessEnvironment(environment);
        service_->start(QStringLiteral(CASHREG_LOCALED_STAND_IN), {QStringLiteral("LANG=en_US.UTF-8")});
        return service_->waitForReadyRead(10000) && service_->readLine().trimmed() == "ready";
    }

    void pause(bool paused) const { ::kill(pid_t(daemon_->processId()), paused ? SIGSTOP : SIGCONT); }

    void stop() {
        for (auto *process : {service_.get(), daemon_.get()}) {
            if (!process) continue;
            ::kill(pid_t(process->processId()), SIGCONT);
            process->terminate();
            process->waitForFinished(5000);
        }
        service_.reset();
        daemon_.reset();
    }

    // What a desktop's region settings do: ask the locale service to set the
    // system locale, on a connection of the asker's own.
    bool setSystemLocale(const QString &locale) {
        const QString name = QStringLiteral("asker_%1").arg(++askers_);
        QDBusConnection bus = QDBusConnection::connectToBus(address(), name);
        QDBusMessage call = QDBusMessage::createMethodCall(
            QStringLiteral("org.freedesktop.locale1"), QStringLiteral("/org/freedesktop/locale1"),
            QStringLiteral("org.freedesktop.locale1"), QStringLiteral("SetLocale"));
        call << QStringList{locale} << false;
        const bool done = bus.call(call).type() == QDBusMessage::ReplyMessage;
        QDBusConnection::disconnectFromBus(name);
        return done;
    }

private:
    QString socket_;
    std::unique_ptr<QProcess> daemon_;
    std::unique_ptr<QProcess> service_;
    int askers_ = 0;
};

SystemBusStandIn *standIn = nullptr;

qt::SettingsWatcher *watcher() {
    return qt::QtPlatform::current()->settingsWatcher();
}

// Waits until the watch has been set up once more than the given number
// of times.
bool watchedAfter(int setUps) {
    return QTest::qWaitFor([setUps] { return watcher()->watchesSetUp() > setUps; }, 15000);
}

bool followed(const QString &locale) {
    QSignalSpy reloaded(watcher(), &qt::SettingsWatcher::settingsReloaded);
    return standIn->setSystemLocale(locale) && reloaded.wait(15000);
}

} // namespace

class SystemBusTest : public QObject {
    Q_OBJECT

private slots:
    // Started while the bus is stopped: the loop goes on, and the watch is
    // ready at once, with nothing watched yet.
    void silentBusLeavesTheLoopRunning() {
        QElapsedTimer sinceStart;
        sinceStart.start();
        QTRY_VERIFY_WITH_TIMEOUT(watcher()->ready(), 5000);
        // The daemon answers again 1.2 s after the register started.
        QTest::qWait(qMax(0, 1200 - int(sinceStart.elapsed())));
        standIn->pause(false);
    }

    void followedOnceTheBusAnswers() {
        QVERIFY(watchedAfter(0));
        QVERIFY(followed(QStringLiteral("LANG=de_DE.UTF-8")));
    }

    void followedAgainAfterTheBusRestarts() {
        const int setUps = watcher()->watchesSetUp();
        standIn->stop();
        QVERIFY(standIn->start());
        QVERIFY(watchedAfter(setUps));
        QVERIFY(followed(QStringLiteral("LANG=en_GB.UTF-8")));
    }
};

int main(int argc, char **argv) {
    QTemporaryDir folder;
    SystemBusStandIn bus(folder.filePath(QStringLiteral("system_bus")));
    standIn = &bus;
    if (!bus.start()) {
        qWarning("the test's system bus did not start");
        return 1;
    }
    qputenv("DBUS_SYSTEM_BUS_ADDRESS", bus.address().toLocal8Bit());
    bus.pause(true);
    TApplication application(std::make_unique<qt::QtPlatform>(argv[0]));
    SystemBusTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "system_bus_test.moc"
