// The register's main block on Qt: the application object on the Qt
// platform, the register form, the message loop. The exit code is 0 on every
// way out of the loop. The launcher calls it once the register's library and
// Qt are loaded. This is the one file of the register that knows which
// platform it runs on.
#include "forms/application.h"
#include "forms/form_description.h"
#include "mymenu.h"
#include "qt/qt_platform.h"
#include "register_entry.h"

#include <memory>

#include <cstdio>
#include <type_traits>

extern "C" __attribute__((visibility("default"))) int cashreg_main(int, char **argv) {
    TApplication application(std::make_unique<qt::QtPlatform>(argv[0]));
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

static_assert(std::is_same_v<decltype(cashreg_main), cashreg_entry>);
