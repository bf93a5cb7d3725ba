// A long run of seeded random presses of every button and random keys on the
// real window, checking after every step that each label shows what an
// independent model of the presses says, and that memory stays flat.
//   CASHREG_SOAK_SEED=<n> picks another seed; CASHREG_SOAK_STEPS=<n> another
//   length (at least 20,000, so that the two memory windows do not overlap).
#include "box_closer.h"
#include "register_model.h"
#include "window_click.h"

#include "register_fixture.h"
#include "test_application_main.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTest>

#include <algorithm>
#include <cstdio>
#include <deque>
#include <random>
#include <unistd.h>

namespace {

// Runs draw only from the first ten names, a to j (random() % 10). Outside a run, each of the 25
// names, items and keypad and commands alike, is equally likely.
const char *const buttonNames[] = {"a",    "b",    "c",     "d",      "e",    "f",    "g",   "h",     "i",
                                   "j",    "one",  "two",   "three",  "four", "five", "six", "seven", "eight",
                                   "nine", "zero", "point", "change", "wipe", "new",  "done"};
// Indexed by digit: keypadNames[5] is "five". pressKey uses it to map a digit key to its button,
// and press uses it to map a button name back to the digit it types.
const char *const keypadNames[] = {"zero", "one", "two",   "three", "four",
                                   "five", "six", "seven", "eight", "nine"};

// Keys sent to the focused widget: those that press it, the keypad's
// characters, focus moves, and keys the register ignores.
const Qt::Key randomKeys[] = {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space, Qt::Key_Tab,    Qt::Key_Backtab,
                              Qt::Key_Left,   Qt::Key_Right, Qt::Key_Up,    Qt::Key_Down,   Qt::Key_Escape,
                              Qt::Key_0,      Qt::Key_5,     Qt::Key_9,     Qt::Key_Period, Qt::Key_E,
                              Qt::Key_Plus,   Qt::Key_Minus, Qt::Key_X};

// The menu row whose plus (or minus) button this is; -1 for none.
int menuRowOf(const std::string &button, const char *MenuRow::*which) {
    // The member pointer picks which name to compare. Passing &MenuRow::plus finds the row whose
    // plus button has this name, so one search serves both plus and minus.
    for (size_t row = 0; row < menuRows.size(); ++row)
        if (button == menuRows[row].*which) return int(row);
    return -1;
}

// An unset or non-numeric variable leaves ok false and gives the fallback; "abc" and "" both do.
std::uint64_t environmentNumber(const char *name, std::uint64_t fallback) {
    const QByteArray value = qgetenv(name);
    bool ok = false;
    const qulonglong n = value.toULongLong(&ok);
    return ok ? n : fallback;
}

// The second field of /proc/self/statm is the resident size in pages. 3,000 pages of 4,096 bytes
// give 12,000 KiB. If the file cannot be opened or read, the result is 0.
long residentKiB() {
    long pages = 0, resident = 0;
    if (FILE *f = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2) resident = 0;
        std::fclose(f);
    }
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

QString keyText(Qt::Key key) {
    if (key == Qt::Key_Space) return QStringLiteral(" ");
    // Key_0 to Key_9 have consecutive codes, so Key_5 gives '0' + 5, which is "5". Keys with no
    // character (Return, Tab, arrows, Escape) fall through to empty text.
    if (key >= Qt::Key_0 && key <= Qt::Key_9) return QString(QChar('0' + (key - Qt::Key_0)));
    if (key == Qt::Key_Period) return QStringLiteral(".");
    if (key == Qt::Key_Plus) return QStringLiteral("+");
    if (key == Qt::Key_Minus) return QStringLiteral("-");
    if (key == Qt::Key_E) return QStringLiteral("e");
    if (key == Qt::Key_X) return QStringLiteral("x");
    return {};
}

} // namespace

class SoakTest : public QObject {
    Q_OBJECT

private slots:
    // Runs before the test slot, so the register formats money with US settings.
    void init() { useUsSettings(); }

