// Instructions per click, counted by callgrind:
//   valgrind --tool=callgrind --instr-atstart=no --collect-atstart=no
//            click_instructions register|serve|baseline [CLICKS] [display]
// Only the CLICKS clicks after the warm-up are collected, so the totals of
// the profile divided by CLICKS are the cost of one click, from the click to
// the flushed repaint. "register" presses the burger's plus button; "serve"
// presses Serve with one burger on the order and 20 tendered (the amount
// read, compared with the total on screen, the change written); "baseline"
// is the plain Qt yardstick. With "display", on the X display the
// environment names instead of the offscreen platform, so that the
// platform's accessibility bridge takes part, as it does in the program.
#include "baseline_window.h"
#include "forms/application.h"
#include "forms/button.h"
#include "forms/label.h"
#include "mymenu.h"
#include "offscreen_scene.h"
#include "qt/qt_platform.h"

#include <QtGlobal>

#include <valgrind/callgrind.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>

namespace {

constexpr int warmUpClicks = 20;

void count(int clicks, const std::function<void(int)> &click) {
    CALLGRIND_START_INSTRUMENTATION;
    for (int i = 0; i < warmUpClicks; ++i)
        click(i);
    CALLGRIND_TOGGLE_COLLECT;
    for (int i = 0; i < clicks; ++i)
        click(warmUpClicks + i);
    CALLGRIND_TOGGLE_COLLECT;
    CALLGRIND_STOP_INSTRUMENTATION;
}

} // namespace

int main(int argc, char **argv) {
    const bool baseline = argc > 1 && std::strcmp(argv[1], "baseline") == 0;
    const bool serve = argc > 1 && std::strcmp(argv[1], "serve") == 0;
    const int clicks = argc > 2 ? std::atoi(argv[2]) : 100;
    const bool onDisplay = argc > 3 && std::strcmp(argv[3], "display") == 0;
    // Counts stop at 255; the warm-up and the counted presses stay below.
    if (clicks < 1 || warmUpClicks + clicks > 255) {
        std::fprintf(stderr, "usage: click_instructions register|serve|baseline [1-%d] [display]\n",
                     255 - warmUpClicks);
        return 2;
    }
    if (onDisplay)
        qputenv("QT_FONT_DPI", "120");
    else
        useOffscreenPlatform();
    TApplication application(std::make_unique<qt::QtPlatform>(argv[0]));
    if (baseline) {
        BaselineWindow window;
        window.show();
        for (int i = 0; i < 10; ++i)
            settle();
        count(clicks, [&window](int round) {
            window.rewriteLabels(round + 1);
            settle();
        });
    } else if (serve) {
        RegisterScene scene;
        scene.press(scene.button("a"));
        scene.form().ltendered->setCaption("20");
        TButton &change = scene.button("change");
        count(clicks, [&](int) { scene.press(change); });
    } else {
        RegisterScene scene;
        TButton &plus = scene.button("a");
        count(clicks, [&](int) { scene.press(plus); });
    }
    return 0;
}
