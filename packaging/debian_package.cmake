# The Debian package, built by cpack (scripts/package.sh, `make package`). Shared-library
# dependencies come from dpkg-shlibdeps; what Qt loads at run time as a plugin is invisible to
# it and is named here: the platform plugins; so is xdg-open, with which the web page's desktop
# entry opens the page in the default web browser. The fonts are compiled into the program.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME talmun-simulator)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Korvex Messtechnik GmbH")
set(CPACK_PACKAGE_CONTACT "Korvex Messtechnik GmbH <info@korvex-messtechnik.example>")
set(CPACK_PACKAGE_HOMEPAGE_URL https://korvex-messtechnik.example/talmun-simulator/)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY ${TALMUN_SUMMARY})
string(JOIN "\n" CPACK_PACKAGE_DESCRIPTION
    "The Korvex / Talmun Simulator lets a technician, a trainee or a sales"
    "engineer operate the display and operating module Talmun of a Korvex"
    "electronic pressure switch on a PC: its four-digit seven-segment display,"
    "its two switch-point LEDs and its two keys, with a slider for the measured"
    "value and a German description of each menu function. Every parameter of"
    "the two-key menu can be set exactly as on the device."
    "."
    "The package also holds the simulator as a self-contained web page for a"
    "web browser, and the replay driver talmun-replay, which drives the"
    "simulator's core from a script of events and writes each state as a line"
    "of JSON.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${CPACK_PACKAGE_CONTACT})
set(CPACK_DEBIAN_PACKAGE_SECTION electronics)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, xdg-utils")
# On a Wayland desktop the program runs natively with Qt's Wayland platform plugin; without it,
# it falls back to X11 through XWayland. Qt's own translations word its standard dialogs (open
# a file, the buttons of a question) in the trainer's language; without them they are English.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland, qt6-translations-l10n")

# cpack refuses to pack without the web page (cpack_project.cmake), which it reads from here.
set(CPACK_TALMUN_PAGE ${TALMUN_PAGE})
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_CURRENT_SOURCE_DIR}/cpack_project.cmake)

include(CPack)
