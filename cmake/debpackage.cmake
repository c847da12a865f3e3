# The Debian package: `cpack -G DEB` in the build folder turns the install
# rules into zolvar_<version>_amd64.deb, installed under /usr.

# Debian keeps games in /usr/games. A plain install keeps the program in bin/
# (component "bin", see src/desktop), which every PATH holds; the package takes
# this copy instead. Both find the data in ../share/zolvar.
install(TARGETS zolvar RUNTIME DESTINATION games COMPONENT games EXCLUDE_FROM_ALL)
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_ALL Unspecified games)
set(CPACK_COMPONENTS_GROUPING ALL_COMPONENTS_IN_ONE)

set(CPACK_PACKAGE_NAME zolvar)
set(CPACK_PACKAGE_VENDOR "The Zolvar developers")
set(CPACK_PACKAGE_CONTACT "${ZOLVAR_MAINTAINER}")
set(CPACK_PACKAGE_HOMEPAGE_URL "${ZOLVAR_HOMEPAGE}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Czech three-player trick-taking card game")
set(CPACK_PACKAGE_DESCRIPTION
    "Zolvar is a Czech trick-taking card game for three players with a 32-card
German-suited pack. One person plays against two computer players: trump
choice, talon, announcements, doublings (flek), ten tricks and a bill settled
in play money, with statistics, settings and saved deals.

The computer players play at two levels; the stronger one solves the deals of
the cards it has not seen. All texts of the game are in Czech; a manual with
the full rules is included.")

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# Depends comes from the shared libraries the program links.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Loaded at run time, so no library shows them: Qt's Czech texts (the program
# falls back to its own buttons without them) and xdg-open, through which Qt
# opens the manual in the desktop's viewer. The X11 platform plugin comes with
# libqt6gui6 and a font with its fontconfig, so neither is named here.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n, xdg-utils")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
# Folders as Debian has them, whatever the umask of whoever runs cpack.
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
# The build's debugging symbols stay in the build tree.
set(CPACK_STRIP_FILES ON)

include(CPack)
