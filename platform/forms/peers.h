// Everything a platform does for the framework, and the one way it hands the
// framework what the user does. A platform is a FormsPlatform (the display,
// the program's resources, the message loop and the boxes) and the peers it
// makes: each form owns a FormPeer, which makes a peer for every control on
// the form, as a windowed control of the original framework owns its window
// handle. The framework keeps every control's stored state and every rule
// that does not depend on the toolkit, and tells the peer what changed; the
// peer reads the new state back from its control, shows it, and passes input
// to FormInput and nowhere else.
//
// What the framework keeps, so that no platform keeps a copy of it:
// - the stored state: names, bounds, captions, colours, fonts, tab orders,
//   the bound handlers;
// - the rules: the focus order and the Tab and arrow moves, Enter, the
//   dialog-character search and the accelerators, the scaling of the layout,
//   the labels' sizes, how far the controls reach (the scroll bars' extent),
//   what an assistive client calls each control, the boxes' texts and the
//   title, and the modal state while a box is open;
// - the regional settings' first reading: once, as the application object
//   is made, after the platform and before any form.
//
// What a platform keeps: which control has the keyboard focus (the toolkit
// knows; the framework asks focused()), how a window is framed and placed,
// the drawing, the translation of its toolkit's events into FormInput's
// calls, and the system's announcements that the user's regional settings
// changed: on each, it has the run-time layer read them again
// (rtl/regional_settings.h), refreshing nothing, so that they show from the
// next refresh or Serve. A platform never reads a peer back from the framework as its own
// type: the form's peer makes the controls' peers, so it knows them, and the
// platform keeps its own forms' windows where it needs them (a box's owner).
//
// A member with a body here has a default that a platform may keep; one
// without must be written by every platform.
#pragma once

#include "forms/font.h"
#include "forms/keys.h"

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

// What every control's peer does. The control's state is read back from the
// control the peer was made for.
class ControlPeer {
public:
    virtual ~ControlPeer() = default;
    // The control has a new place or size on its form's surface (form
    // coordinates, before any scrolling): the peer moves what shows it.
    virtual void boundsChanged() = 0;
    // The control has its name, which a platform may show to tools.
    virtual void nameChanged() {}
};

// A label: drawn on the form's surface, filled with Color(), its
// ShownCaption() in Font() at its top left, no wrapping. It takes no focus
// and no input.
class LabelPeer : public ControlPeer {
public:
    // The text changed; the peer repaints, and when told so lets listening
    // assistive clients know that what the label shows changed (once the
    // form is loaded; never for the texts the description stores).
    virtual void captionChanged(bool tellAssistiveClients) = 0;
    virtual void colorChanged() = 0;
    virtual void fontChanged() = 0;
    // SpokenDescription() changed: what an assistive client reads out to
    // say what the label stands for ("Order total"). A platform without
    // assistive clients leaves it.
    virtual void spokenDescriptionChanged() {}
    // The advance width of the text and the height of a line, in the
    // label's font: what the label sizes itself to.
    virtual TSize measureText(std::string_view shown) const = 0;
};

// A push button: the desktop's own, its Caption() centred in Font(), drawn
// in the default-button style while it has the focus. The peer passes a
// click (the pointer released over it), Space released on it and an
// assistive client's press to FormInput::buttonPressed; the keys of the
// dialog and typed characters to FormInput::keyDown and characterTyped.
class ButtonPeer : public ControlPeer {
public:
    virtual void captionChanged() = 0;
    // SpokenText() changed (its spoken name or its caption): what an
    // assistive client calls the button. A platform without assistive
    // clients leaves it.
    virtual void spokenTextChanged() {}
    virtual void fontChanged() = 0;
    // Whether the button has its window's keyboard focus, whether or not
    // the window is active.
    virtual bool focused() const = 0;
    // Gives it the focus; in a window that is not active, the focus it gets
    // when the window is next activated.
    virtual void setFocus() = 0;
};

// A lowered bevel: a one-pixel outline in the desktop's 3-D shadow colour
// (left column and top row) and highlight colour (right column and bottom
// row), the inside not painted. No input.
class BevelPeer : public ControlPeer {};

// A form: a top-level window framed by the window manager, its client area
// filled with the form's Color(), a surface over it that holds the
// controls, scroll bars while the controls reach past the client area.
class FormPeer {
public:
    virtual ~FormPeer() = default;

    // The peers of the controls on this form, made as each control is
    // created, in description order: drawn controls stack in that order, and
    // buttons above all of them (see loaded()).
    virtual std::unique_ptr<LabelPeer> createLabelPeer(TLabel &label) = 0;
    virtual std::unique_ptr<ButtonPeer> createButtonPeer(TButton &button) = 0;
    virtual std::unique_ptr<BevelPeer> createBevelPeer(TBevel &bevel) = 0;

