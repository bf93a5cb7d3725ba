/* Sends real X input through the XTEST extension from one client, as fast as
   the steps say and no slower: each event is flushed to the server the
   moment it is made, and only the waits given pause. (xdotool pauses
   between its commands by itself, long enough to hide a race between keys
   and clicks.)
   Usage: xtest_input [--repeat N] STEP...
     key:NAME     press and release the key of a keysym name (1, period, Return)
     down:NAME    press it
     up:NAME      release it
     click:X,Y    move the pointer to X,Y of the screen, press and release button 1
     wait:MS      pause that many milliseconds (a fraction allowed)
   The steps run N times in a row (once without --repeat). Exit code 0 once
   the server has taken every event, 1 with a line on standard error when
   the display or a step is no good. */
#define _POSIX_C_SOURCE 200809L
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>

#include <errno.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>

enum kind { key_tap, key_down, key_up, click, pause };

struct step {
    enum kind kind;
    KeyCode code;
    int x, y;
    double ms;
};

static int fail(const char *what, const char *detail) {
    fprintf(stderr, "xtest_input: %s%s%s\n", what, detail ? ": " : "", detail ? detail : "");
    return 1;
}

static void sleep_ms(double ms) {
    struct timespec left = {(time_t)(ms / 1000), (long)((ms - (double)(time_t)(ms / 1000) * 1000) * 1e6)};
    while (nanosleep(&left, &left) != 0 && errno == EINTR) {
    }
}

static int parse(Display *display, const char *text, struct step *step) {
    const char *colon = strchr(text, ':');
    if (!colon) return 0;
    const size_t length = (size_t)(colon - text);
    const char *value = colon + 1;
    if ((length == 3 && strncmp(text, "key", 3) == 0) || (length == 4 && strncmp(text, "down", 4) == 0) ||
        (length == 2 && strncmp(text, "up", 2) == 0)) {
        step->kind = length == 3 ? key_tap : length == 4 ? key_down : key_up;
        const KeySym sym = XStringToKeysym(value);
        if (sym == NoSymbol) return 0;
        step->code = XKeysymToKeycode(display, sym);
        return step->code != 0;
    }
    if (length == 5 && strncmp(text, "click", 5) == 0) {
        step->kind = click;
        return sscanf(value, "%d,%d", &step->x, &step->y) == 2;
    }
    if (length == 4 && strncmp(text, "wait", 4) == 0) {
        step->kind = pause;
        char *end = NULL;
        step->ms = strtod(value, &end);
        return end && *end == '\0' && step->ms >= 0;
    }
    return 0;
}

static void run(Display *display, const struct step *step) {
    switch (step->kind) {
    case key_tap:
        XTestFakeKeyEvent(display, step->code, True, CurrentTime);
        XTestFakeKeyEvent(display, step->code, False, CurrentTime);
        break;
    case key_down:
    case key_up:
        XTestFakeKeyEvent(display, step->code, step->kind == key_down, CurrentTime);
        break;
    case click:
        XTestFakeMotionEvent(display, -1, step->x, step->y, CurrentTime);
        XTestFakeButtonEvent(display, 1, True, CurrentTime);
        XTestFakeButtonEvent(display, 1, False, CurrentTime);
        break;
    case pause:
        sleep_ms(step->ms);
        return;
    }
    XFlush(display);
}

int main(int argc, char **argv) {
    long repeat = 1;
    int first = 1;
    if (argc > 2 && strcmp(argv[1], "--repeat") == 0) {
        repeat = strtol(argv[2], NULL, 10);
        first = 3;
    }
    if (first >= argc || repeat < 1) return fail("usage: xtest_input [--repeat N] STEP...", NULL);
    Display *display = XOpenDisplay(NULL);
    if (!display) return fail("cannot open the display", getenv("DISPLAY"));
    int event_base, error_base, major, minor;
    if (!XTestQueryExtension(display, &event_base, &error_base, &major, &minor))
        return fail("the display has no XTEST extension", NULL);
    const int count = argc - first;
    struct step *steps = calloc((size_t)count, sizeof *steps);
    if (!steps) return fail("out of memory", NULL);
    for (int i = 0; i < count; ++i)
        if (!parse(display, argv[first + i], &steps[i])) return fail("not a step", argv[first + i]);
    for (long r = 0; r < repeat; ++r)
        for (int i = 0; i < count; ++i)
            run(display, &steps[i]);
    XSync(display, False);
    XCloseDisplay(display);
    free(steps);
    return 0;
}
