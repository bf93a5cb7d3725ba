// Strict UTF-8 reading and the character classes the regional settings are
// checked against, without the C library's locale-dependent classification.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace rtl {

// Well-formed UTF-8 throughout: no stray or missing continuation byte, no
// overlong form, no surrogate, nothing above U+10FFFF.
bool isValidUtf8(std::string_view text);

// Exactly one well-formed UTF-8 character.
bool isOneCharacter(std::string_view text);

// A control character (C0, DEL, C1) or an invisible format character, which
// includes every mark and override that steers the direction of text.
bool isControlOrFormat(char32_t code);

// A control character (C0, DEL, C1).
bool isControl(char32_t code);

// The characters of well-formed UTF-8 text with the controls left out.
std::string withoutControls(std::string_view text);

// Well-formed UTF-8 text with every embedding, override and isolate that it
// opens and leaves open closed at its end, so that the text orders only
// itself and never what follows it.
std::string withDirectionsClosed(std::string_view text);

// Whether well-formed UTF-8 text holds a character of a script written from
// right to left (Hebrew, Arabic, Syriac, Thaana, N'Ko and their kin), or a
// mark, embedding, override or isolate that makes text right to left.
bool hasRightToLeftCharacter(std::string_view text);

// A separator that keeps a number in one piece whatever text surrounds it:
// the common number separators (",", ".", "/", ":", the no-break spaces)
// and the Arabic decimal and thousands separators. Others, such as an
// apostrophe or a plain space, let a right-to-left word next to the number
// draw the digits on either side of them in swapped order.
bool keepsNumberTogether(std::string_view separator);

// The code of a text that is one well-formed character.
char32_t onlyCharacter(std::string_view text);

// Appends a character in UTF-8: the one encoder of the tree. The code is a
// character's, below U+110000 and no surrogate.
void appendUtf8(std::string &out, char32_t code);

// UTF-16 text (as Windows reports it) in UTF-8; nothing where a surrogate
// stands unpaired, since such a text holds no character there.
std::optional<std::string> utf8FromUtf16(std::u16string_view text);

} // namespace rtl
