// Typed reading of the values in one form description, for the loader and
// for the control classes that read their own properties: every refusal
// names the description and the line at fault.
#pragma once

#include "forms/colors.h"
#include "forms/font.h"
#include "forms/form_description.h"
#include "forms/object.h"

#include <initializer_list>
#include <optional>
#include <string>
#include <utility>
#include <vector>

// Left, top, width and height as far as a block stores them.
struct DescriptionBounds {
    std::optional<int> left, top, width, height;
};

class DescriptionReader {
public:
    using Handlers = std::vector<std::pair<std::string, TNotifyEvent>>;
    DescriptionReader(const std::string &source, const Handlers &handlers)
        : source_(source), handlers_(handlers) {}

    [[noreturn]] void fail(int line, const std::string &what) const;
    [[noreturn]] void unknownProperty(const DescriptionObject &o, const DescriptionProperty &p) const;

    long long integer(const DescriptionProperty &p, long long lo, long long hi) const;
    const std::string &string(const DescriptionProperty &p) const;
    const std::string &identifier(const DescriptionProperty &p) const;
    bool boolean(const DescriptionProperty &p) const;
    // Refuses every identifier but the allowed ones.
    void expect(const DescriptionProperty &p, std::initializer_list<const char *> allowed) const;
    TColor color(const DescriptionProperty &p) const;
    // The published handler a property names.
    TNotifyEvent handler(const DescriptionProperty &p) const;

    // Whether the property is one of the four edges, which it then stores.
    bool geometry(const DescriptionProperty &p, DescriptionBounds &b) const;
    // Whether the property is one of Font's, which it then stores.
    bool fontProperty(const DescriptionProperty &p, TFont &font) const;

private:
    const std::string &source_;
    const Handlers &handlers_;
};
