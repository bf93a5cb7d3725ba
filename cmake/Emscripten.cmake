# Cross-compiles the register for the browser with Debian's Emscripten
# (package emscripten), for scripts/build_web.sh:
#   cmake -S . -B build-web -DCMAKE_TOOLCHAIN_FILE=cmake/Emscripten.cmake
# WebAssembly programs built for Node.js (the run-time layer's and the
# framework's tests) run under Node as their emulator.
set(CASHREG_EMSCRIPTEN_ROOT /usr/share/emscripten CACHE PATH "Emscripten's own folder")
include(${CASHREG_EMSCRIPTEN_ROOT}/cmake/Modules/Platform/Emscripten.cmake)

# Failures are exceptions throughout, and the error box catches them:
# Emscripten would otherwise build code that ignores them.
set(CMAKE_CXX_FLAGS_INIT "-fexceptions")
set(CMAKE_EXE_LINKER_FLAGS_INIT "-fexceptions")

# Debian's Emscripten runs its JavaScript optimiser at link time with the
# system's Node.js, which finds the optimiser's modules (acorn and others)
# only where Debian puts them.
set(CASHREG_NODE_MODULES /usr/share/nodejs CACHE PATH "Where Debian's JavaScript modules are")
set(CMAKE_C_LINKER_LAUNCHER env NODE_PATH=${CASHREG_NODE_MODULES})
set(CMAKE_CXX_LINKER_LAUNCHER env NODE_PATH=${CASHREG_NODE_MODULES})

# Emscripten 3.1.6's programs for Node would load their .wasm through Node's
# own fetch (on by default from Node 18), which takes no file path; without
# it they read the file.
find_program(CASHREG_NODE NAMES node nodejs REQUIRED)
set(CMAKE_CROSSCOMPILING_EMULATOR "${CASHREG_NODE};--no-experimental-fetch" CACHE STRING
    "How a program built for Node.js is run" FORCE)
