#include "forms/form.h"

#include "forms/button.h"
#include "forms/dispatch.h"

#include <algorithm>

TForm::TForm(FormsPlatform &platform) : platform_(platform) {
    peer_ = platform.createFormPeer(*this);
}

TForm::~TForm() {
    // The controls' peers live on the form's, so they go first.
    controls_.clear();
}

void TForm::setName(std::string name) {
    name_ = std::move(name);
    peer_->nameChanged();
}

void TForm::Closed() {
    if (closedHook_) closedHook_();
}

void TForm::setDesignBounds(int left, int top, int width, int height) {
    designBounds_ = {left, top, width, height};
    peer_->designBoundsChanged();
}

void TForm::setCaption(const std::string &caption) {
    caption_ = caption;
    peer_->captionChanged();
}

void TForm::setColor(TColor color) {
    color_ = color;
    peer_->colorChanged();
    for (const auto &control : controls_)
        control->parentColorChanged();
}

void TForm::addControl(std::unique_ptr<TControl> control) {
    controls_.push_back(std::move(control));
}

// Once loaded, a control that grows past the extent widens it at once; one
// that stood at its edge and moved in may narrow it, so it is measured again.
void TForm::controlPlaced(const TRect &before, const TRect &after) {
    if (!loaded_) return;
    const int right = after.left + after.width;
    const int bottom = after.top + after.height;
    if (before.left + before.width < extent_.width && before.top + before.height < extent_.height) {
        if (right <= extent_.width && bottom <= extent_.height) return;
        extent_ = {std::max(extent_.width, right), std::max(extent_.height, bottom)};
        peer_->extentChanged();
        return;
    }
    measureExtent();
}

void TForm::measureExtent() {
    TSize extent;
    for (const auto &control : controls_) {
        const TRect &b = control->BoundsRect();
        extent.width = std::max(extent.width, b.left + b.width);
        extent.height = std::max(extent.height, b.top + b.height);
    }
    if (extent == extent_) return;
    extent_ = extent;
    if (loaded_) peer_->extentChanged();
}

std::vector<TButton *> TForm::Buttons() const {
    std::vector<TButton *> result;
    for (const auto &control : controls_)
        if (auto *button = dynamic_cast<TButton *>(control.get())) result.push_back(button);
    return result;
}

std::vector<TButton *> TForm::FocusOrder() const {
    std::vector<TButton *> order = Buttons();
    std::stable_sort(order.begin(), order.end(),
                     [](const TButton *x, const TButton *y) { return x->TabOrder < y->TabOrder; });
    return order;
}

TButton *TForm::ActiveControl() const {
    for (TButton *button : Buttons())
        if (button->Focused()) return button;
    return nullptr;
}

TButton *TForm::FindNextControl(const TButton *from, bool forward) const {
    std::vector<TButton *> order = FocusOrder();
    order.erase(std::remove_if(order.begin(), order.end(),
                               [from](const TButton *b) { return b != from && !(b->Visible && b->Enabled); }),
                order.end());
    if (order.empty()) return nullptr;
    const auto at = std::find(order.begin(), order.end(), from);
    if (at == order.end()) return forward ? order.front() : order.back();
    const size_t i = size_t(at - order.begin());
    const size_t n = order.size();
    return order[forward ? (i + 1) % n : (i + n - 1) % n];
}

bool TForm::KeyDown(TButton *active, TKey key, TShiftState shift) {
    const auto moveFocus = [&](bool forward) {
        if (TButton *next = FindNextControl(active, forward)) next->SetFocus();
        return true;
    };
    switch (key) {
    case TKey::tab:
        if (shift.ctrl || shift.alt) return false;
        return moveFocus(!shift.shift);
    case TKey::right:
    case TKey::down:
        // With Alt, the arrows belong to the window manager.
        if (shift.alt || !active) return active != nullptr;
        return moveFocus(true);
    case TKey::left:
    case TKey::up:
        if (shift.alt || !active) return active != nullptr;
        return moveFocus(false);
    case TKey::enter:
        if (!active) return false;
        if (!shift.shift && !shift.ctrl && !shift.alt) active->Click();
        return true;
    case TKey::escape:
        // No button is the form's cancel button.
        return active != nullptr;
    case TKey::other:
        break;
    }
    return false;
}

bool TForm::DialogChar(const std::string &typed, TShiftState shift) {
    // Not a character typed with Ctrl held (X makes control characters of
    // some such keys and not of others), nor Alt+Space, the window menu's
    // key.
    if (typed.empty() || shift.ctrl || (typed == " " && shift.alt)) return false;
    std::string character = typed;
    if (OnDialogChar) {
        bool seen = false;
        dispatchEvent([&] {
            OnDialogChar(this, character);
            seen = true;
        });
        // A handler that failed has said nothing about the character.
        if (!seen) return false;
    }
    return !character.empty() && pressAccelerator(character);
}

namespace {

// Accelerators are ASCII digits, letters and marks; other characters match
// only as they are.
char foldCase(char c) {
    return (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c;
}

bool sameCharacterCaseAside(const std::string &a, const std::string &b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(),
                                              [](char x, char y) { return foldCase(x) == foldCase(y); });
}

} // namespace

// Labels would claim only with a focus control and bevels never do, so only
// the buttons can answer; they are asked in description order.
bool TForm::pressAccelerator(const std::string &character) {
    for (TButton *button : Buttons()) {
        if (button->Accelerator().empty() || !sameCharacterCaseAside(button->Accelerator(), character))
            continue;
        if (!button->Visible || !button->Enabled) continue;
        button->Click();
        return true;
    }
    return false;
}
