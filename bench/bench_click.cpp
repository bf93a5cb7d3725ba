// One plus press in the register, through onemore and display until the
// window has repainted, beside a plain Qt window that gives 17 labels new
// texts and repaints them; on the offscreen platform.
#include "baseline_window.h"
#include "forms/application.h"
#include "forms/button.h"
#include "mymenu.h"
#include "offscreen_scene.h"

#include <benchmark/benchmark.h>

namespace {

void RegisterPlusPress(benchmark::State &state) {
    RegisterScene scene;
    TButton &plus = scene.button("a");
    int presses = 0;
    for (auto _ : state) {
        // A count stops at 255; a new order keeps every press a real change.
        if (++presses % 250 == 0) {
            state.PauseTiming();
            scene.form().newClick(nullptr);
            settle();
            state.ResumeTiming();
        }
        scene.press(plus);
    }
}

void BaselineRewrite(benchmark::State &state) {
    BaselineWindow window;
    window.show();
    for (int i = 0; i < 10; ++i)
        settle();
    int round = 0;
    for (auto _ : state) {
        window.rewriteLabels(++round);
        settle();
    }
}

BENCHMARK(RegisterPlusPress)->Unit(benchmark::kMicrosecond);
BENCHMARK(BaselineRewrite)->Unit(benchmark::kMicrosecond);

} // namespace
