# The Debian package (CPack's DEB generator): what `cmake --install` installs, under /usr,
# with its run-time dependencies computed from the binaries by dpkg-shlibdeps. `make
# package` configures a tree of its own for it, with the programs in /usr/games.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME quendal)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The Quendal developers")
set(CPACK_PACKAGE_CONTACT "The Quendal developers <quendal@users.noreply.github.com>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "chess game for one player against the computer")
set(CPACK_PACKAGE_DESCRIPTION
    "Quendal is a chess game in a small fixed window: the board on the left,\n"
    "a panel on the right with whose turn it is, both chess clocks, the\n"
    "playing level, the value of the position, the depth of the search and\n"
    "the line the computer expects.\n"
    "\n"
    "The computer opens from its own book of opening lines and then searches\n"
    "with an alpha-beta engine that goes on thinking on your time. It offers\n"
    "seven levels, hints, undo and redo, a demonstration mode, setting up\n"
    "positions, saved games, square colours and piece values of your own and\n"
    "a help window, in English, German and French. The package also holds\n"
    "quendal-uci, the same engine for chess programs that speak the Universal\n"
    "Chess Interface.")
string(REPLACE ";" "" CPACK_PACKAGE_DESCRIPTION "${CPACK_PACKAGE_DESCRIPTION}")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES TRUE)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT) # quendal_<version>_<architecture>.deb
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE https://github.com/quendal/quendal)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Not linked, so not seen by dpkg-shlibdeps: the font the panel is measured in, and the
# player of the beep (without them the game still runs).
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-dejavu-core, pulseaudio-utils")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION TRUE)
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)

include(CPack)
