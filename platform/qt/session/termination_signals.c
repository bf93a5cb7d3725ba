/*
 * Keeps a socket pair and two flags in file-scope state shared by the handlers and the loop's
 * calls. While the loop runs, a termination signal writes one byte for the loop to read and starts
 * a single alarm whose SIGALRM ends the process; otherwise the handler exits at once.
 */
#include "qt/session/termination_signals.h"

#include <signal.h>
#include <string.h>
#include <sys/socket.h>
#include <unistd.h>

/* Read end first, write end second; -1 until installed, or if socketpair failed. */
static int request_pipe[2] = {-1, -1};
static volatile sig_atomic_t loop_runs = 0;
static volatile sig_atomic_t grace_armed = 0;

/* How long the running loop has to finish its clean-up once asked. */
enum { grace_seconds = 2 };

static void end_at_once(int sig) {
    (void)sig;
    _exit(0);
}

static void on_termination_signal(int sig) {
    (void)sig;
    if (!loop_runs || request_pipe[1] < 0) _exit(0);
    const char byte = 1;
    /* The result is ignored: the alarm ends the process regardless. */
    ssize_t n = write(request_pipe[1], &byte, 1);
    (void)n;
    /* Only the first signal starts the grace; later ones do not push it back. */
    if (!grace_armed) {
        grace_armed = 1;
        alarm(grace_seconds);
    }
}

/* A handler rather than ignoring the signal: the disposition is not passed
   on to anything the process might start. */
static void on_broken_pipe(int sig) {
    (void)sig;
}

static void handle(int sig, void (*handler)(int)) {
    struct sigaction action;
    memset(&action, 0, sizeof action);
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    /* Slow calls interrupted by these handlers resume rather than fail with EINTR. */
    action.sa_flags = SA_RESTART;
    sigaction(sig, &action, NULL);
}

void termination_end_at_once(void) {
    handle(SIGTERM, end_at_once);
    handle(SIGINT, end_at_once);
    handle(SIGHUP, end_at_once);
    handle(SIGPIPE, on_broken_pipe);
}

void termination_install_handlers(void) {
    /* Repeated calls keep the first pair. */
    if (request_pipe[0] < 0 && socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, request_pipe) != 0)
        request_pipe[0] = request_pipe[1] = -1;
    handle(SIGALRM, end_at_once);
    handle(SIGPIPE, on_broken_pipe);
    handle(SIGTERM, on_termination_signal);
    handle(SIGINT, on_termination_signal);
    handle(SIGHUP, on_termination_signal);
}

int termination_request_descriptor(void) {
    return request_pipe[0];
}

void termination_loop_starting(void) {
    loop_runs = 1;
}

void termination_loop_ended(void) {
    loop_runs = 0;
}
