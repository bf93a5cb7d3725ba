// The page's side of the web peers (web_page.js), as the program calls it,
// and the few C++ helpers that pass texts to and from it. Elements are
// known by handles; 0 is none.
#pragma once

#include <string>
#include <string_view>

namespace web {

enum class ElementKind { formWindow = 0, surface = 1, label = 2, bevel = 3, button = 4 };

extern "C" {
void cashreg_page_start();
double cashreg_device_pixel_ratio();
int cashreg_program_path(char *out, int size);
int cashreg_lower_case(const char *text, char *out, int size);
int cashreg_element_create(int kind, int parent);
void cashreg_element_remove(int element);
void cashreg_element_place(int element, int left, int top, int width, int height);
void cashreg_element_style(int element, const char *property, const char *value);
void cashreg_element_attribute(int element, const char *name, const char *value);
void cashreg_element_text(int element, const char *text);
void cashreg_element_hidden(int element, int hidden);
void cashreg_button_caption(int element, const char *before, const char *accelerator, const char *after);
void cashreg_element_focus(int element);
int cashreg_element_focused(int element);
void cashreg_measure_text(const char *font, const char *text, double *widthAndHeight);
void cashreg_set_title(const char *title);
void cashreg_page_color(const char *color);
int cashreg_next_event(int *fields, char *text, int size);
int cashreg_box_open(int kind, const char *caption, const char *text);
int cashreg_box_fits(int kind, const char *caption, const char *text);
void cashreg_announce(const char *text);
void cashreg_page_ended(const char *text, const char *action);
}

// A text the page writes into a buffer, returning its length: taken in one
// go, or again with room enough.
template <class Writer> std::string textFromPage(Writer &&write) {
    std::string text(128, '\0');
    for (;;) {
        const int length = write(text.data(), int(text.size()));
        if (length < 0) return {};
        if (std::size_t(length) < text.size()) {
            text.resize(std::size_t(length));
            return text;
        }
        text.assign(std::size_t(length) + 1, '\0');
    }
}

// An element of the page, removed with its owner.
class Element {
public:
    Element(ElementKind kind, int parent) : handle_(cashreg_element_create(int(kind), parent)) {}
    ~Element() { cashreg_element_remove(handle_); }
    Element(const Element &) = delete;
    Element &operator=(const Element &) = delete;

    int handle() const { return handle_; }
    void style(const char *property, const std::string &value) const {
        cashreg_element_style(handle_, property, value.c_str());
    }
    void attribute(const char *name, const std::string &value) const {
        cashreg_element_attribute(handle_, name, value.c_str());
    }
    void removeAttribute(const char *name) const { cashreg_element_attribute(handle_, name, nullptr); }

private:
    int handle_;
};

} // namespace web
