// How a box's text is made to fit the screen, the same on every platform:
// lines broken where a word ends, or inside a word too wide for a line; and
// an error box's message that the screen cannot hold shortened in the middle
// of its quoted part, so that its beginning and its whole ending can be read.
// The platform measures; the rule decides. Texts are UTF-8, and no cut falls
// inside a character.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

// The message, whole if it fits; otherwise with as many characters of its
// elidable part as fit (the part between its first and last "'", or all of
// it), half from the part's start and half from its end, and "…" between
// them. `fits` says whether a text fits the room there is; a text far too
// long is never handed to it whole, only pieces growing from a few hundred
// characters.
std::string shortenedToFit(std::string_view message, const std::function<bool(const std::string &)> &fits);

// The text broken into lines no wider than `width`: after the spaces where
// the words end, and inside a word that is wider than a line on its own.
// A line break in the text ends a line there. `measure` gives a piece's
// width; the spaces that end a line do not count towards it. A line always
// holds at least one character, however narrow the width.
std::vector<std::string> wrappedLines(std::string_view text, int width,
                                      const std::function<int(std::string_view)> &measure);
