// A top-level window built from a form description: a client in the form's
// colour, controls at their stored places, scroll bars when the controls
// reach past the client area. The form keeps its controls, their focus
// order and how far they reach, and answers the keys of a dialog: Tab and
// the arrows move the focus, Enter presses the focused button, and a typed
// character presses the button whose accelerator it is.
#pragma once

#include "forms/colors.h"
#include "forms/control.h"
#include "forms/font.h"
#include "forms/keys.h"
#include "forms/object.h"
#include "forms/peers.h"
#include "forms/scaling_rule.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class TButton;

// What a form class publishes to its description: control fields by name
// and event handlers by name.
struct TPublished {
    std::string className;
    // Stores the control in the field when it is of the field's class.
    using FieldBinder = std::function<bool(TObject *control)>;
    std::vector<std::pair<std::string, FieldBinder>> fields;
    std::vector<std::pair<std::string, TNotifyEvent>> methods;

    template <class Control> void field(std::string name, Control *&member) {
        fields.emplace_back(std::move(name), [&member](TObject *control) {
            member = dynamic_cast<Control *>(control);
            return member != nullptr;
        });
    }
    template <class Form> void method(const char *name, Form *form, void (Form::*handler)(TObject *)) {
        methods.emplace_back(name, [form, handler](TObject *sender) { (form->*handler)(sender); });
    }
};

// Sees a typed character before the form offers it to its controls, and may
// put in its place the character whose key it stands for, or empty it so
// that no control claims it.
using TDialogCharEvent = std::function<void(TObject *Sender, std::string &Char)>;

class TForm : public TObject, private ControlContainer {
public:
    explicit TForm(FormsPlatform &platform);
    ~TForm() override;
    TForm(const TForm &) = delete;
    TForm &operator=(const TForm &) = delete;

    // Reads the description stored under the resource name, creates and
    // binds its controls, scales the layout to the display and then runs
    // the creation event. Throws EFormDescriptionError on a bad description.
    void loadDescription(const std::string &resourceName, const TPublished &published);
    void loadDescriptionText(std::string_view text, const std::string &sourceName,
                             const TPublished &published);

    const std::string &Name() const { return name_; }
    void setName(std::string name);

    // Asks the window to close; for the main form that ends the program once
    // it has.
    void Close() { peer_->close(); }
    void setClosedHook(std::function<void()> hook) { closedHook_ = std::move(hook); }

    // Stored window position and outer size (frame and title bar included).
    const TRect &DesignBounds() const { return designBounds_; }
    void setDesignBounds(int left, int top, int width, int height);

    const std::string &Caption() const { return caption_; }
    void setCaption(const std::string &caption);
    TColor Color() const { return color_; }
    void setColor(TColor color);
    TFont &Font() { return font_; }
    const TFont &Font() const { return font_; }

    int PixelsPerInch = 120;
    int TextHeight = 16;
    TNotifyEvent OnCreate;
    TDialogCharEvent OnDialogChar;

    // The controls in description order.
    const std::vector<std::unique_ptr<TControl>> &Controls() const { return controls_; }
    std::vector<TButton *> Buttons() const;
    // The buttons in the order Tab moves through them.
    std::vector<TButton *> FocusOrder() const;
    // The button that has the focus; none when none has.
    TButton *ActiveControl() const;
    // The button after (or before) the given one in the focus order, round
    // the end; from none, the first (or the last).
    TButton *FindNextControl(const TButton *from, bool forward) const;

    // How far the controls reach on the surface: the largest right and
    // bottom edges. Kept from the end of loading on; the peer is told when
    // it changes.
    TSize Extent() const { return extent_; }

    // Has a listening screen reader say the text that wording() returns,
    // once, without showing anything or moving the focus. When none listens
    // the text is not even worded.
    template <class Wording> void announce(Wording &&wording) {
        if (peer_->assistiveClientListens()) peer_->announce(wording());
    }

    FormPeer &peer() const { return *peer_; }
    FormsPlatform &platform() const { return platform_; }
    // Where the form's controls are created.
    ControlSite site() { return {*this, *this, *peer_}; }

private:
    friend class FormLoader;
    friend class FormInput;
    // A key pressed while the focused button (none: the form itself) took
    // none of it. Returns whether the dialog behaviour used it.
    bool KeyDown(TButton *focused, TKey key, TShiftState shift);
    // A typed character nothing took: unless Ctrl is held, or it is the
    // window menu's Alt+Space, it goes through OnDialogChar and is then
    // offered to the buttons in description order; the first whose
    // accelerator it is (case aside) is pressed. Returns whether one was.
    bool DialogChar(const std::string &character, TShiftState shift);
    // The window has closed.
    void Closed();

    void addControl(std::unique_ptr<TControl> control);
    void controlPlaced(const TRect &before, const TRect &after) override;
    // The extent from every control, and the peer told when it changed.
    void measureExtent();
    // Once, after the description is read: the form's font follows the
    // display's pixels per inch; when the zero of that font no longer
    // measures the stored text height, every control is rescaled by its
    // edges and each label's font through its point size. The window's own
    // position and size stay.
    void scaleToDisplay();
    bool pressAccelerator(const std::string &character);

    FormsPlatform &platform_;
    std::string name_;
    std::string caption_;
    TRect designBounds_;
    TColor color_ = clBtnFace;
    TFont font_;
    // Loaded: every control is read and scaled, and the extent is kept.
    bool loaded_ = false;
    TSize extent_;
    std::function<void()> closedHook_;
    // After the state, so that the peer is made once the state it reads
    // exists; the controls (and their peers) after the peer, so that they
    // go first.
    std::unique_ptr<FormPeer> peer_;
    std::vector<std::unique_ptr<TControl>> controls_;
};
