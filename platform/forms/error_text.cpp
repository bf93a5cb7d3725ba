#include "forms/error_text.h"

std::string errorBoxText(std::string_view message) {
    std::string text(message);
    // In UTF-8 the last byte of a character above U+007F is above "." too,
    // so the last byte decides as the last character's code would.
    if (!text.empty() && static_cast<unsigned char>(text.back()) > '.') text += '.';
    return text;
}
