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
   program was started with, as they leave it). Only then is the register's
   library (with Qt behind it) loaded, and its main block called; it installs
   its own handlers first thing. The library is in a folder of its own once
   installed and beside this program in the build tree; both are found from
   this program's own place, never from the current folder.
   Nothing here uses the C library's standard streams: a reference to one
   would give this program a copy of it that the libraries bind to, where
   they should bind to the C library's own (see load_register). */
#define _GNU_SOURCE /* dlmopen, RTLD_DEEPBIND, dl_iterate_phdr */
#include "qt/session/termination_signals.h"
#include "register_entry.h"

#include <dlfcn.h>
#include <errno.h>
#include <fcntl.h>
#include <limits.h>
#include <link.h>
#include <stdlib.h>
#include <string.h>
#include <sys/auxv.h>
#include <unistd.h>

#define REGISTER_LIBRARY "libcashreg.so"

/* The library's folder relative to this program's once installed (set by
   the build), then this program's own folder, where it is in the build
   tree. */
static const char *const library_places[] = {CASHREG_LIBRARY_FROM_PROGRAM "/" REGISTER_LIBRARY,
                                             REGISTER_LIBRARY};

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

/* One line on standard error, in up to five pieces. */
static void say5(const char *first, const char *second, const char *third, const char *fourth,
                 const char *fifth) {
    const char *pieces[] = {"cashreg: ", first, second, third, fourth, fifth, "\n"};
    for (size_t i = 0; i < sizeof pieces / sizeof pieces[0]; ++i) {
        const char *piece = pieces[i] ? pieces[i] : "";
        size_t left = strlen(piece);
        while (left > 0) {
            const ssize_t written = write(STDERR_FILENO, piece, left);
            if (written < 0 && errno == EINTR) continue;
            if (written <= 0) return;
            piece += written;
            left -= (size_t)written;
        }
    }
}

static void say(const char *first, const char *second, const char *third) {
    say5(first, second, third, NULL, NULL);
}

static int cannot_load(void) {
    const char *reason = dlerror();
    say("the register cannot be loaded: ", reason ? reason : "unknown error", NULL);
    return 1;
}

#ifndef CASHREG_AS_IF_NOTHING_PRELOADED
static int count_object(struct dl_phdr_info *info, size_t size, void *count) {
    (void)info;
    (void)size;
    ++*(int *)count;
    return 0;
}
#endif

/* Whether the process holds nothing but this program, the C library, the
   dynamic linker and the kernel's vDSO. Anything more was put in front of
   the libraries on purpose (LD_PRELOAD, /etc/ld.so.preload, a sanitizer's
   or a memory profiler's run-time, an auditor) and must stay in front. */
static int holds_only_its_own(void) {
#ifdef CASHREG_AS_IF_NOTHING_PRELOADED
    /* The benchmarks' copy, whose instructions are counted under valgrind:
       valgrind preloads a core of its own into every program it runs. */
    return 1;
#else
    int objects = 0;
    dl_iterate_phdr(count_object, &objects);
    const int own = 3 + (getauxval(AT_SYSINFO_EHDR) != 0);
    return objects <= own;
#endif
}

/* The register's library, with Qt and everything under it; NULL with the
   reason in dlerror().
   Bound lazily, as the program's own references were when it linked Qt
   directly. Loading into the base namespace is what dlopen does; but the
   sanitizers put a wrapper of theirs between this program and dlopen, which
   dlmopen does not have.
   Each symbol a library looks up is searched first in the scope of the
   program that loaded it (this program, the C library, the dynamic linker)
   and then in the library's own, so that nearly every one of the 10,800
   look-ups of a start would try the first in vain. With only those three in
   it, the program's scope holds nothing the library's own does not (the C
   library and the dynamic linker are there too, behind Qt), so the library
   searches its own scope first: then a look-up finds what it would have
   found but for the C library's mathematical functions that libm also
   holds, modf and frexp, which bind to libm's. With anything else loaded the
   usual order is kept, so that what was put in front stays in front. */
static void *load_register(const char *path) {
    int mode = RTLD_LAZY | RTLD_LOCAL;
    if (holds_only_its_own()) mode |= RTLD_DEEPBIND;
    return dlmopen(LM_ID_BASE, path, mode);
}

/* The program's own file, with symbolic links followed, as the dynamic
   linker finds a program's folder: what /proc/self/exe names, or, where
   /proc is not mounted (a container, a sandbox), the name the program was
   started by, which the kernel passes in the auxiliary vector, resolved from
   the folder it was started in. False, having said why, when neither can be
   had. */
static int own_file(char path[PATH_MAX]) {
    const ssize_t length = readlink("/proc/self/exe", path, PATH_MAX);
    if (length > 0 && (size_t)length < PATH_MAX) {
        path[length] = '\0';
        return 1;
    }
    const int proc_error = length < 0 ? errno : ENAMETOOLONG;
    const char *started_as = (const char *)getauxval(AT_EXECFN);
    if (started_as && realpath(started_as, path)) return 1;
    say5("the register cannot be loaded: its own file is found neither from /proc/self/exe (",
         strerror(proc_error), ") nor from the name it was started by",
         started_as && *started_as ? ", which leads to no file: " : " (the system gave none)",
         started_as && *started_as ? started_as : NULL);
    return 0;
}

int main(int argc, char **argv) {
    /* Without /dev/null nothing can stand in for a closed descriptor; going
       on could write into whatever took its number. */
    if (!open_standard_descriptors()) {
        say("/dev/null cannot be opened for a closed standard descriptor", NULL, NULL);
        return 1;
    }
    termination_end_at_once();

    char path[PATH_MAX];
    if (!own_file(path)) return 1;
    char *folder_end = strrchr(path, '/') + 1;
    const size_t room = sizeof path - (size_t)(folder_end - path);

    const char *found = NULL;
    for (size_t i = 0; i < sizeof library_places / sizeof library_places[0] && !found; ++i) {
        if (strlen(library_places[i]) >= room) continue;
        strcpy(folder_end, library_places[i]);
        if (access(path, F_OK) == 0) found = path;
    }
    if (!found) {
        *folder_end = '\0';
        say("the register cannot be loaded: " REGISTER_LIBRARY " is neither in " CASHREG_LIBRARY_FROM_PROGRAM
            " nor beside the program, in ",
            path, NULL);
        return 1;
    }

    void *library = load_register(found);
    if (!library) return cannot_load();
    void *symbol = dlsym(library, CASHREG_ENTRY_NAME);
    if (!symbol) return cannot_load();
    cashreg_entry *entry;
    memcpy(&entry, &symbol, sizeof entry);
    return entry(argc, argv);
}
