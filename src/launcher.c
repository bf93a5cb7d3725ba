/* The cashreg program itself: a launcher without Qt. Started with standard
   input, output or error closed, the program's first files would take their
   numbers, and what it or a library prints to standard error would go into
   them: into the X connection, for one, where a warning is a broken request
   and start-up waits for ever for the reply. So the very first thing here
   is to open /dev/null on each of the three that is closed.
   Loading and relocating Qt takes most of start-up, and a signal that
   arrives meanwhile would end the program by its default action; so next,
   SIGTERM, SIGINT and SIGHUP are made to end it with exit code 0 and
   SIGPIPE harmless, as the register's own handlers do until its message
   loop runs; one source sets up both (the signal mask is left as the
   program was started with, as they leave it). Only then is the register's library (with Qt behind it)
   loaded, and its main block called; it installs its own handlers first
   thing. The library is found through this program's run path: beside it in
   the build tree, in its private folder once installed. */
#define _GNU_SOURCE /* dlmopen */
#include "qt/session/termination_signals.h"
#include "register_entry.h"

#include <dlfcn.h>
#include <errno.h>
#include <fcntl.h>
#include <stdio.h>
#include <string.h>

#define REGISTER_LIBRARY "libcashreg.so"

/* Whether every standard descriptor is open, on what it was or on
   /dev/null. Each closed one is the lowest free number when its turn comes,
   so open() hands out that very number. */
static int open_standard_descriptors(void) {
    for (int fd = 0; fd <= 2; ++fd) {
        if (fcntl(fd, F_GETFD) != -1 || errno != EBADF) continue;
        const int opened = open("/dev/null", O_RDWR);
        if (opened != fd) return 0;
    }
    return 1;
}

static int cannot_load(void) {
    const char *reason = dlerror();
    fprintf(stderr, "cashreg: the register cannot be loaded: %s\n", reason ? reason : "unknown error");
    return 1;
}

int main(int argc, char **argv) {
    /* Without /dev/null nothing can stand in for a closed descriptor; going
       on could write into whatever took its number. */
    if (!open_standard_descriptors()) {
        fputs("cashreg: /dev/null cannot be opened for a closed standard descriptor\n", stderr);
        return 1;
    }
    termination_end_at_once();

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
