// The program itself: it ignores its command line, and a signal that lands
// while its message loop runs ends it with exit code 0 after the same
// clean-up as closing the window (a fault in that clean-up, a crash or
// another code, shows here: before the loop a signal ends the process at
// once, without it); SIGPIPE never ends it. Signals while the launcher loads
// the library, and while a box is open, are sent in
// tests/realwindow/hostile_start_test.sh.
#include <QDeadlineTimer>
#include <QFile>
#include <QProcess>
#include <QTest>

#include <QTemporaryDir>

#include <csignal>
#include <sys/syscall.h>

namespace {

// One field of the signal masks in /proc/PID/status.
bool statusBit(qint64 pid, const char *field, int sig) {
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly)) return false;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (!line.startsWith(field)) continue;
        bool ok = false;
        const qulonglong mask = line.mid(qsizetype(qstrlen(field))).trimmed().toULongLong(&ok, 16);
        return ok && (mask >> (sig - 1)) & 1;
    }
    return false;
}

// The program is ready for signals once it has installed its handlers.
bool catchesSignal(qint64 pid, int sig) {
    return statusBit(pid, "SigCgt:", sig);
}

// The main thread sleeps in the event loop's wait for events. Nothing else
// the register does on that thread waits in poll once the session bus is out
// of reach, as the start below makes sure.
bool sleepsInPoll(qint64 pid) {
    QFile call(QStringLiteral("/proc/%1/syscall").arg(pid));
    if (!call.open(QIODevice::ReadOnly)) return false;
    bool ok = false;
    const long number = call.readAll().split(' ').value(0).trimmed().toLong(&ok);
    if (!ok) return false;
#ifdef SYS_poll
    if (number == SYS_poll) return true;
#endif
    return number == SYS_ppoll;
}

// The message loop runs: the register's own handlers are in place (only they
// take SIGALRM, the launcher's do not), and the main thread has been seen
// waiting for events three times in a row.
bool loopRuns(qint64 pid) {
    if (!catchesSignal(pid, SIGALRM)) return false;
    for (int look = 0; look < 3; ++look) {
        if (!sleepsInPoll(pid)) return false;
        QTest::qSleep(30);
    }
    return true;
}

// Waits, for at most 20 s, until the loop runs; false if the program ended
// first or the loop was never seen.
bool waitForLoop(QProcess &program) {
    const QDeadlineTimer deadline(20000);
    while (!deadline.hasExpired() && program.state() == QProcess::Running) {
        if (loopRuns(program.processId())) return true;
        QTest::qWait(20);
    }
    return false;
}

// A signal has been delivered once it is no longer pending.
bool signalPending(qint64 pid, int sig) {
    return statusBit(pid, "SigPnd:", sig) || statusBit(pid, "ShdPnd:", sig);
}

// Without a session bus in reach: start-up does not probe one.
void startOffscreen(QProcess &program, const QStringList &arguments = {}) {
    static QTemporaryDir runtime;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
    env.remove(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"));
    env.remove(QStringLiteral("AT_SPI_BUS_ADDRESS"));
    program.setProcessEnvironment(env);
    program.start(QStringLiteral(CASHREG_PROGRAM), arguments);
}

} // namespace

class ProcessTest : public QObject {
    Q_OBJECT

private slots:
    void signalsEndWithExitCodeZero_data() {
        QTest::addColumn<int>("sig");
        QTest::addColumn<QStringList>("arguments");
        QTest::newRow("SIGTERM") << int(SIGTERM) << QStringList();
        QTest::newRow("SIGINT") << int(SIGINT) << QStringList();
        QTest::newRow("SIGHUP") << int(SIGHUP) << QStringList();
        QTest::newRow("arguments never reach Qt")
            << int(SIGTERM) << QStringList{"-platform", "nosuchplatform", "--reverse", "-style=nosuch"};
    }

    void signalsEndWithExitCodeZero() {
        QFETCH(int, sig);
        QFETCH(QStringList, arguments);
        QProcess program;
        startOffscreen(program, arguments);
        QVERIFY(program.waitForStarted());
        QVERIFY2(waitForLoop(program), "the message loop was not seen running");
        ::kill(pid_t(program.processId()), sig);
        QVERIFY(program.waitForFinished(20000));
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.exitCode(), 0);
    }

    // SIGPIPE, as a write to a reader that has gone would raise it, is
    // taken and the program goes on; a later SIGTERM still ends it cleanly.
    void brokenPipeSignalIsSurvived() {
        QProcess program;
        startOffscreen(program);
        QVERIFY(program.waitForStarted());
        const qint64 pid = program.processId();
        QTRY_VERIFY_WITH_TIMEOUT(catchesSignal(pid, SIGTERM) || program.state() == QProcess::NotRunning,
                                 20000);
        QCOMPARE(program.state(), QProcess::Running);
        ::kill(pid_t(pid), SIGPIPE);
        QTRY_VERIFY_WITH_TIMEOUT(!signalPending(pid, SIGPIPE) || program.state() == QProcess::NotRunning,
                                 20000);
        program.waitForFinished(200);
        QVERIFY2(program.state() == QProcess::Running, "the program ended on SIGPIPE");
        ::kill(pid_t(pid), SIGTERM);
        QVERIFY(program.waitForFinished(20000));
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.exitCode(), 0);
    }
};

QTEST_GUILESS_MAIN(ProcessTest)
#include "process_test.moc"
