// The resources a program for the page carries in itself (the form
// description), by name; the program's build makes the source that defines
// it from its resource files.
#pragma once

#include <optional>
#include <string>

namespace web {

std::optional<std::string> programResource(const std::string &name);

} // namespace web
