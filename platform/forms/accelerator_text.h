// Captions mark their accelerator key with "&": "&7" shows "7" with the 7
// underlined, and "&&" shows one "&". Text that comes from outside the form
// description, such as a currency symbol, goes into a caption through these
// so that an "&" in it is shown as itself.
#pragma once

#include <string>
#include <string_view>

// The caption that shows the text as it is: every "&" doubled.
std::string literalCaption(std::string_view text);

// What a caption shows: "&&" is one "&"; any other "&" only marks the
// character after it and is not shown itself.
std::string shownCaption(std::string_view caption);
