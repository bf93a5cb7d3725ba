// Start-up to first paint and peak memory of window programs, side by side.
//   first_paint ROUNDS BASELINE PROGRAM
// Runs the two programs in turn, ROUNDS times each, on the X display in
// $DISPLAY. Each start is timed from just before exec two ways:
// - first drawing: until the first drawing into the program's top-level
//   window, by the X server's own record (the time stamp of the DAMAGE
//   extension's first report on that window, against the server's time
//   just before exec);
// - read-back: until an image read back from the X server shows the window
//   painted: the navy client area and the yellow of the heading.
// On the way, the moments the top-level window was created and mapped are
// noted (as this program receives them), which splits start-up into what
// comes before the window, its mapping, and its first drawing. The peak
// resident size is read from /proc just before the program is ended.
// Prints each median and the ratios of the second program to the first
// (the medians of the per-round ratios).
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/Xdamage.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <map>
#include <poll.h>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

struct Run {
    double createdMs = 0;      // the top-level window created
    double mappedMs = 0;       // ... and mapped
    double firstDrawingMs = 0; // the server's first damage report on it
    double firstPaintMs = 0;   // the read-back shows it painted
    long peakRssKiB = 0;
};

int damageEventBase = 0;
// A window of this program's own, unmapped, whose property changes give the
// server's time.
Window clockWindow = 0;
const Atom clockProperty = XA_CUT_BUFFER7;

// The X server's time now, in its milliseconds: the time stamp of a
// property change on the clock window, which every event type below shares.
Time serverTime(Display *display) {
    XChangeProperty(display, clockWindow, clockProperty, XA_STRING, 8, PropModeAppend, nullptr, 0);
    XEvent event;
    XWindowEvent(display, clockWindow, PropertyChangeMask, &event);
    return event.xproperty.time;
}

// Reading back a window that has just gone away is not a failure here.
int ignoreXErrors(Display *, XErrorEvent *) {
    return 0;
}

bool isPainted(Display *display, Window window) {
    // The heading's yellow is drawn only by a painted window; the navy below
    // the keypad only once the whole client area has been filled.
    XImage *heading = XGetImage(display, window, 128, 24, 300, 30, AllPlanes, ZPixmap);
    XImage *floor = XGetImage(display, window, 300, 580, 1, 1, AllPlanes, ZPixmap);
    bool yellow = false;
    if (heading) {
        int seen = 0;
        for (int y = 0; y < heading->height; ++y)
            for (int x = 0; x < heading->width; ++x)
                if ((XGetPixel(heading, x, y) & 0xFFFFFF) == 0xFFFF00) ++seen;
        yellow = seen > 100;
        XDestroyImage(heading);
    }
    bool navy = false;
    if (floor) {
        navy = (XGetPixel(floor, 0, 0) & 0xFFFFFF) == 0x000080;
        XDestroyImage(floor);
    }
    return yellow && navy;
}

long peakRssKiB(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmHWM:", 0) == 0) return std::strtol(line.c_str() + 6, nullptr, 10);
    return 0;
}

Run runOnce(Display *display, const char *program) {
    const Window root = DefaultRootWindow(display);
    XSelectInput(display, root, SubstructureNotifyMask);
    XSync(display, True);

    const Time serverStart = serverTime(display);
    const Clock::time_point start = Clock::now();
    const pid_t pid = fork();
    if (pid == 0) {
        const int quiet = open("/dev/null", O_WRONLY);
        dup2(quiet, STDOUT_FILENO);
        dup2(quiet, STDERR_FILENO);
        execl(program, program, static_cast<char *>(nullptr));
        _exit(127);
    }
    const auto sinceStart = [start] {
        return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    };

    // Every window created at the root is watched from its creation, so
    // that no drawing into it goes unseen; which one is the top-level is
    // known once it is mapped.
    struct Watched {
        Damage damage = 0;
        double createdMs = 0;
        double firstDrawingMs = 0;
    };
    std::map<Window, Watched> watched;
    Run run;
    Window window = 0;
    const Clock::time_point deadline = start + std::chrono::seconds(20);
    while ((!window || watched[window].firstDrawingMs == 0) && Clock::now() < deadline) {
        if (!XPending(display)) {
            pollfd fd{ConnectionNumber(display), POLLIN, 0};
            poll(&fd, 1, 50);
            continue;
        }
        XEvent event;
        XNextEvent(display, &event);
        if (event.type == CreateNotify && event.xcreatewindow.parent == root) {
            Watched &w = watched[event.xcreatewindow.window];
            w.createdMs = sinceStart();
            w.damage = XDamageCreate(display, event.xcreatewindow.window, XDamageReportNonEmpty);
        } else if (event.type == MapNotify && event.xmap.event == root && !window) {
            window = event.xmap.window;
            run.mappedMs = sinceStart();
        } else if (event.type == damageEventBase + XDamageNotify) {
            const auto &notice = reinterpret_cast<const XDamageNotifyEvent &>(event);
            auto it = watched.find(notice.drawable);
            if (it != watched.end() && it->second.firstDrawingMs == 0)
                it->second.firstDrawingMs = double(notice.timestamp - serverStart);
        }
    }
    if (window) {
        run.createdMs = watched[window].createdMs;
        run.firstDrawingMs = watched[window].firstDrawingMs;
    }
    while (window && run.firstDrawingMs > 0 && Clock::now() < deadline) {
        if (isPainted(display, window)) {
            run.firstPaintMs = sinceStart();
            break;
        }
        std::this_thread::sleep_for(std::chrono::microseconds(500));
    }
    run.peakRssKiB = peakRssKiB(pid);
    kill(pid, SIGTERM);
    int status = 0;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    for (const auto &[w, seen] : watched)
        XDamageDestroy(display, seen.damage);
    XSelectInput(display, root, NoEventMask);
    XSync(display, True);
    if (run.firstPaintMs == 0) {
        std::fprintf(stderr, "first_paint: %s did not paint its window\n", program);
        std::exit(1);
    }
    return run;
}

