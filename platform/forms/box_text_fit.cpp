#include "forms/box_text_fit.h"

#include <cstddef>

namespace {

bool continuationByte(char c) {
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

// Where each character of the text begins, and its end last.
std::vector<std::size_t> characterStarts(std::string_view text) {
    std::vector<std::size_t> starts;
    starts.reserve(text.size() + 1);
    for (std::size_t at = 0; at < text.size(); ++at)
        if (!continuationByte(text[at])) starts.push_back(at);
    starts.push_back(text.size());
    return starts;
}

// The part of a message that may give way: between its first and last
// quote, or all of it; as byte offsets.
struct Elidable {
    std::size_t from;
    std::size_t to;
};

Elidable elidablePart(std::string_view message) {
    const std::size_t first = message.find('\'');
    const std::size_t last = message.rfind('\'');
    if (first != std::string_view::npos && last > first) return {first + 1, last};
    return {0, message.size()};
}

const char ellipsis[] = "\u2026";

} // namespace

std::string shortenedToFit(std::string_view message, const std::function<bool(const std::string &)> &fits) {
    const Elidable part = elidablePart(message);
    const std::vector<std::size_t> starts = characterStarts(message.substr(part.from, part.to - part.from));
    const std::size_t length = starts.size() - 1;
    // The message with only `keep` characters of the part left, half from its
    // start and half from its end.
    const auto keeping = [&](std::size_t keep) {
        const std::size_t front = starts[(keep + 1) / 2];
        const std::size_t back = starts[length - keep / 2];
        std::string text(message.substr(0, part.from + front));
        text += ellipsis;
        text += message.substr(part.from + back);
        return text;
    };
    // Laying out a text costs in proportion to its length, so what is kept
    // grows from little, doubling, until it no longer fits, and is then
    // narrowed down.
    std::size_t fitting = 0; // kept characters known to fit (or none)
    std::size_t tooMany = length;
    for (std::size_t probe = 256; probe < length; probe *= 2) {
        if (!fits(keeping(probe))) {
            tooMany = probe;
            break;
        }
        fitting = probe;
    }
    if (tooMany == length) {
        std::string whole(message);
        if (fits(whole)) return whole;
    }
    while (tooMany - fitting > 1) {
        const std::size_t probe = fitting + (tooMany - fitting) / 2;
        if (fits(keeping(probe)))
            fitting = probe;
        else
            tooMany = probe;
    }
    return keeping(fitting);
}

namespace {

// The longest start of the word, in whole characters and at least one,
// that is no wider than the width: the whole word where it fits. Starts
// growing by doubling are measured first, so that a long word is not.
std::size_t fittingStart(std::string_view word, int width,
                         const std::function<int(std::string_view)> &measure) {
    const std::vector<std::size_t> starts = characterStarts(word);
    const std::size_t characters = starts.size() - 1;
    const auto fitsWith = [&](std::size_t count) { return measure(word.substr(0, starts[count])) <= width; };
    if (characters <= 1) return word.size();
    std::size_t fitting = 1, tooMany = characters + 1;
    for (std::size_t probe = 2; probe <= characters; probe *= 2) {
        if (!fitsWith(probe)) {
            tooMany = probe;
            break;
        }
        fitting = probe;
    }
    if (tooMany > characters) {
        // Every power of two fitted: the whole word may too.
        if (fitsWith(characters)) return word.size();
        tooMany = characters;
    }
    while (tooMany - fitting > 1) {
        const std::size_t probe = fitting + (tooMany - fitting) / 2;
        if (fitsWith(probe))
            fitting = probe;
        else
            tooMany = probe;
    }
    return starts[fitting];
}

void wrapParagraph(std::string_view paragraph, int width, const std::function<int(std::string_view)> &measure,
                   std::vector<std::string> &lines) {
    std::string line;
    std::size_t at = 0;
    do {
        // A word and the spaces after it.
        std::size_t wordEnd = paragraph.find(' ', at);
        if (wordEnd == std::string_view::npos) wordEnd = paragraph.size();
        std::size_t spacesEnd = paragraph.find_first_not_of(' ', wordEnd);
        if (spacesEnd == std::string_view::npos) spacesEnd = paragraph.size();
        std::string_view word = paragraph.substr(at, wordEnd - at);
        const std::string_view spaces = paragraph.substr(wordEnd, spacesEnd - wordEnd);
        at = spacesEnd;

        // The spaces before the word count once a word follows them; those
        // that end a line do not.
        if (!line.empty() && !word.empty() && measure(line + std::string(word)) > width) {
            lines.push_back(std::move(line));
            line.clear();
        }
        // A word too wide for a line of its own is broken where the line is
        // full; the piece that is left starts the next line. Only starts of
        // the word are measured, never a long word whole.
        while (line.empty() && !word.empty()) {
            const std::size_t cut = fittingStart(word, width, measure);
            if (cut == word.size()) break;
            lines.emplace_back(word.substr(0, cut));
            word.remove_prefix(cut);
        }
        line += word;
        line += spaces;
    } while (at < paragraph.size());
    lines.push_back(std::move(line));
}

} // namespace

std::vector<std::string> wrappedLines(std::string_view text, int width,
                                      const std::function<int(std::string_view)> &measure) {
    std::vector<std::string> lines;
    std::size_t at = 0;
    for (;;) {
        const std::size_t end = text.find('\n', at);
        wrapParagraph(text.substr(at, end == std::string_view::npos ? std::string_view::npos : end - at),
                      width, measure, lines);
        if (end == std::string_view::npos) return lines;
        at = end + 1;
    }
}
