// Prints what the run-time layer makes of each input of the fuzz corpus, one
// line per file, the same way on every platform, so that two builds' outputs
// can be compared line by line:
//   rtl_corpus_outputs CORPUS_DIR
// CORPUS_DIR holds amount_conversion/ and money_text/, whose inputs are read
// as the fuzz targets read them. Then come generated amount texts of every
// length up to 15,000 digits, texts next to halfway points between extended
// values, money texts from every binade, and the extended arithmetic's hard
// cases and generated operand pairs (extended_outputs.h): all that the layer
// must give alike, bit for bit, on every processor.
#include "extended_outputs.h"
#include "settings_from_bytes.h"

#include "rtl/amount_conversion.h"
#include "rtl/exceptions.h"
#include "rtl/money_text.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>
#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#endif

namespace {

namespace fs = std::filesystem;

// Printable ASCII as it is, every other byte as \xNN, so that no console's
// character set or line ending can change the line.
std::string escaped(const std::string &text) {
    std::string out;
    for (unsigned char c : text) {
        if (c >= 0x20 && c < 0x7f && c != '\\') {
            out += static_cast<char>(c);
        } else {
            char code[8];
            std::snprintf(code, sizeof code, "\\x%02x", c);
            out += code;
        }
    }
    return out;
}

using outputs::bitsText;

std::vector<std::uint8_t> bytesOf(const fs::path &file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// As fuzz/amount_conversion_fuzz.cpp: the separator, then the typed text.
std::string amountOutput(const std::vector<std::uint8_t> &data) {
    if (data.empty()) return "empty";
    rtl::RegionalSettings settings;
    settings.decimalSeparator = fuzzing::decimalSeparatorFrom(data[0]);
    const std::string text(data.begin() + 1, data.end());
    try {
        return "value " + bitsText(rtl::textToAmount(text, settings));
    } catch (const rtl::EConvertError &e) {
        return "error " + escaped(e.Message());
    }
}

// As fuzz/money_text_fuzz.cpp: five bytes of settings, then the value.
std::string moneyOutput(const std::vector<std::uint8_t> &data) {
    std::uint8_t bytes[15] = {};
    std::copy_n(data.begin(), std::min(data.size(), sizeof bytes), bytes);
    const rtl::RegionalSettings settings = fuzzing::settingsFrom(bytes);
    const bool exponentField = bytes[13] != 0 || (bytes[14] & 0x7f) != 0;
    if (exponentField != ((bytes[12] & 0x80) != 0)) bytes[12] ^= 0x80;
    return escaped(rtl::moneyText(fuzzing::extendedFrom(bytes + 5), settings));
}

// Drawn the same way on every platform: from the generator's raw numbers,
// which the C++ standard fixes, and not through a library's distributions,
// which libstdc++ and libc++ implement differently.
void printGeneratedAmounts() {
    std::mt19937_64 random(20240612);
    auto below = [&random](std::uint64_t n) { return static_cast<int>(random() % n); };
    const rtl::RegionalSettings point;
    for (int i = 0; i < 400; ++i) {
        // Mostly long texts, some within reach of the extended range's ends.
        const int length = 1 + below(15000);
        std::string text(static_cast<std::size_t>(i % 4 == 0 ? length % 40 + 1 : length), '0');
        for (char &c : text)
            c = static_cast<char>('0' + below(10));
        text.insert(static_cast<std::size_t>(below(10)) % (text.size() + 1), ".");
        text += "E" + std::to_string((below(9999) - 4999) / (i % 3 == 0 ? 1 : 400));
        std::string output;
        try {
            output = "value " + bitsText(rtl::textToAmount(text, point));
        } catch (const rtl::EConvertError &) {
            output = "error";
        }
        std::printf("generated/%d (%zu characters): %s\n", i, text.size(), output.c_str());
    }
}

} // namespace

int main(int argc, char **argv) {
#ifdef _WIN32
    // "\n", not "\r\n".
    _setmode(_fileno(stdout), _O_BINARY);
#endif
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s CORPUS_DIR\n", argv[0]);
        return 2;
    }
    const fs::path corpus = argv[1];
    int files = 0;
    for (const char *target : {"amount_conversion", "money_text"}) {
        std::vector<fs::path> inputs;
        for (const auto &entry : fs::directory_iterator(corpus / target))
            if (entry.is_regular_file()) inputs.push_back(entry.path());
        std::sort(inputs.begin(), inputs.end());
        for (const fs::path &input : inputs) {
            const auto data = bytesOf(input);
            const std::string output =
                std::string(target) == "amount_conversion" ? amountOutput(data) : moneyOutput(data);
            std::printf("%s/%s: %s\n", target, input.filename().string().c_str(), output.c_str());
            ++files;
        }
    }
    printGeneratedAmounts();
    outputs::printHardConversions();
    outputs::printArithmetic();
    if (files == 0) {
        std::fprintf(stderr, "no corpus inputs in %s\n", argv[1]);
        return 1;
    }
    return 0;
}
