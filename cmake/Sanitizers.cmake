# -DSANITIZE=ON builds every target with AddressSanitizer (leak checking
# included) and UndefinedBehaviorSanitizer. Undefined behaviour stops the
# program at the first report, so a test cannot pass over one.
option(SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
if(SANITIZE)
    add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
    add_link_options(-fsanitize=address,undefined)
endif()