    virtual void nameChanged() {}
    virtual void captionChanged() = 0;
    virtual void colorChanged() = 0;
    // The stored place of the frame's top-left corner and the outer size,
    // frame and title bar included; used as stored, never centred.
    virtual void designBoundsChanged() = 0;
    // Every control is read, scaled and has its final size and font: the
    // peer stacks them (buttons above the drawn controls, each kind in
    // description order) and sizes the scrolled surface to Extent().
    virtual void loaded() = 0;
    // Once loaded: how far the controls reach (TForm::Extent()) changed; a
    // scroll bar shows exactly while they reach past the client area.
    virtual void extentChanged() = 0;

    // Shows the window for the first time, in the show state the program
    // was started with (maximised, minimised without activation, or
    // normal). When it is first activated with no button focused, the
    // focus goes to TForm::FindNextControl(nullptr, true); whenever it is
    // activated again, back to the button that had it. The focus order is
    // the framework's alone.
    virtual void showAtStart() = 0;
    virtual bool showing() const = 0;
    // Asks the window to close; once it has, the peer calls
    // FormInput::formClosed.
    virtual void close() = 0;

    // Whether an assistive client listens, and having it say a text without
    // showing anything or moving the focus. Without assistive clients:
    // nobody listens.
    virtual bool assistiveClientListens() const { return false; }
    virtual void announce(const std::string &) {}
};

// The platform the application runs on: the forms' peers, the display's
// measurements, the program's resources, the message loop and the boxes.
// The application object owns it, and it outlives every form.
class FormsPlatform {
public:
    virtual ~FormsPlatform() = default;

    // The program file's path as the system gives it, for the title.
    virtual std::string programFilePath() const = 0;
    // Lower case of a UTF-8 text, by the platform's rule; by default the
    // ASCII letters alone.
    virtual std::string lowerCase(std::string_view text) const {
        std::string lower(text);
        for (char &c : lower)
            if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
        return lower;
    }
    // The form description stored in the program under the resource name;
    // none when the program holds no such resource.
    virtual std::optional<std::string> formDescription(const std::string &resourceName) const = 0;

    // The display's logical pixels per inch (vertical).
    virtual int pixelsPerInch() const = 0;
    // The height of a line of text in the font on the display: what
    // measuring the zero gives.
    virtual int textHeight(const TFont &font) const = 0;

    virtual std::unique_ptr<FormPeer> createFormPeer(TForm &form) = 0;

    // Shows the main form (FormPeer::showAtStart) and runs the message loop until
    // quit(). Input arrives through FormInput while it runs.
    virtual void run(TForm &mainForm) = 0;
    virtual void quit() = 0;

    // The boxes, modal to the whole application, returning once closed. The
    // owner is the form they report to, which they are transient for and
    // centred on the screen of; none means the active window. The framework
    // holds the modal state (forms/modal_state.h) around the call: while a
    // box is open FormInput refuses every press, and the platform keeps the
    // other windows from taking clicks and keys as its window system does.
    // Afterwards the window that was active is active again, the focus on
    // the button that had it.
    // The notice: the text in the desktop's message font, wrapped within half
    // the screen's width; one "OK" button, both default and cancel.
    virtual void showMessage(TForm *owner, const std::string &caption, const std::string &text) = 0;
    // The error box: the desktop's stop icon and the text; one "OK" button.
    virtual void showError(TForm *owner, const std::string &caption, const std::string &text) = 0;

    // The application is about to free its forms and end normally.
    virtual void ending() {}
};

// The one place where what the user does enters the framework. A peer turns
// its toolkit's events into these calls and makes no other call into the
// framework for them; each refuses the input while a box is open (and says
// it was used, so that it goes no further).
class FormInput {
public:
    // A key went down while the form's window had the keyboard, once more
    // for every auto-repeat: Tab (Shift+Tab as Tab with Shift), Enter (also
    // the numeric keypad's), Escape or an arrow key, with the modifiers
    // held. Which button it concerns is the one focused(). Returns whether
    // the form used it; the peer then lets the toolkit do nothing more with
    // it. Space is the button's own: the peer presses the button when
    // Space is released.
    static bool keyDown(TForm &form, TKey key, TShiftState shift);
    // A character typed (one character, UTF-8) that the focused control
    // took none of, with the modifiers held when it was typed; a key that
    // types no character sends none. Returns whether a control claimed it.
    static bool characterTyped(TForm &form, const std::string &character, TShiftState shift);
    // The user pressed the button: a click, Space released on it, or an
    // assistive client's press.
    static void buttonPressed(TButton &button);
    // The form's window has closed: after FormPeer::close(), the title
    // bar's close box, its keyboard equivalent, the window menu or the
    // taskbar. For the main form that ends the program.
    static void formClosed(TForm &form);
};
