// The application object's title when the program sets none.
#pragma once

#include <functional>
#include <string>
#include <string_view>

// Lower case of a UTF-8 text; the platform's, which knows the characters'
// case.
using LowerCase = std::function<std::string(std::string_view text)>;

// The title a program file's name gives: without its folder, cut at the
// first full stop, every character after the first in lower case.
std::string titleFromProgramPath(std::string_view path, const LowerCase &lower);
