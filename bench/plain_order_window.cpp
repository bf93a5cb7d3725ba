// The yardstick window with just enough behaviour to tell whether its keys
// and clicks arrived in the order they were made: the digits and the full
// stop typed on it make an amount, Clear blanks it, Serve notes whether the
// amount was the one typed before it, and the first row's plus and minus
// buttons count up and down. It shows no box and keeps no regional
// setting: nothing of the register is in it. On its standard output, once
// told to end (SIGTERM), it says what it counted.
#include "baseline_window.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QSocketNotifier>

#include <csignal>
#include <cstdio>
#include <sys/socket.h>
#include <unistd.h>

namespace {

int endRequest[2];

struct Tally {
    QString typed;
    QString expected;
    long serves = 0;
    long servesOutOfOrder = 0;
    long count = 0;
    long clicks = 0;
};

// The first row's plus and minus, Serve and Clear, by caption and place.
QPushButton *find(QWidget &window, const char *caption) {
    QPushButton *found = nullptr;
    for (QPushButton *b : window.findChildren<QPushButton *>())
        if (b->text() == QLatin1String(caption) && (!found || b->y() < found->y())) found = b;
    return found;
}

class TypedKeys : public QObject {
public:
    explicit TypedKeys(Tally &tally) : tally_(tally) {}
    // Each key is seen once, as the window system hands it to the window.
    bool eventFilter(QObject *receiver, QEvent *event) override {
        if (event->type() != QEvent::KeyPress || !receiver->isWindowType()) return false;
        const QString text = static_cast<QKeyEvent *>(event)->text();
        if (text.size() == 1 && (text[0].isDigit() || text[0] == QLatin1Char('.'))) tally_.typed += text;
        return false;
    }

private:
    Tally &tally_;
};

} // namespace

int main(int argc, char **argv) {
    qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
    QApplication app(argc, argv);
    // The amount every Serve should see: what is typed between Clear and Serve.
    Tally tally;
    tally.expected = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("12.50");
    BaselineWindow window;
    TypedKeys keys(tally);
    app.installEventFilter(&keys);
    QObject::connect(find(window, "+"), &QPushButton::clicked, [&] { ++tally.count, ++tally.clicks; });
    QObject::connect(find(window, "-"), &QPushButton::clicked, [&] {
        tally.count = std::max(0L, tally.count - 1);
        ++tally.clicks;
    });
    QObject::connect(find(window, "Clear"), &QPushButton::clicked, [&] {
        tally.typed.clear();
        ++tally.clicks;
    });
    QObject::connect(find(window, "Serve"), &QPushButton::clicked, [&] {
        ++tally.serves;
        if (tally.typed != tally.expected) ++tally.servesOutOfOrder;
        ++tally.clicks;
    });
    socketpair(AF_UNIX, SOCK_STREAM, 0, endRequest);
    std::signal(SIGTERM, [](int) { [[maybe_unused]] ssize_t n = write(endRequest[1], "x", 1); });
    QSocketNotifier ending(endRequest[0], QSocketNotifier::Read);
    QObject::connect(&ending, &QSocketNotifier::activated, &app, &QCoreApplication::quit);
    window.setWindowTitle(QStringLiteral("Plain Qt Order Window"));
    window.show();
    QApplication::exec();
    std::printf("clicks %ld serves %ld out_of_order %ld count %ld typed '%s'\n", tally.clicks, tally.serves,
                tally.servesOutOfOrder, tally.count, qPrintable(tally.typed));
    return 0;
}
