/* The cashreg program itself: a launcher without Qt. Loading and relocating
   Qt takes most of start-up, and a signal that arrives meanwhile would end
   the program by its default action; so the first thing here is to make
   SIGTERM, SIGINT and SIGHUP end it with exit code 0 and SIGPIPE harmless,
   as the register's own handlers do until its message loop runs (the signal
   mask is left as the program was started with, as they leave it). Only then
   is the register's library (with Qt behind it) loaded, and its main block
   called; it installs its own handlers first thing. The library is found
   through this program's run path: beside it in the build tree, in its
   private folder once installed. */
#define _GNU_SOURCE /* dlmopen */
#include "register_entry.h"

#include <dlfcn.h>
#include <signal.h>
#include <stdio.h>
#include <string.h>
#include <unistd.h>

#define REGISTER_LIBRARY "libcashreg.so"

static void end_at_once(int sig) {
    (void)sig;
    _exit(0);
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
    action.sa_flags = SA_RESTART;
    sigaction(sig, &action, NULL);
}

static int cannot_load(void) {
    const char *reason = dlerror();
    fprintf(stderr, "cashreg: the register cannot be loaded: %s\n", reason ? reason : "unknown error");
    return 1;
}

int main(int argc, char **argv) {
    handle(SIGTERM, end_at_once);
    handle(SIGINT, end_at_once);
    handle(SIGHUP, end_at_once);
    handle(SIGPIPE, on_broken_pipe);

    /* Bound lazily, as the program's own references were when it linked
       Qt directly. Loading into the base namespace is what dlopen does; but
       the loader searches the run path of the code that calls it, and the
       sanitizers put a wrapper of theirs between this program and dlopen,
       which dlmopen does not have. */
    void *library = dlmopen(LM_ID_BASE, REGISTER_LIBRARY, RTLD_LAZY | RTLD_LOCAL);
    if (!library) return cannot_load();
    void *symbol = dlsym(library, CASHREG_ENTRY_NAME);
    if (!symbol) return cannot_load();
    cashreg_entry *entry;
    memcpy(&entry, &symbol, sizeof entry);
    return entry(argc, argv);
}
