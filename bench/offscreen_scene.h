// What the window benchmarks share: Qt's offscreen platform at the register's
// design resolution, and a way to let a click run until the window has
// repainted.
#pragma once

#include <map>
#include <memory>

class QAbstractButton;
class TApplication;
class TButton;
class TCashreg;

// Before any application object exists: the offscreen platform at 120
// pixels per inch, so no scaling runs and no display is needed.
void useOffscreenPlatform();

// Runs what a click has queued, the repaint and its flush included.
void settle();

// The register's window, built and shown as the program does it, with
// US-English regional settings.
class RegisterScene {
public:
    RegisterScene();
    ~RegisterScene();

    TCashreg &form() { return *form_; }
    TButton &button(const char *name) const;

    // A click on the button, then everything it queued.
    void press(TButton &button);

private:
    std::unique_ptr<TCashreg> form_;
    // Each pressed button's widget, found once: the search among the
    // window's widgets is the harness's, not the click's.
    std::map<const TButton *, QAbstractButton *> widgets_;
};
