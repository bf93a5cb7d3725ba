/* Preloaded into the register: once the file named by
   X_MEMORY_FAILURE_AFTER exists, the X connection reports what the X client
   library reports when it could not allocate memory for what the display
   sent (XCB_CONN_CLOSED_MEM_INSUFFICIENT), as it does when the address
   space runs out in the middle of a run. */
#define _GNU_SOURCE /* RTLD_NEXT */
#include <dlfcn.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

enum { memory_insufficient = 3 };

typedef int has_error_function(void *);

int xcb_connection_has_error(void *connection) {
    const char *flag = getenv("X_MEMORY_FAILURE_AFTER");
    if (flag && access(flag, F_OK) == 0) return memory_insufficient;
    void *symbol = dlsym(RTLD_NEXT, "xcb_connection_has_error");
    has_error_function *real;
    memcpy(&real, &symbol, sizeof real);
    return real ? real(connection) : 0;
}
