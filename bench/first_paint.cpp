// Start-up to first paint and peak memory of window programs, side by side.
//   first_paint ROUNDS BASELINE PROGRAM
// Runs the two programs in turn, ROUNDS times each, on the X display in
// $DISPLAY. A run is timed from just before exec until an image read back
// from the X server shows the window painted: the navy client area and the
// yellow of the heading. The peak resident size is read from /proc just
// before the program is ended. Prints each median and the ratios of the
// second program to the first.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <poll.h>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

struct Run {
    double firstPaintMs = 0;
    long peakRssKiB = 0;
};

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

    const Clock::time_point start = Clock::now();
    const pid_t pid = fork();
    if (pid == 0) {
        const int quiet = open("/dev/null", O_WRONLY);
        dup2(quiet, STDOUT_FILENO);
        dup2(quiet, STDERR_FILENO);
        execl(program, program, static_cast<char *>(nullptr));
        _exit(127);
    }

    Window window = 0;
    const Clock::time_point deadline = start + std::chrono::seconds(20);
    while (!window && Clock::now() < deadline) {
        if (!XPending(display)) {
            pollfd fd{ConnectionNumber(display), POLLIN, 0};
            poll(&fd, 1, 50);
            continue;
        }
        XEvent event;
        XNextEvent(display, &event);
        if (event.type == MapNotify && event.xmap.event == root) window = event.xmap.window;
    }
    Run run;
    while (window && Clock::now() < deadline) {
        if (isPainted(display, window)) {
            run.firstPaintMs = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
            break;
        }
        std::this_thread::sleep_for(std::chrono::microseconds(500));
    }
    run.peakRssKiB = peakRssKiB(pid);
    kill(pid, SIGTERM);
    int status = 0;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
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

    // The first runs fill the file caches and the font caches; they are not
    // counted.
    for (const char *p : programs)
        runOnce(display, p);

    std::vector<double> paint[2], rss[2], paintRatio, rssRatio;
    for (int r = 0; r < rounds; ++r) {
        // Alternate which goes first, so that neither always follows the other.
        Run runs[2];
        for (int k = 0; k < 2; ++k) {
            const int i = (r % 2) ? 1 - k : k;
            runs[i] = runOnce(display, programs[i]);
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
        for (int i = 0; i < 2; ++i) {
            paint[i].push_back(runs[i].firstPaintMs);
            rss[i].push_back(double(runs[i].peakRssKiB));
        }
        paintRatio.push_back(runs[1].firstPaintMs / runs[0].firstPaintMs);
        rssRatio.push_back(double(runs[1].peakRssKiB) / double(runs[0].peakRssKiB));
    }
    XCloseDisplay(display);

    std::printf("%-10s %16s %16s\n", "", "first paint ms", "peak RSS KiB");
    std::printf("%-10s %16.1f %16.0f\n", "baseline", median(paint[0]), median(rss[0]));
    std::printf("%-10s %16.1f %16.0f\n", "program", median(paint[1]), median(rss[1]));
    std::printf("first_paint_ratio %.3f\n", median(paintRatio));
    std::printf("peak_rss_ratio %.3f\n", median(rssRatio));
    return 0;
}
