/* Preloaded into the register: every thread start fails as it does when the
   system has no room for another thread (EAGAIN), so that start-up meets
   Qt's "Thread creation error" at the first helper thread Qt needs. */
#include <errno.h>
#include <pthread.h>

int pthread_create(pthread_t *thread, const pthread_attr_t *attributes, void *(*start)(void *),
                   void *argument) {
    (void)thread;
    (void)attributes;
    (void)start;
    (void)argument;
    return EAGAIN;
}
