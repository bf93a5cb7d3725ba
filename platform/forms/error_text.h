// The text the error box shows for an exception's message.
#pragma once

#include <string>
#include <string_view>

// The message with a full stop appended when it ends in a character whose
// code is above that of "." (a letter or a digit gains one; ".", "!" and ")"
// stay as they are).
std::string errorBoxText(std::string_view message);
