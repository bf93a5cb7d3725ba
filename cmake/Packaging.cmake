# The Debian package: everything `cmake --install` puts in place, under /usr.
# Its library dependencies are worked out from the binary by dpkg-shlibdeps;
# the fonts are named by hand, since the program asks for them by name
# (platform/forms/font.cpp) and no library dependency would bring them.
set(CASHREG_PACKAGE_MAINTAINER "Gristlewicks register team <register@gristlewicks.invalid>"
    CACHE STRING "Maintainer named in the Debian package")

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME cashreg)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT ${CASHREG_PACKAGE_MAINTAINER})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "cash register for the Gristlewicks fast-food counter")
string(CONCAT CPACK_PACKAGE_DESCRIPTION
    "A one-window cash register: the clerk counts five menu items up and down,\n"
    "sees each line's cost and the order total, types the amount tendered on the\n"
    "keypad and gets the change. Money is shown in the desktop's regional currency\n"
    "format, and every control can be used with a screen reader.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation2, fonts-cantarell")
# Qt's Wayland plug-in is loaded at run time, so no library dependency names
# it; without it the register still runs on a Wayland desktop, through
# Xwayland.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland")
set(CPACK_DEBIAN_PACKAGE_GENERATE_SHLIBS OFF)

# Built for another processor (cmake/aarch64-linux-gnu.cmake), the package
# is that processor's, and dpkg-shlibdeps reads the program and the library
# with that processor's tools and finds their libraries among that
# architecture's packages (libqt6core6:arm64 and the rest, as multiarch
# installs them), which it does when DEB_HOST_ARCH names it while cpack runs.
if(CMAKE_CROSSCOMPILING)
    execute_process(COMMAND dpkg-architecture -t${CMAKE_LIBRARY_ARCHITECTURE} -qDEB_HOST_ARCH
                    OUTPUT_VARIABLE CPACK_DEBIAN_PACKAGE_ARCHITECTURE OUTPUT_STRIP_TRAILING_WHITESPACE
                    ERROR_QUIET COMMAND_ERROR_IS_FATAL ANY)
    set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_BINARY_DIR}/CPackHostArchitecture.cmake)
    file(WRITE ${CPACK_PROJECT_CONFIG_FILE} "set(ENV{DEB_HOST_ARCH} ${CPACK_DEBIAN_PACKAGE_ARCHITECTURE})\n")
endif()

include(CPack)
