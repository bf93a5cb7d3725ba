/* The cashreg program itself: a launcher without Qt. Loading and relocating
   Qt takes most of start-up, and a signal that arrives meanwhile would end
   the program by its default action; so the first thing here is to make
   SIGTERM, SIGINT and SIGHUP end it with exit code 0 and SIGPIPE harmless,
   as the register's own handlers do until its message loop runs; one source
   sets up both (the signal mask is left as the program was started with, as
   they leave it). Only then is the register's library (with Qt behind it)
   loaded, and its main block called; it installs its own handlers first
   thing. The library is found through this program's run path: beside it in
   the build tree, in its private folder once installed. */
#define _GNU_SOURCE /* dlmopen */
#include "qt/session/termination_signals.h"
#include "register_entry.h"

#include <dlfcn.h>
#include <stdio.h>
#include <string.h>

#define REGISTER_LIBRARY "libcashreg.so"

static int cannot_load(void) {
    const char *reason = dlerror();
    fprintf(stderr, "cashreg: the register cannot be loaded: %s\n", reason ? reason : "unknown error");
    return 1;
}

int main(int argc, char **argv) {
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
