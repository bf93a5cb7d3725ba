# Cross-compiles the register for 64-bit ARM Linux (arm64) on another Debian
# machine, with Debian's g++-aarch64-linux-gnu against the arm64 libraries
# that multiarch installs beside the machine's own (qt6-base-dev:arm64 and
# the rest in /usr/lib/aarch64-linux-gnu). Qt's code generators, moc and
# rcc, are the machine's own: qt6-base-dev-tools serves every architecture.
#   cmake -S . -B build-arm64 -DCMAKE_TOOLCHAIN_FILE=cmake/aarch64-linux-gnu.cmake
# Tests and build-time tools run under qemu-user (qemu-aarch64-static from
# qemu-user-static), which finds the arm64 dynamic linker and libraries in
# the machine's own folders (-L /).
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)

set(CASHREG_TRIPLET aarch64-linux-gnu)
set(CMAKE_C_COMPILER ${CASHREG_TRIPLET}-gcc)
set(CMAKE_CXX_COMPILER ${CASHREG_TRIPLET}-g++)
set(CMAKE_LIBRARY_ARCHITECTURE ${CASHREG_TRIPLET})

# Libraries, headers and packages of the target's architecture only, never
# the machine's own; programs (moc, rcc, localedef, Xvfb) are the machine's.
set(CMAKE_FIND_ROOT_PATH /)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# Qt's configuration takes its host tools from the machine's own Qt.
set(QT_HOST_PATH /usr)

find_program(CASHREG_QEMU_AARCH64 qemu-aarch64-static NO_CMAKE_FIND_ROOT_PATH)
if(CASHREG_QEMU_AARCH64)
    set(CMAKE_CROSSCOMPILING_EMULATOR ${CASHREG_QEMU_AARCH64} -L /)
endif()
