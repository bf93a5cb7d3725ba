#include "forms/termination_signals.h"

#include <csignal>
#include <initializer_list>
#include <sys/socket.h>
#include <unistd.h>

namespace termination {
namespace {

int requestPipe[2] = {-1, -1};
volatile sig_atomic_t loopRuns = 0;
volatile sig_atomic_t graceArmed = 0;

// How long the running loop has to finish its clean-up once asked.
constexpr unsigned graceSeconds = 2;

extern "C" void endAtOnce(int) {
    _exit(0);
}

extern "C" void onTerminationSignal(int) {
    if (!loopRuns || requestPipe[1] < 0) _exit(0);
    const char byte = 1;
    [[maybe_unused]] const ssize_t n = ::write(requestPipe[1], &byte, 1);
    if (!graceArmed) {
        graceArmed = 1;
        alarm(graceSeconds);
    }
}

// A handler rather than ignoring the signal: the disposition is not passed
// on to anything the process might start.
extern "C" void onBrokenPipe(int) {}

void handle(int sig, void (*handler)(int)) {
    struct sigaction action {};
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    sigaction(sig, &action, nullptr);
}

} // namespace

void installSignalHandlers() {
    if (requestPipe[0] < 0 && ::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, requestPipe) != 0) {
        requestPipe[0] = requestPipe[1] = -1;
    }
    handle(SIGALRM, endAtOnce);
    handle(SIGPIPE, onBrokenPipe);
    for (int sig : {SIGTERM, SIGINT, SIGHUP})
        handle(sig, onTerminationSignal);
}

int requestDescriptor() {
    return requestPipe[0];
}

void loopStarting() {
    loopRuns = 1;
}

void loopEnded() {
    loopRuns = 0;
}

} // namespace termination
