// What a platform does for the framework: each control owns a peer that
// shows it and takes its input, made by the platform the application runs
// on. The framework keeps every control's stored state and the rules that
// do not depend on the toolkit (focus order, dialog characters, scaling,
// the boxes' texts), and tells the peer what changed; the peer reads the new
// state back from its control and hands input to the framework.
#pragma once

#include "forms/font.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>

class TBevel;
class TButton;
class TForm;
class TLabel;

// A width and a height in pixels.
struct TSize {
    int width = 0;
    int height = 0;

    friend bool operator==(const TSize &, const TSize &) = default;
};

class ControlPeer {
public:
    virtual ~ControlPeer() = default;
    // The control has a new place or size on its form's surface.
    virtual void boundsChanged() = 0;
    // The control has its name (a platform may show it to tools).
    virtual void nameChanged() {}
};

class LabelPeer : public ControlPeer {
public:
    // The text as stored changed; the peer repaints, and when told so lets
    // listening assistive clients know that what the label shows changed.
    virtual void captionChanged(bool tellAssistiveClients) = 0;
    virtual void colorChanged() = 0;
    virtual void fontChanged() = 0;
    virtual void spokenDescriptionChanged() = 0;
    // The advance width of the text and the height of a line, in the
    // label's font: what the label sizes itself to.
    virtual TSize measureText(std::string_view shown) const = 0;
};

class ButtonPeer : public ControlPeer {
public:
    virtual void captionChanged() = 0;
    virtual void spokenNameChanged() = 0;
    virtual void fontChanged() = 0;
    virtual bool focused() const = 0;
    virtual void setFocus() = 0;
};

class BevelPeer : public ControlPeer {};

class FormPeer {
public:
    virtual ~FormPeer() = default;
    virtual void nameChanged() {}
    virtual void captionChanged() = 0;
    virtual void colorChanged() = 0;
    // The stored place and outer size (frame and title bar included).
    virtual void designBoundsChanged() = 0;
    // Every control is read, scaled and has its final size and font: the
    // peer stacks them (buttons above the drawn controls, each kind in
    // description order) and sizes the scrolled surface to them.
    virtual void loaded() = 0;
    virtual bool showing() const = 0;
    // Asks the window to close; once it has, the peer calls TForm::Closed().
    virtual void close() = 0;
    virtual bool assistiveClientListens() const = 0;
    // Has a listening screen reader say the text, without showing anything
    // or moving the focus.
    virtual void announce(const std::string &text) = 0;
};

// The platform the application runs on: the peers' maker, the display's
// measurements, the program's resources, the message loop and the boxes.
class FormsPlatform {
public:
    virtual ~FormsPlatform() = default;

    // The program file's path as the system gives it, for the title.
    virtual std::string programFilePath() const = 0;
    // Lower case of a UTF-8 text, by the platform's rule.
    virtual std::string lowerCase(std::string_view text) const = 0;
    // The form description stored in the program under the resource name;
    // none when the program holds no such resource.
    virtual std::optional<std::string> formDescription(const std::string &resourceName) const = 0;

    // The display's logical pixels per inch (vertical).
    virtual int pixelsPerInch() const = 0;
    // The height of a line of text in the font on the display: what
    // measuring the zero gives.
    virtual int textHeight(const TFont &font) const = 0;

    virtual std::unique_ptr<FormPeer> createFormPeer(TForm &form) = 0;
    virtual std::unique_ptr<LabelPeer> createLabelPeer(TLabel &label, FormPeer &form) = 0;
    virtual std::unique_ptr<ButtonPeer> createButtonPeer(TButton &button, FormPeer &form) = 0;
    virtual std::unique_ptr<BevelPeer> createBevelPeer(TBevel &bevel, FormPeer &form) = 0;

    // Shows the main form in the show state the program was started with
    // and runs the message loop until quit().
    virtual void run(TForm &mainForm) = 0;
    virtual void quit() = 0;

    // The boxes, modal to the whole application, returning once closed. The
    // owner is the form they report to; none means the active window.
    virtual void showMessage(TForm *owner, const std::string &caption, const std::string &text) = 0;
    virtual void showError(TForm *owner, const std::string &caption, const std::string &text) = 0;

    // The application is about to free its forms and end normally.
    virtual void ending() {}
};
