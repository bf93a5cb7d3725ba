// Money as the clerk reads it, in exact decimal arithmetic: what the register
// must show for a tally of whole cents and for the change from a tender,
// computed without the register's floating point.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace soak {

// Ten-thousandths of a currency unit: exact for every tender of at most four
// decimals and thirty integer digits, and for every order total.
__extension__ typedef unsigned __int128 Exact;
constexpr Exact unitsPerCent = 100;

// The US-English money text of an exact amount already on a shown step
// ($1,234.50), or the scientific form from ten million on (1.234568E7).
std::string usMoneyText(Exact amount);

// The tendered text read exactly, when it is digits with at most one point,
// at most four decimals and at most thirty integer digits.
std::optional<Exact> exactTender(const std::string &tendered);

// The texts the change may show for an exact change: one, or the two
// neighbours when the exact value lies so close to a rounding boundary that
// the register's binary arithmetic may land on either side.
std::vector<std::string> changeTexts(Exact change);

} // namespace soak
