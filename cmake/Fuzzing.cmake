# -DFUZZ=ON (with clang) instruments the run-time layer for libFuzzer and
# builds the fuzz targets in fuzz/. AddressSanitizer and
# UndefinedBehaviorSanitizer ride along, so a target finds memory errors
# and undefined behaviour as well as broken properties.
option(FUZZ "Build the libFuzzer targets (needs clang)" OFF)
if(FUZZ)
    if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
        message(FATAL_ERROR "FUZZ=ON needs clang: configure with CXX=clang++")
    endif()
    add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=undefined
                        -fno-omit-frame-pointer)
    add_link_options(-fsanitize=address,undefined)
endif()
