// The text form of a window's description: nested
//   object Name: TClass
//     Property = value
//   end
// blocks, values being integers (decimal, or hexadecimal after "$"),
// 'quoted' strings (with #nnn character codes), identifiers and [sets].
#pragma once

#include "rtl/exceptions.h"

#include <string>
#include <string_view>
#include <vector>

struct DescriptionValue {
    enum class Kind { Integer, String, Identifier, Set };
    Kind kind = Kind::Integer;
    long long integer = 0;
    std::string text;               // a string's UTF-8 text, or an identifier
    std::vector<std::string> items; // a set's identifiers
};

struct DescriptionProperty {
    std::string name;
    DescriptionValue value;
    int line = 0;
};

struct DescriptionObject {
    std::string name;
    std::string className;
    int line = 0;
    std::vector<DescriptionProperty> properties;
    std::vector<DescriptionObject> children;
};

// A description that cannot be read or built; names the line at fault.
class EFormDescriptionError : public rtl::Exception {
public:
    EFormDescriptionError(const std::string &source, int line, const std::string &what)
        : rtl::Exception(source + " line " + std::to_string(line) + ": " + what), line_(line) {}
    int line() const { return line_; }

private:
    int line_;
};

DescriptionObject parseFormDescription(std::string_view text, const std::string &sourceName);
