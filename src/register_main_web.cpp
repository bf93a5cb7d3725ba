// The register's main block in a web page: the application object on the
// web platform, the register form, the message loop. It runs as the page
// loads and ends when the register does; the page then says so. This is
// the one file of the web program that knows which platform it runs on.
#include "forms/application.h"
#include "forms/form_description.h"
#include "mymenu.h"
#include "web/page.h"
#include "web/web_platform.h"

#include <memory>
#include <string>

int main() {
    TApplication application(std::make_unique<web::WebPlatform>());
    try {
        Application->Initialize();
        Application->CreateForm(Cashreg);
    } catch (const EFormDescriptionError &e) {
        const std::string text = std::string("The register window cannot be built: ") + e.what();
        web::cashreg_page_ended(text.c_str(), "Try again");
        return 1;
    }
    Application->Run();
    return 0;
}
