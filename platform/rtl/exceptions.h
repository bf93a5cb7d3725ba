// The exception kinds a handler may raise; the application reports any that
// escapes a handler in the error box.
#pragma once

#include <exception>
#include <string>
#include <utility>

namespace rtl {

class Exception : public std::exception {
public:
    explicit Exception(std::string message) : message_(std::move(message)) {}
    const std::string &Message() const noexcept { return message_; }
    const char *what() const noexcept override { return message_.c_str(); }

private:
    std::string message_;
};

// A text that does not read as a number.
class EConvertError : public Exception {
public:
    using Exception::Exception;
};

// An object used as a class it is not.
class EInvalidCast : public Exception {
public:
    using Exception::Exception;
};

// The silent kind: dropped without a box.
class EAbort : public Exception {
public:
    using Exception::Exception;
};

} // namespace rtl
