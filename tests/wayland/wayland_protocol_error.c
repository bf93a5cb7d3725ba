/* Preloaded into the register: once the file named by
   WAYLAND_PROTOCOL_ERROR_AFTER exists, the next dispatch of Wayland events
   first asks the compositor to bind a global it never announced, a
   protocol error the compositor answers by ending the connection with an
   error. Nothing of libwayland's headers is needed: the two requests are
   made by their numbers, as libwayland's own inline functions make them. */
#define _GNU_SOURCE /* RTLD_NOLOAD */
#include <dlfcn.h>
#include <poll.h>
#include <stdint.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

struct wl_display;
struct wl_event_queue;
struct wl_proxy;
/* Only the name, libwayland's first member, is read. */
struct wl_interface {
    const char *name;
};

typedef struct wl_proxy *marshal_function(struct wl_proxy *, uint32_t, const struct wl_interface *, uint32_t,
                                          uint32_t, ...);
typedef int flush_function(struct wl_display *);
typedef int dispatch_function(struct wl_display *);
typedef int dispatch_queue_function(struct wl_display *, struct wl_event_queue *);
typedef int display_function(struct wl_display *);
typedef void cancel_function(struct wl_display *);

enum { display_get_registry = 1, registry_bind = 0, unannounced_global = 0x7fffffff };

/* libwayland comes in with Qt's Wayland plug-in, in the plug-in's own
   scope, where a preloaded library's look-ups do not reach: it is asked for
   by name once it is there. */
static void *symbol(const char *name) {
    void *library = dlopen("libwayland-client.so.0", RTLD_LAZY | RTLD_NOLOAD);
    return library ? dlsym(library, name) : NULL;
}

/* The compositor answers the bad request with its error and closes the
   connection. Read that answer in before anything else is sent: a request
   written first would meet the closed socket, and the program would see a
   compositor that went away, not the error it was sent. The dispatch this
   runs in then hands the error on. */
static void take_in_the_answer(struct wl_display *display) {
    display_function *get_fd, *prepare_read, *read_events;
    cancel_function *cancel_read;
    void *g = symbol("wl_display_get_fd"), *p = symbol("wl_display_prepare_read");
    void *r = symbol("wl_display_read_events"), *c = symbol("wl_display_cancel_read");
    if (!g || !p || !r || !c) return;
    memcpy(&get_fd, &g, sizeof get_fd);
    memcpy(&prepare_read, &p, sizeof prepare_read);
    memcpy(&read_events, &r, sizeof read_events);
    memcpy(&cancel_read, &c, sizeof cancel_read);
    if (prepare_read(display) != 0) return;
    struct pollfd answer = {.fd = get_fd(display), .events = POLLIN};
    if (poll(&answer, 1, 10000) > 0)
        read_events(display);
    else
        cancel_read(display);
}

static void break_protocol_once(struct wl_display *display) {
    static int done;
    const char *flag = getenv("WAYLAND_PROTOCOL_ERROR_AFTER");
    if (done || !flag || access(flag, F_OK) != 0) return;
    done = 1;
    marshal_function *marshal;
    flush_function *flush;
    void *m = symbol("wl_proxy_marshal_flags"), *f = symbol("wl_display_flush");
    const struct wl_interface *registry = symbol("wl_registry_interface");
    const struct wl_interface *compositor = symbol("wl_compositor_interface");
    if (!m || !f || !registry || !compositor) return;
    memcpy(&marshal, &m, sizeof marshal);
    memcpy(&flush, &f, sizeof flush);
    struct wl_proxy *made = marshal((struct wl_proxy *)display, display_get_registry, registry, 1, 0, NULL);
    if (made)
        marshal(made, registry_bind, compositor, 1, 0, (uint32_t)unannounced_global, compositor->name, 1u,
                NULL);
    flush(display);
    take_in_the_answer(display);
}

int wl_display_dispatch_queue_pending(struct wl_display *display, struct wl_event_queue *queue) {
    break_protocol_once(display);
    dispatch_queue_function *real;
    void *s = symbol("wl_display_dispatch_queue_pending");
    memcpy(&real, &s, sizeof real);
    return real(display, queue);
}

int wl_display_dispatch_pending(struct wl_display *display) {
    break_protocol_once(display);
    dispatch_function *real;
    void *s = symbol("wl_display_dispatch_pending");
    memcpy(&real, &s, sizeof real);
    return real(display);
}
