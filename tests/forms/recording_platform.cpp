/*
 * Gives the framework peers that draw nothing and only record what they are told. Label and button
 * peers hold a reference to the shared RecordingPlatform, so every form's controls log into the
 * same platform and share one focus pointer. The form peer creates the control peers. Labels
 * measure characterWidth per UTF-8 character, by textHeight of their font. showBox records each
 * message or error box and runs whileBoxOpen before it returns, so a test can act as if behind the
 * open box.
 */
#include "recording_platform.h"

#include "forms/bevel.h"
#include "forms/button.h"
#include "forms/form.h"
#include "forms/label.h"
#include "forms/modal_state.h"

#include <cstdlib>

namespace {

// Counts UTF-8 sequences by skipping continuation bytes (10xxxxxx): "nü" is three bytes, but only
// 'n' and the lead byte of ü count, giving 2.
int characters(std::string_view text) {
    int n = 0;
    for (const char c : text)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++n;
    return n;
}

class RecordingLabelPeer : public LabelPeer {
public:
    RecordingLabelPeer(RecordingPlatform &platform, TLabel &label) : platform_(platform), label_(label) {}
    void boundsChanged() override { platform_.log.push_back("label " + label_.Name() + " bounds"); }
    void captionChanged(bool tell) override {
        platform_.log.push_back("label " + label_.Name() + " caption " + label_.Caption() +
                                (tell ? " told" : ""));
    }
    void colorChanged() override { platform_.log.push_back("label " + label_.Name() + " color"); }
    void fontChanged() override { platform_.log.push_back("label " + label_.Name() + " font"); }
    // Width is characterWidth per shown character: "$1,000.00" has 9, so 63 pixels, and the form's
    // extent becomes 240 + 63.
    TSize measureText(std::string_view shown) const override {
        platform_.log.push_back("label " + label_.Name() + " measured");
        return {RecordingPlatform::characterWidth * characters(shown), platform_.textHeight(label_.Font())};
    }

private:
    RecordingPlatform &platform_;
    TLabel &label_;
};

class RecordingButtonPeer : public ButtonPeer {
public:
    RecordingButtonPeer(RecordingPlatform &platform, TButton &button)
        : platform_(platform), button_(button) {}
    void boundsChanged() override {}
    void captionChanged() override {}
    void fontChanged() override { platform_.log.push_back("button " + button_.Name() + " font"); }
    // The platform keeps a single focus pointer, so giving one button the focus takes it from any
    // other.
    bool focused() const override { return platform_.focus == &button_; }
    void setFocus() override { platform_.focus = &button_; }

private:
    RecordingPlatform &platform_;
    TButton &button_;
};

class RecordingBevelPeer : public BevelPeer {
public:
    void boundsChanged() override {}
};

class RecordingFormPeer : public FormPeer {
public:
    RecordingFormPeer(RecordingPlatform &platform, TForm &form) : platform_(platform), form_(form) {}
    std::unique_ptr<LabelPeer> createLabelPeer(TLabel &label) override {
        return std::make_unique<RecordingLabelPeer>(platform_, label);
    }
    std::unique_ptr<ButtonPeer> createButtonPeer(TButton &button) override {
        return std::make_unique<RecordingButtonPeer>(platform_, button);
    }
    std::unique_ptr<BevelPeer> createBevelPeer(TBevel &) override {
        return std::make_unique<RecordingBevelPeer>();
    }

    void captionChanged() override { platform_.log.push_back("form caption " + form_.Caption()); }
    void colorChanged() override { platform_.log.push_back("form color"); }
    void designBoundsChanged() override { platform_.log.push_back("form bounds"); }
    void loaded() override { platform_.log.push_back("form loaded"); }
    void extentChanged() override { platform_.log.push_back("form extent"); }
    // Shown, the window gives the first button in the focus order the focus.
    void showAtStart() override {
        ++platform_.shown;
        // Only a window with no focused button yet picks the first one, so a focus set before
        // showing is kept.
        if (!platform_.focus)
            if (TButton *first = form_.FindNextControl(nullptr, true)) first->SetFocus();
    }
    bool showing() const override { return platform_.formShowing; }
    // Closing goes back into the framework through FormInput rather than being logged.
    void close() override { FormInput::formClosed(form_); }
    bool assistiveClientListens() const override { return platform_.listening; }
    void announce(const std::string &text) override { platform_.announced.push_back(text); }

private:
    RecordingPlatform &platform_;
    TForm &form_;
};

} // namespace

std::optional<std::string> RecordingPlatform::formDescription(const std::string &resourceName) const {
    const auto found = resources.find(resourceName);
    if (found == resources.end()) return std::nullopt;
    return found->second;
}

int RecordingPlatform::textHeight(const TFont &font) const {
    // zeroHeight, when set, replaces the height for every font; otherwise a font of height -17
    // gives 17 + 3 = 20.
    if (zeroHeight) return *zeroHeight;
    return std::abs(font.height) + leading;
}

std::unique_ptr<FormPeer> RecordingPlatform::createFormPeer(TForm &form) {
    return std::make_unique<RecordingFormPeer>(*this, form);
}

// Shows the main form and returns at once; there is no event loop to run.
void RecordingPlatform::run(TForm &mainForm) {
    mainForm.peer().showAtStart();
}

void RecordingPlatform::showBox(const char *kind, TForm *owner, const std::string &caption,
                                const std::string &text) {
    // modal records whether the framework held the modal state at the moment the box was shown;
    // owned records only whether an owner was passed.
    boxes.push_back({kind, caption, text, owner != nullptr, modalBoxOpen()});
    if (whileBoxOpen) whileBoxOpen(boxes.back());
}
