/* How signals end the register at every moment of its life, in C, so that
   the launcher (which loads no Qt and no C++ run-time library) and the
   register's library set them up from one source.

   Before the message loop runs, and once it has ended, SIGTERM, SIGINT and
   SIGHUP end the process at once with exit code 0: there is nothing to save,
   and start-up may be blocked inside a library that would never return to
   look at a request. While the loop runs they ask it to close the main form,
   so the usual clean-up happens; should the loop not get to it within a short
   grace, the process ends anyway. SIGPIPE never ends the program: a write to
   a reader that has gone fails instead. */
#ifndef CASHREG_TERMINATION_SIGNALS_H
#define CASHREG_TERMINATION_SIGNALS_H

#ifdef __cplusplus
extern "C" {
#endif

/* SIGTERM, SIGINT and SIGHUP end the process at once with exit code 0, and
   SIGPIPE is harmless; nothing else is set up (no descriptor is opened).
   What the launcher does before it loads the register. */
void termination_end_at_once(void);

/* The register's handlers, which also answer the running loop; the first
   thing the register's start-up does. */
void termination_install_handlers(void);

/* A descriptor that turns readable when a signal asks the running loop to
   end; read one byte from it per request. -1 without the handlers. */
int termination_request_descriptor(void);

/* The loop is about to run, and has ended. */
void termination_loop_starting(void);
void termination_loop_ended(void);

#ifdef __cplusplus
}
#endif

#endif
