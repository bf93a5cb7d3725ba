// What the register must show after any sequence of presses, kept apart from
// the register's own state: whole counts, exact cents, the tendered text as
// typed, and the change as exact decimal arithmetic gives it.
#pragma once

#include "exact_money.h"
#include "menu_table.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace soak {

// The menu's rows in screen order, at the menu's prices (menu_table.h).
constexpr int rows = int(menuRows.size());
constexpr int countLimit = 255;

// What one Serve may lead to.
struct ServeOutcome {
    std::string boxText; // empty when no box is expected
    bool boxIsError = false;
    bool mayRefuse = false;               // "sufficient funds" is acceptable
    bool mayAccept = false;               // a change is acceptable
    std::vector<std::string> changeTexts; // empty: any change text will do
};

class RegisterModel {
public:
    void add(int row);
    void remove(int row);
    void type(char key);
    void clear();
    void newOrder();

    ServeOutcome serve() const;
    // Records what the register did on Serve: the change it showed, or none.
    void served(const std::optional<std::string> &changeShown, bool exactlyKnown);

    std::string countText(int row) const { return std::to_string(counts_[row]); }
    std::string costText(int row) const;
    std::string totalText() const;
    const std::string &tendered() const { return tendered_; }
    // Nothing when the change is a text the model cannot pin down.
    const std::optional<std::string> &change() const { return change_; }

private:
    Exact totalExact() const;

    std::array<int, rows> counts_{};
    std::string tendered_;
    std::optional<std::string> change_ = std::string();
};

} // namespace soak
