# Installs the program as a desktop application (GNUInstallDirs): the executable and the
# program's two libraries in a folder of their own; the desktop entry, the icon in the
# hicolor theme (scalable, and PNG sizes rendered from it here) and the AppStream metainfo. The
# Debian package (scripts/make-deb.sh) is made from the same rules.
include(GNUInstallDirs)

# The program's reverse-DNS identifier, read from the header the program itself takes it from, so
# that the desktop entry, the icon, the metainfo and the running program use one name.
file(STRINGS ${CMAKE_SOURCE_DIR}/src/app/AppBundleInfo.h DOVENRIK_ID_LINE REGEX "bundleIdentifier = \"[^\"]+\"")
string(REGEX REPLACE ".*bundleIdentifier = \"([^\"]+)\".*" "\\1" DOVENRIK_APP_ID "${DOVENRIK_ID_LINE}")
if(NOT DOVENRIK_APP_ID MATCHES "^[A-Za-z][A-Za-z0-9_-]*(\\.[A-Za-z][A-Za-z0-9_-]*)+$")
    message(FATAL_ERROR "No reverse-DNS identifier found in src/app/AppBundleInfo.h")
endif()
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/app/AppBundleInfo.h)

set(DOVENRIK_DESKTOP_SOURCES ${CMAKE_SOURCE_DIR}/resources/desktop)
set(DOVENRIK_ICON_SVG ${DOVENRIK_DESKTOP_SOURCES}/${DOVENRIK_APP_ID}.svg)

install(TARGETS dovenrik RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# The program's two libraries are its own, no one else's to link: they go to a private folder and
# the program finds them relative to itself, wherever the prefix is.
set(DOVENRIK_PRIVATE_LIBDIR ${CMAKE_INSTALL_LIBDIR}/dovenrik)
install(TARGETS dovenrik_core dovenrik_views LIBRARY DESTINATION ${DOVENRIK_PRIVATE_LIBDIR})
file(RELATIVE_PATH DOVENRIK_BIN_TO_LIBS /prefix/${CMAKE_INSTALL_BINDIR} /prefix/${DOVENRIK_PRIVATE_LIBDIR})
set_target_properties(dovenrik PROPERTIES INSTALL_RPATH "$ORIGIN/${DOVENRIK_BIN_TO_LIBS}")
set_target_properties(dovenrik_views PROPERTIES INSTALL_RPATH "$ORIGIN")

# The icon theme's PNG sizes, rendered from the SVG by the same renderer the program uses.
add_executable(dovenrik_render_icon ${CMAKE_SOURCE_DIR}/tools/render-icon.cpp)
target_link_libraries(dovenrik_render_icon PRIVATE Qt6::Gui Qt6::Svg)
set(DOVENRIK_ICON_PNGS)
foreach(size 16 22 24 32 48 64 128 256 512)
    set(png ${CMAKE_CURRENT_BINARY_DIR}/icons/${size}x${size}/${DOVENRIK_APP_ID}.png)
    add_custom_command(OUTPUT ${png}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_CURRENT_BINARY_DIR}/icons/${size}x${size}
        COMMAND dovenrik_render_icon ${DOVENRIK_ICON_SVG} ${png} ${size}
        DEPENDS dovenrik_render_icon ${DOVENRIK_ICON_SVG}
        COMMENT "Rendering the ${size}x${size} icon" VERBATIM)
    list(APPEND DOVENRIK_ICON_PNGS ${png})
    install(FILES ${png} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()
add_custom_target(dovenrik_icons ALL DEPENDS ${DOVENRIK_ICON_PNGS})
install(FILES ${DOVENRIK_ICON_SVG} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)

configure_file(${DOVENRIK_DESKTOP_SOURCES}/dovenrik.metainfo.xml.in
    ${CMAKE_CURRENT_BINARY_DIR}/${DOVENRIK_APP_ID}.metainfo.xml @ONLY)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/${DOVENRIK_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# The desktop entry starts the program by its full path, which is known only when it is installed:
# `cmake --install --prefix` may name another prefix than the one configured.
set(DOVENRIK_DESKTOP_TEMPLATE ${DOVENRIK_DESKTOP_SOURCES}/dovenrik.desktop.in)
install(CODE "
    set(DOVENRIK_APP_ID \"${DOVENRIK_APP_ID}\")
    if(IS_ABSOLUTE \"${CMAKE_INSTALL_BINDIR}\")
        set(DOVENRIK_INSTALLED_PROGRAM \"${CMAKE_INSTALL_BINDIR}/dovenrik\")
    else()
        set(DOVENRIK_INSTALLED_PROGRAM \"\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/dovenrik\")
    endif()
    configure_file(\"${DOVENRIK_DESKTOP_TEMPLATE}\" \"${CMAKE_CURRENT_BINARY_DIR}/install-entry/${DOVENRIK_APP_ID}.desktop\" @ONLY)
")
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/install-entry/${DOVENRIK_APP_ID}.desktop
    DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)

# The icon set's licence travels with the program that embeds it.
install(FILES ${CMAKE_SOURCE_DIR}/resources/symbols/LICENSE DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/dovenrik
    RENAME tabler-icons-LICENSE)

# The Debian package: dependencies from the libraries the program links (dpkg-shlibdeps), and
# what it loads or runs without linking it.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME dovenrik)
set(CPACK_PACKAGE_VENDOR Morlenta)
set(DOVENRIK_PACKAGE_CONTACT "Morlenta <dovenrik@morlenta.invalid>" CACHE STRING "The Debian package's maintainer")
set(CPACK_PACKAGE_CONTACT ${DOVENRIK_PACKAGE_CONTACT})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "iOS and Android app release tool: builds, inspection, store uploads")
set(CPACK_PACKAGE_DESCRIPTION
    "Dovenrik takes a mobile app from its source project to the store: a build queue for Xcode and\n"
    "Gradle, IPA/APK/AAB inspection, over-the-air install pages, App Store Connect and Google Play\n"
    "uploads, store listings, TestFlight, provisioning profiles, dependency checks and a build history.")
string(JOIN "" CPACK_PACKAGE_DESCRIPTION ${CPACK_PACKAGE_DESCRIPTION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION devel)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS_PRIVATE_DIRS ${CMAKE_INSTALL_PREFIX}/${DOVENRIK_PRIVATE_LIBDIR})
# Loaded at run time, never linked: the display plugins, the Secret Service client QtKeychain
# opens; and a font that has Hangul, without which the interface is boxes.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, libsecret-1-0, fonts-nanum")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS
    "gnome-keyring | keepassxc, qt6-translations-l10n, qt6-image-formats-plugins, xdg-utils, git, fonts-noto-color-emoji")
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "default-jdk-headless, aapt, apksigner, zipalign, libimobiledevice-utils")
include(CPack)
