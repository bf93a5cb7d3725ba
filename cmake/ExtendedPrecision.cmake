# Money is computed at 80-bit extended precision; refuse a platform whose
# long double is anything else rather than build a register that computes
# other amounts.
include(CheckCXXSourceCompiles)
check_cxx_source_compiles("
#include <cfloat>
static_assert(LDBL_MANT_DIG == 64, \"\");
int main() { return 0; }
" CASHREG_HAS_EXTENDED_LONG_DOUBLE)
if(NOT CASHREG_HAS_EXTENDED_LONG_DOUBLE)
    message(FATAL_ERROR
        "This platform's long double is not the 80-bit extended type (64-bit significand). "
        "The register's money arithmetic needs exactly that type; build on x86-64.")
endif()
