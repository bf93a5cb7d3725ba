// A button's caption as the page shows it: the text before the accelerator
// character, that character (underlined), and the text after it, with "&&"
// shown as one "&" and no other "&" shown.
#pragma once

#include <string>
#include <string_view>

namespace web {

struct CaptionParts {
    std::string before;
    std::string accelerator; // one UTF-8 character, or empty
    std::string after;

    bool operator==(const CaptionParts &) const = default;
};

CaptionParts captionParts(std::string_view caption);

} // namespace web
