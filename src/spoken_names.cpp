#include "spoken_names.h"

std::string addItemName(const std::string &item) {
    return "Add " + item;
}

std::string removeItemName(const std::string &item) {
    return "Remove " + item;
}

std::string countDescription(const std::string &item) {
    return item + " count";
}

std::string costDescription(const std::string &item) {
    return item + " cost";
}

std::string spokenItemLine(const std::string &item, const std::string &count, const std::string &cost,
                           const std::string &total) {
    return item + " " + count + ", " + cost + ", order total " + total;
}

std::string spokenTendered(const std::string &dollar, const std::string &tendered) {
    if (tendered.empty()) return "Nothing tendered";
    // As on the screen, the typed text after the fixed dollar sign; a word
    // after it, so that a point typed last is not heard as the sentence's
    // end.
    return dollar + tendered + " tendered";
}

std::string spokenChange(const std::string &change) {
    return "Change " + change;
}
