// Extended precision arithmetic: money is stored in doubles, but every sum,
// difference and comparison is done at 80-bit extended precision (64-bit
// significand, round to nearest, ties to even) and rounded once when stored.
#pragma once

#include <cfloat>

static_assert(LDBL_MANT_DIG == 64,
              "the register needs an 80-bit extended long double (64-bit significand); "
              "this platform's long double is something else, so money would compute differently");

namespace rtl {

using Extended = long double;

// Adds at extended precision and rounds the result once to double.
inline double storedSum(double stored, Extended delta) { return static_cast<double>(stored + delta); }

inline double storedDifference(double stored, Extended delta) { return static_cast<double>(stored - delta); }

} // namespace rtl
