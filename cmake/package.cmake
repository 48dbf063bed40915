# The Debian package, made by scripts/package.
set(CPACK_GENERATOR DEB)
set(CPACK_SOURCE_GENERATOR "")
set(CPACK_PACKAGE_NAME korvitan)
set(CPACK_PACKAGE_CONTACT "The Korvitan developers")
set(CPACK_PACKAGE_DESCRIPTION [[
Korvitan draws circular and linear DNA maps from sequence files or by hand,
finds restriction sites and open reading frames, edits maps at the sequence
level and writes restriction reports.

The figures of its default enzyme library are from REBASE, release 205.]])
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION science)

# dpkg-shlibdeps finds the libraries that the program links, but not what it loads while it runs: the window system's
# plugin, the plugin that draws the icons, and the fonts. The last three keep the desktop's indexes up to date.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, libqt6svg6, fonts-liberation | fonts-liberation2, fonts-dejavu-core")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "shared-mime-info, desktop-file-utils, hicolor-icon-theme")
include(CPack)
