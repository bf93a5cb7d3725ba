// The register's main block: the application object, the register form, the
// message loop. The exit code is 0 on every way out of the loop.
#include "forms/application.h"
#include "forms/form_description.h"
#include "mymenu.h"

#include <cstdio>

int main(int, char **argv) {
    TApplication application(argv[0]);
    try {
        Application->Initialize();
        Application->CreateForm(Cashreg);
    } catch (const EFormDescriptionError &e) {
        std::fprintf(stderr, "cashreg: the register window cannot be built: %s\n", e.what());
        return 1;
    }
    Application->Run();
    return 0;
}