template <class T> double median(std::vector<T> v) {
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n % 2 ? double(v[n / 2]) : (double(v[n / 2 - 1]) + double(v[n / 2])) / 2;
}

} // namespace

int main(int argc, char **argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: first_paint ROUNDS BASELINE PROGRAM\n");
        return 2;
    }
    const int rounds = std::atoi(argv[1]);
    const char *programs[2] = {argv[2], argv[3]};
    Display *display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "first_paint: cannot open the display\n");
        return 1;
    }
    XSetErrorHandler(ignoreXErrors);
    int damageErrorBase = 0;
    if (!XDamageQueryExtension(display, &damageEventBase, &damageErrorBase)) {
        std::fprintf(stderr, "first_paint: the X server has no DAMAGE extension\n");
        return 1;
    }
    int major = 1, minor = 1;
    XDamageQueryVersion(display, &major, &minor);
    clockWindow = XCreateSimpleWindow(display, DefaultRootWindow(display), 0, 0, 1, 1, 0, 0, 0);
    XSelectInput(display, clockWindow, PropertyChangeMask);

    // The first runs fill the file caches and the font caches; they are not
    // counted.
    for (const char *p : programs)
        runOnce(display, p);

    // Per program: each measure's times; and each measure's per-round ratios.
    enum { created, mapped, firstDrawing, firstPaint, peakRss, measures };
    const char *names[measures] = {"created", "mapped", "first_drawing", "first_paint", "peak_rss"};
    std::vector<double> values[2][measures], ratios[measures];
    for (int r = 0; r < rounds; ++r) {
        // Alternate which goes first, so that neither always follows the other.
        Run runs[2];
        for (int k = 0; k < 2; ++k) {
            const int i = (r % 2) ? 1 - k : k;
            runs[i] = runOnce(display, programs[i]);
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
        for (int i = 0; i < 2; ++i) {
            const Run &run = runs[i];
            const double v[measures] = {run.createdMs, run.mappedMs, run.firstDrawingMs, run.firstPaintMs,
                                        double(run.peakRssKiB)};
            for (int m = 0; m < measures; ++m)
                values[i][m].push_back(v[m]);
        }
        for (int m = 0; m < measures; ++m)
            ratios[m].push_back(values[1][m].back() / values[0][m].back());
    }
    XCloseDisplay(display);

    // From exec: the window created, mapped, first drawn into (server's
    // time), seen painted (read back); the peak resident size.
    std::printf("%-10s %12s %12s %16s %14s %13s\n", "", "created ms", "mapped ms", "first drawing ms",
                "first paint ms", "peak RSS KiB");
    for (int i = 0; i < 2; ++i)
        std::printf("%-10s %12.1f %12.1f %16.1f %14.1f %13.0f\n", i ? "program" : "baseline",
                    median(values[i][created]), median(values[i][mapped]), median(values[i][firstDrawing]),
                    median(values[i][firstPaint]), median(values[i][peakRss]));
    for (int m = 0; m < measures; ++m)
        std::printf("%s_ratio %.3f\n", names[m], median(ratios[m]));
    return 0;
}
