// A platform without a display for the framework's tests: its peers record
// what the framework tells them, text measures a fixed width per character,
// and the focus is a pointer.
#pragma once

#include "forms/peers.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

class TButton;
class TControl;

class RecordingPlatform : public FormsPlatform {
public:
    // Each character of a text (a UTF-8 sequence) is this wide; a line is
    // as high as the font's height without its sign, plus this.
    static constexpr int characterWidth = 7;
    static constexpr int leading = 3;

    std::string programPath = "/usr/bin/cashreg";
    int displayPixelsPerInch = 120;
    // What measuring the zero gives, where not the line height (a display
    // without fonts measures 0).
    std::optional<int> zeroHeight;
    std::map<std::string, std::string> resources;

    // What the peers were told, in order: "label Name caption", ...
    std::vector<std::string> log;
    // Announcements made, and whether an assistive client listens.
    std::vector<std::string> announced;
    bool listening = false;
    // The boxes shown: caption, text, and whether an owner was given.
    struct Box {
        std::string kind;
        std::string caption;
        std::string text;
        bool owned;
    };
    std::vector<Box> boxes;
    int quits = 0;
    bool formShowing = true;
    const TButton *focus = nullptr;

    std::string programFilePath() const override { return programPath; }
    std::string lowerCase(std::string_view text) const override;
    std::optional<std::string> formDescription(const std::string &resourceName) const override;
    int pixelsPerInch() const override { return displayPixelsPerInch; }
    int textHeight(const TFont &font) const override;

    std::unique_ptr<FormPeer> createFormPeer(TForm &form) override;
    std::unique_ptr<LabelPeer> createLabelPeer(TLabel &label, FormPeer &form) override;
    std::unique_ptr<ButtonPeer> createButtonPeer(TButton &button, FormPeer &form) override;
    std::unique_ptr<BevelPeer> createBevelPeer(TBevel &bevel, FormPeer &form) override;

    void run(TForm &) override {}
    void quit() override { ++quits; }
    void showMessage(TForm *owner, const std::string &caption, const std::string &text) override {
        boxes.push_back({"message", caption, text, owner != nullptr});
    }
    void showError(TForm *owner, const std::string &caption, const std::string &text) override {
        boxes.push_back({"error", caption, text, owner != nullptr});
    }
};