    void randomPressesKeepEveryLabelTrue() {
        // The same seed draws the same presses in the same order. The seed is printed here and in
        // every failure message, so a failing run can be repeated.
        const std::uint64_t seed = environmentNumber("CASHREG_SOAK_SEED", 20240607);
        const std::uint64_t steps =
            std::max<std::uint64_t>(environmentNumber("CASHREG_SOAK_STEPS", 100000), 20000);
        std::mt19937_64 random(seed);
        qInfo("seed %llu, %llu steps", static_cast<unsigned long long>(seed),
              static_cast<unsigned long long>(steps));

        RegisterFixture r;
        activate(r);
        soak::RegisterModel model;
        // While a box is open, a mouse press on New Order must not get through.
        BoxCloser closer(
            Qt::Key_Return, [&](QWidget *) { windowClick(r.buttonWidget("new")); },
            std::chrono::milliseconds(0));
        // Failure messages list only this run's actions.
        history_.clear();
        QElapsedTimer clock;
        clock.start();
        long rssAfterFirstWindow = 0, rssBeforeLastWindow = 0;
        long rssLowestFirst = 0, rssHighestLast = 0;

        // Now and then a run of one item button, long enough to take a count
        // to its limit of 255 and past it, or down to 0 and past that.
        const char *burstButton = nullptr;
        // While burstLeft is positive, each step is the run's button and nothing else is drawn.
        int burstLeft = 0;
        for (std::uint64_t step = 1; step <= steps; ++step) {
            // Only when no run is going, one step in 400 on average starts one. A run is 100 to
            // 399 presses (random() % 300 gives 0 to 299) of a single item button.
            if (burstLeft == 0 && random() % 400 == 0) {
                burstButton = buttonNames[random() % 10];
                burstLeft = 100 + static_cast<int>(random() % 300);
            }
            // Outside a run, about one step in five sends a key instead of a click.
            const bool byKey = burstLeft == 0 && random() % 5 == 0;
            if (burstLeft > 0) {
                --burstLeft;
                remember(QStringLiteral("click %1 (run)").arg(burstButton));
                press(r, model, closer, burstButton, [&] { windowClick(r.buttonWidget(burstButton)); });
            } else if (byKey) {
                const Qt::Key key = randomKeys[random() % std::size(randomKeys)];
                pressKey(r, model, closer, key);
            } else {
                const char *name = buttonNames[random() % std::size(buttonNames)];
                remember(QStringLiteral("click %1").arg(name));
                press(r, model, closer, name, [&] { windowClick(r.buttonWidget(name)); });
            }
            checkLabels(r, model, step, seed);
            // QFAIL and QCOMPARE in the helpers return only from those helpers. The loop must
            // check for itself to stop at the first mismatch.
            if (QTest::currentTestFailed()) return;

            const long rss = residentKiB();
            // The lowest value starts from step 1's reading. With 20,000 steps, step 10,000 is
            // both the end of the first window and the reading before the last, which is then
            // steps 10,001 to 20,000.
            if (step <= 10000) rssLowestFirst = step == 1 ? rss : std::min(rssLowestFirst, rss);
            if (step == 10000) rssAfterFirstWindow = rss;
            if (step == steps - 10000) rssBeforeLastWindow = rss;
            if (step > steps - 10000) rssHighestLast = std::max(rssHighestLast, rss);
        }
        // Growth is measured from the end of the first window, so memory taken while the register
        // warms up in the first 10,000 steps is not counted.
        const long growth = rssHighestLast - rssAfterFirstWindow;
        qInfo("%llu steps in %.1f s; %d Serves, %d with a change checked exactly, %d boxes (each with a "
              "blocked New Order click), %d exits, %d plus presses at 255",
              static_cast<unsigned long long>(steps), clock.elapsed() / 1000.0, serves_, exactChanges_,
              boxes_, exits_, pressesAtTheLimit_);
        qInfo(
            "resident KiB: lowest in the first 10,000 steps %ld, after them %ld, before the last 10,000 %ld, "
            "highest in them %ld (growth %ld)",
            rssLowestFirst, rssAfterFirstWindow, rssBeforeLastWindow, rssHighestLast, growth);
#if defined(__SANITIZE_ADDRESS__)
        qInfo("AddressSanitizer holds freed memory back, so the memory bound is not checked here");
#else
        // A leak of even a few bytes a step would pass this by far over
        // 90,000 steps; heap fragments and caches settle well under it.
        QVERIFY2(growth < 4 * 1024, qPrintable(QStringLiteral("grew by %1 KiB").arg(growth)));
#endif
        // Each counter must be above zero: a run that never served, never saw a box, never exited
        // or never pressed plus at 255 fails, because those paths went untested.
        QVERIFY(serves_ > 0 && exactChanges_ > 0 && boxes_ > 0 && exits_ > 0 && pressesAtTheLimit_ > 0);
    }

private:
    void activate(RegisterFixture &r) {
        r.window()->show();
        QVERIFY(r.activate());
    }

    void remember(const QString &action) {
        history_.push_back(action);
        // The last 30 actions are kept; the oldest leaves from the front.
        if (history_.size() > 30) history_.pop_front();
    }

