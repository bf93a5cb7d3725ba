// The settings the program runs with, read by the platform's locale reader.
#include "rtl/regional_settings.h"

#include <optional>

namespace rtl {
namespace {

std::optional<RegionalSettings> &current() {
    static std::optional<RegionalSettings> settings;
    return settings;
}

} // namespace

RegionalSettings readRegionalSettings() {
    return readRegionalSettings("", "");
}

const RegionalSettings &currentRegionalSettings() {
    auto &settings = current();
    if (!settings) settings = readRegionalSettings();
    return *settings;
}

void setCurrentRegionalSettings(const RegionalSettings &settings) {
    current() = settings;
}

void reloadRegionalSettings() {
    current() = readRegionalSettings();
}

} // namespace rtl
