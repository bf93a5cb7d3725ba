// A platform without a display for the framework's tests: its peers record
// what the framework tells them, text measures a fixed width per character,
// and the focus is a pointer.
#pragma once

#include "forms/peers.h"

#include <functional>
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
    // The boxes shown: caption, text, whether an owner was given, and
    // whether the framework held the modal state while it was open.
    struct Box {
        std::string kind;
        std::string caption;
        std::string text;
        bool owned;
        bool modal;
    };
    std::vector<Box> boxes;
    // Runs while a box is open, as a user would act behind it.
    std::function<void(const Box &)> whileBoxOpen;
    int quits = 0;
    int shown = 0;
    bool formShowing = true;
    const TButton *focus = nullptr;

    std::string programFilePath() const override { return programPath; }
    std::optional<std::string> formDescription(const std::string &resourceName) const override;
    int pixelsPerInch() const override { return displayPixelsPerInch; }
    int textHeight(const TFont &font) const override;

    std::unique_ptr<FormPeer> createFormPeer(TForm &form) override;

    void run(TForm &mainForm) override;
    void quit() override { ++quits; }
    void showMessage(TForm *owner, const std::string &caption, const std::string &text) override {
        showBox("message", owner, caption, text);
    }
    void showError(TForm *owner, const std::string &caption, const std::string &text) override {
        showBox("error", owner, caption, text);
    }

private:
    void showBox(const char *kind, TForm *owner, const std::string &caption, const std::string &text);
};