    // A key to the focused widget; the focused button, or the keypad button
    // whose character it is, is what it presses.
    void pressKey(RegisterFixture &r, soak::RegisterModel &model, BoxCloser &closer, Qt::Key key) {
        QWidget *target = QApplication::focusWidget();
        // With no focused widget, the key goes to the window.
        if (!target) target = r.window();
        const QString text = keyText(key);
        QString pressed;
        // Return, Enter and Space press only a focused register button; on any other widget,
        // pressed stays empty. Return on the focused Serve button goes through serve just as a
        // click does.
        if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space) {
            if (auto *button = qobject_cast<qt::ButtonWidget *>(target))
                pressed = QString::fromStdString(button->button().Name());
        } else if (key >= Qt::Key_0 && key <= Qt::Key_9) {
            // Digit and period keys press their keypad button whatever has the focus. Any other
            // key leaves pressed empty, and press sends it without telling the model anything.
            pressed = keypadNames[key - Qt::Key_0];
        } else if (key == Qt::Key_Period) {
            pressed = QStringLiteral("point");
        }
        remember(QStringLiteral("key %1 to %2").arg(QKeySequence(key).toString(), target->objectName()));
        // Captured by reference and called inside press, or inside serve between arm and disarm.
        auto send = [&] { sendKeyPair(target, key, Qt::NoModifier, text); };
        press(r, model, closer, pressed.toStdString(), send);
    }

    template <class Send>
    void press(RegisterFixture &r, soak::RegisterModel &model, BoxCloser &closer, const std::string &name,
               Send send) {
        // Serve is sent inside serve itself, which takes the model's expectation and arms the
        // closer before the press. Every other button is sent first, and the model follows it.
        if (name == "change") {
            serve(r, model, closer, send);
            return;
        }
        send();
        if (const int row = menuRowOf(name, &MenuRow::plus); row >= 0) {
            // The count is read before add, so only a press made at 255 is counted; what add does
            // past the limit is left to the model.
            if (model.countText(row) == "255") ++pressesAtTheLimit_;
            model.add(row);
        } else if (const int row = menuRowOf(name, &MenuRow::minus); row >= 0) {
            model.remove(row);
        } else if (name == "point") {
            model.type('.');
        } else if (name == "wipe") {
            model.clear();
        } else if (name == "new") {
            model.newOrder();
        } else if (name == "done") {
            ++exits_;
            // Exit must hide the window. The model is not touched, so after the window is shown
            // and activated again the labels must still show the same order.
            QVERIFY(!r.window()->isVisible());
            activate(r);
        } else {
            for (int digit = 0; digit < 10; ++digit)
                if (name == keypadNames[digit]) model.type(static_cast<char>('0' + digit));
        }
    }

    template <class Send>
    void serve(RegisterFixture &r, soak::RegisterModel &model, BoxCloser &closer, Send send) {
        ++serves_;
        // Taken from the model before the press, since the press changes what the register shows.
        const soak::ServeOutcome expected = model.serve();
        const std::string changeBefore = r.text("lchange").toStdString();
        // Armed only around this press, so the New Order click in the closer's look runs only on a
        // box that Serve opens.
        closer.arm();
        send();
        closer.disarm();
        if (closer.seen().opened) {
            // The look clicked New Order behind this box and the model was not told. If the click
            // got through, this step's label check would differ from the model.
            ++boxes_;
            QCOMPARE(closer.seen().text, QString::fromStdString(expected.boxText));
            QCOMPARE(closer.seen().isErrorBox, expected.boxIsError);
            // A box leaves the change shown untouched, and the model is not told of this Serve.
            QCOMPARE(r.text("lchange").toStdString(), changeBefore);
            return;
        }
        QVERIFY2(expected.mayAccept, qPrintable("no box for the tender " + r.text("ltendered")));
        const std::string shown = r.text("lchange").toStdString();
        // An empty list means any change text passes. served is then told the text was not
        // checked, so the model need not treat it as a pinned-down value.
        if (!expected.changeTexts.empty()) {
            ++exactChanges_;
            const auto &allowed = expected.changeTexts;
            QVERIFY2(std::find(allowed.begin(), allowed.end(), shown) != allowed.end(),
                     qPrintable(QString::fromStdString("change " + shown + " for the tender " +
                                                       model.tendered() + ", wanted " + allowed.front())));
        }
        model.served(shown, !expected.changeTexts.empty());
    }

    void checkLabels(RegisterFixture &r, const soak::RegisterModel &model, std::uint64_t step,
                     std::uint64_t seed) {
        auto fail = [&](const char *label, const QString &shown, const std::string &wanted) {
            QString message =
                QStringLiteral("step %1 (seed %2): %3 shows \"%4\", the model says \"%5\"; last actions:")
                    .arg(step)
                    .arg(seed)
                    .arg(label, shown, QString::fromStdString(wanted));
            for (const QString &a : history_)
                message += "\n  " + a;
            // QFAIL returns from this lambda only; the loop's currentTestFailed check ends the
            // run.
            QFAIL(qPrintable(message));
        };
        auto expect = [&](const char *label, const std::string &wanted) {
            const QString shown = r.text(label);
            if (shown.toStdString() != wanted) fail(label, shown, wanted);
        };
        // Every row's count and cost are checked, then the subtotal and tendered text. The change
        // is checked only while the model can say what it should be.
        for (int row = 0; row < soak::rows; ++row) {
            expect(menuRows[size_t(row)].countLabel, model.countText(row));
            expect(menuRows[size_t(row)].costLabel, model.costText(row));
        }
        expect("lsubtotal", model.totalText());
        expect("ltendered", model.tendered());
        if (model.change()) expect("lchange", *model.change());
        // A box still open after a step means the closer did not close it.
        if (QApplication::activeModalWidget())
            QFAIL(qPrintable(QStringLiteral("step %1: a box stayed open").arg(step)));
    }

    std::deque<QString> history_;
    // Kept across steps so press and serve can count what happened, and the end of the run can
    // require that each kind of event occurred at least once.
    int serves_ = 0, exactChanges_ = 0, boxes_ = 0, exits_ = 0, pressesAtTheLimit_ = 0;
};

CASHREG_TEST_MAIN(SoakTest)
#include "soak_test.moc"
