// The program itself: it ignores its command line and ends with exit code 0
// when told to by a signal, after the same clean-up as closing the window;
// SIGPIPE never ends it.
#include <QFile>
#include <QProcess>
#include <QTest>

#include <csignal>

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

// A signal has been delivered once it is no longer pending.
bool signalPending(qint64 pid, int sig) {
    return statusBit(pid, "SigPnd:", sig) || statusBit(pid, "ShdPnd:", sig);
}

void startOffscreen(QProcess &program, const QStringList &arguments = {}) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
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
        QTRY_VERIFY_WITH_TIMEOUT(
            catchesSignal(program.processId(), sig) || program.state() == QProcess::NotRunning, 20000);
        QCOMPARE(program.state(), QProcess::Running);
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
