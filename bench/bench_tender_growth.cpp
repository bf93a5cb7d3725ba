// How the cost of a press grows with the tendered text: one more digit (the
// label's new text, its measurement and repaint) and Serve, at 10, 1,000 and
// 100,000 characters, on the offscreen platform. Serve of a text too large
// for the extended range raises the conversion error, and its time runs
// until the error box has painted.
#include "forms/application.h"
#include "forms/button.h"
#include "forms/label.h"
#include "mymenu.h"
#include "offscreen_scene.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

namespace {

using Clock = std::chrono::steady_clock;

// Notes when a modal box has painted for the first time and then closes it,
// so that the press that opened it returns.
class BoxWatcher : public QObject {
public:
    BoxWatcher() { qApp->installEventFilter(this); }
    ~BoxWatcher() override { qApp->removeEventFilter(this); }

    bool shown() const { return shown_; }
    Clock::time_point shownAt() const { return shownAt_; }
    void reset() { shown_ = painted_ = false; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override {
        if (event->type() == QEvent::Paint && !painted_) {
            auto *widget = qobject_cast<QWidget *>(watched);
            auto *box = widget ? qobject_cast<QDialog *>(widget->window()) : nullptr;
            if (box) {
                painted_ = true;
                // Queued, so it runs once the whole paint has been flushed.
                QTimer::singleShot(0, box, [this, box] {
                    shownAt_ = Clock::now();
                    shown_ = true;
                    box->done(QDialog::Accepted);
                });
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    bool painted_ = false;
    bool shown_ = false;
    Clock::time_point shownAt_;
};

double seconds(Clock::time_point from, Clock::time_point to) {
    return std::chrono::duration<double>(to - from).count();
}

void OneMoreDigit(benchmark::State &state) {
    const std::string typed(static_cast<size_t>(state.range(0)), '9');
    RegisterScene scene;
    TButton &nine = scene.button("nine");
    for (auto _ : state) {
        scene.form().ltendered->setCaption(typed);
        settle();
        const Clock::time_point start = Clock::now();
        scene.press(nine);
        state.SetIterationTime(seconds(start, Clock::now()));
    }
}

void Serve(benchmark::State &state) {
    const std::string typed(static_cast<size_t>(state.range(0)), '9');
    RegisterScene scene;
    TButton &serve = scene.button("change");
    scene.form().ltendered->setCaption(typed);
    settle();
    BoxWatcher watcher;
    for (auto _ : state) {
        scene.form().lchange->setCaption("");
        settle();
        watcher.reset();
        const Clock::time_point start = Clock::now();
        scene.press(serve);
        const Clock::time_point end = watcher.shown() ? watcher.shownAt() : Clock::now();
        state.SetIterationTime(seconds(start, end));
        state.counters["box"] = watcher.shown() ? 1 : 0;
    }
}

BENCHMARK(OneMoreDigit)->Arg(10)->Arg(1000)->Arg(100000)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(Serve)->Arg(10)->Arg(1000)->Arg(100000)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace
