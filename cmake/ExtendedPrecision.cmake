# Money is computed at 80-bit extended precision by the register's own type
# (platform/rtl/extended.h), with 64- and 128-bit integer arithmetic alone,
# so any processor will do. It needs a compiler with a 128-bit unsigned
# integer type and the bit-counting and bit-cast built-ins that GCC and clang
# have; refuse any other compiler here, with a clear message, rather than
# fail deep inside the build.
include(CheckCXXSourceCompiles)
check_cxx_source_compiles("
#include <cstdint>
__extension__ typedef unsigned __int128 Wide;
constexpr Wide square = Wide{~std::uint64_t{0}} * ~std::uint64_t{0};
static_assert(__builtin_clzll(static_cast<std::uint64_t>(square >> 64)) == 0, \"\");
static_assert(__builtin_bit_cast(std::uint64_t, 1.0) == 0x3ff0000000000000u, \"\");
int main() { return 0; }
" CASHREG_HAS_WIDE_INTEGERS)
if(NOT CASHREG_HAS_WIDE_INTEGERS)
    message(FATAL_ERROR
        "This compiler has no 128-bit unsigned integer type (unsigned __int128) or lacks "
        "__builtin_clzll or __builtin_bit_cast. The register's extended money arithmetic is "
        "built from them: use GCC or clang.")
endif()

# Where long double is the x87's extended format (x86-64 Linux and MinGW) it
# is the same format bit for bit, and the tests hold the type to it.
check_cxx_source_compiles("
#include <cfloat>
static_assert(LDBL_MANT_DIG == 64, \"\");
int main() { return 0; }
" CASHREG_X87_LONG_DOUBLE)
