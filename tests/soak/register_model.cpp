/*
 * Predicts what the register must show as presses happen. It keeps per-row counts, the typed
 * tender text and the last change shown. serve works out, without changing anything, which answers
 * a Serve press may give. served records the change actually seen, so later checks compare against
 * it.
 */
#include "register_model.h"

#include <algorithm>

namespace soak {

void RegisterModel::add(int row) {
    // Counts stay between 0 and countLimit; presses beyond either end are no-ops in the model.
    counts_[row] = std::min(counts_[row] + 1, countLimit);
}

void RegisterModel::remove(int row) {
    counts_[row] = std::max(counts_[row] - 1, 0);
}

void RegisterModel::type(char key) {
    tendered_ += key;
}

void RegisterModel::clear() {
    tendered_.clear();
    // An empty string means no change is known to show, unlike reset, which means the change is
    // unknown.
    change_ = std::string();
}

void RegisterModel::newOrder() {
    counts_.fill(0);
    clear();
}

Exact RegisterModel::totalExact() const {
    Exact cents = 0;
    for (int row = 0; row < rows; ++row)
        cents += static_cast<Exact>(counts_[row] * menuRows[size_t(row)].priceInCents);
    // Cents times unitsPerCent gives the total in ten-thousandths, matching exactTender's units.
    return cents * unitsPerCent;
}

std::string RegisterModel::costText(int row) const {
    return usMoneyText(static_cast<Exact>(counts_[row] * menuRows[size_t(row)].priceInCents) * unitsPerCent);
}

std::string RegisterModel::totalText() const {
    return usMoneyText(totalExact());
}

ServeOutcome RegisterModel::serve() const {
    ServeOutcome out;
    if (tendered_.empty()) {
        out.boxText = "Please enter some funds!";
        return out;
    }
    if (std::count(tendered_.begin(), tendered_.end(), '.') > 1) {
        out.boxText = "'" + tendered_ + "' is not a valid floating point value.";
        out.boxIsError = true;
        return out;
    }
    const Exact total = totalExact();
    if (const auto tender = exactTender(tendered_)) {
        // Compared exactly, so a tender equal to the total is accepted with zero change.
        out.mayAccept = *tender >= total;
        out.mayRefuse = !out.mayAccept;
        if (out.mayAccept) out.changeTexts = changeTexts(*tender - total);
    } else {
        // Too long or too precise to read exactly: either answer is taken,
        // and the change then shows whatever it shows.
        out.mayAccept = out.mayRefuse = true;
    }
    // The refusal box is expected whenever refusal is possible, including the inexact case where
    // acceptance is also allowed.
    if (out.mayRefuse) out.boxText = "Please enter sufficient funds!";
    return out;
}

void RegisterModel::served(const std::optional<std::string> &changeShown, bool exactlyKnown) {
    // With no change shown, the previous expectation stands; a change that was not exactly
    // predictable marks it unknown.
    if (!changeShown) return;
    if (exactlyKnown)
        change_ = changeShown;
    else
        change_.reset();
}

} // namespace soak
