/* The entry point the launcher (launcher.c) looks up in the register's
   library: the main block, called with the program's own arguments, whose
   result is the exit code. */
#ifndef CASHREG_REGISTER_ENTRY_H
#define CASHREG_REGISTER_ENTRY_H

#define CASHREG_ENTRY_NAME "cashreg_main"

#ifdef __cplusplus
extern "C" {
#endif

typedef int cashreg_entry(int argc, char **argv);

#ifdef __cplusplus
}
#endif

#endif
