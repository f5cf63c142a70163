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
# the program finds them relative to itself, wherever the prefix is. The folder is under the
# architecture's library folder, as Debian keeps private libraries: CPack takes any folder right
# under lib/ for one of the loader's and gives the package an ldconfig call, which lintian refuses.
if(CMAKE_LIBRARY_ARCHITECTURE AND NOT CMAKE_INSTALL_LIBDIR MATCHES "/${CMAKE_LIBRARY_ARCHITECTURE}$")
    set(DOVENRIK_PRIVATE_LIBDIR ${CMAKE_INSTALL_LIBDIR}/${CMAKE_LIBRARY_ARCHITECTURE}/dovenrik)
else()
    set(DOVENRIK_PRIVATE_LIBDIR ${CMAKE_INSTALL_LIBDIR}/dovenrik)
endif()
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

# The day the version (the project's) was released: the metainfo's release, the changelog's
# entry and the manual page all carry it; the changelog with its weekday (RFC 5322).
set(DOVENRIK_RELEASE_DATE 2026-12-30)
function(dovenrik_release_stamp date out)
    if(NOT date MATCHES "^([0-9][0-9][0-9][0-9])-([0-9][0-9])-([0-9][0-9])$")
        message(FATAL_ERROR "The release date ${date} is not YYYY-MM-DD")
    endif()
    math(EXPR year "${CMAKE_MATCH_1}")
    math(EXPR month "${CMAKE_MATCH_2} - 1")
    math(EXPR day "${CMAKE_MATCH_3}")
    # Sakamoto's weekday, Sunday first: January and February count with the year before.
    set(shifts 0 3 2 5 0 3 5 1 4 6 2 4)
    list(GET shifts ${month} shift)
    set(y ${year})
    if(month LESS 2)
        math(EXPR y "${y} - 1")
    endif()
    math(EXPR weekday "(${y} + ${y} / 4 - ${y} / 100 + ${y} / 400 + ${shift} + ${day}) % 7")
    set(weekdays Sun Mon Tue Wed Thu Fri Sat)
    set(months Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
    list(GET weekdays ${weekday} weekday)
    list(GET months ${month} month)
    set(${out} "${weekday}, ${CMAKE_MATCH_3} ${month} ${year} 00:00:00 +0000" PARENT_SCOPE)
endfunction()
dovenrik_release_stamp(${DOVENRIK_RELEASE_DATE} DOVENRIK_RELEASE_STAMP)

configure_file(${DOVENRIK_DESKTOP_SOURCES}/dovenrik.metainfo.xml.in
    ${CMAKE_CURRENT_BINARY_DIR}/${DOVENRIK_APP_ID}.metainfo.xml @ONLY)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/${DOVENRIK_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# The desktop entry starts the program by its full path, which is known only when it is installed:
# `cmake --install --prefix` may name another prefix than the one configured, and any path a
# prefix can hold is written in the entry's own quoting. Each install writes its entry under a
# name of its own before it installs it, as two installs from one build (the package's and a
# prefix's) may run at once.
set(DOVENRIK_DESKTOP_TEMPLATE ${DOVENRIK_DESKTOP_SOURCES}/dovenrik.desktop.in)
if(IS_ABSOLUTE ${CMAKE_INSTALL_DATADIR})
    set(DOVENRIK_ENTRY_FOLDER ${CMAKE_INSTALL_DATADIR}/applications)
else()
    set(DOVENRIK_ENTRY_FOLDER \${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_DATADIR}/applications)
endif()
install(CODE "
    set(DOVENRIK_APP_ID \"${DOVENRIK_APP_ID}\")
    if(IS_ABSOLUTE \"${CMAKE_INSTALL_BINDIR}\")
        set(program \"${CMAKE_INSTALL_BINDIR}/dovenrik\")
    else()
        set(program \"\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/dovenrik\")
    endif()
    # A prefix given relative is the working folder's, where the files go; the desktop has another.
    get_filename_component(program \"\${program}\" ABSOLUTE)
    include(\"${CMAKE_SOURCE_DIR}/cmake/DovenrikDesktopEntry.cmake\")
    dovenrik_desktop_exec_argument(\"\${program}\" DOVENRIK_EXEC)
    dovenrik_desktop_string(\"\${program}\" DOVENRIK_TRY_EXEC)
    string(RANDOM LENGTH 12 entry)
    set(entry \"${CMAKE_CURRENT_BINARY_DIR}/install-entry/\${entry}.desktop\")
    configure_file(\"${DOVENRIK_DESKTOP_TEMPLATE}\" \"\${entry}\" @ONLY)
    file(INSTALL DESTINATION \"${DOVENRIK_ENTRY_FOLDER}\" TYPE FILE FILES \"\${entry}\" RENAME ${DOVENRIK_APP_ID}.desktop)
    file(REMOVE \"\${entry}\")
")

# The icon set's licence travels with the program that embeds it.
install(FILES ${CMAKE_SOURCE_DIR}/resources/symbols/LICENSE DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/dovenrik
    RENAME tabler-icons-LICENSE)

set(DOVENRIK_PACKAGE_CONTACT "Morlenta <dovenrik@morlenta.invalid>" CACHE STRING "The Debian package's maintainer")

# The program's licence and the icon set's in the machine-readable form Debian reads. The icon
# set's holder and text come from the licence it ships with, so a refreshed set brings its own.
set(DOVENRIK_SYMBOLS_LICENSE_FILE ${CMAKE_SOURCE_DIR}/resources/symbols/LICENSE)
file(STRINGS ${DOVENRIK_SYMBOLS_LICENSE_FILE} DOVENRIK_SYMBOLS_COPYRIGHT REGEX "^Copyright " ENCODING UTF-8)
string(REGEX REPLACE "^Copyright (\\(c\\) )?" "" DOVENRIK_SYMBOLS_COPYRIGHT "${DOVENRIK_SYMBOLS_COPYRIGHT}")
file(READ ${DOVENRIK_SYMBOLS_LICENSE_FILE} DOVENRIK_SYMBOLS_LICENSE)
# The permission and the disclaimer: what follows the holder's line, each line indented and each
# blank line a lone dot.
string(REGEX REPLACE "^.*\nCopyright [^\n]*\n\n*" "" DOVENRIK_SYMBOLS_LICENSE "${DOVENRIK_SYMBOLS_LICENSE}")
string(STRIP "${DOVENRIK_SYMBOLS_LICENSE}" DOVENRIK_SYMBOLS_LICENSE)
if(NOT DOVENRIK_SYMBOLS_COPYRIGHT OR NOT DOVENRIK_SYMBOLS_LICENSE MATCHES "^Permission is hereby granted")
    message(FATAL_ERROR "resources/symbols/LICENSE is not the MIT licence with its holder's line")
endif()
string(REGEX REPLACE "\n\n+" "\n.\n" DOVENRIK_SYMBOLS_LICENSE "${DOVENRIK_SYMBOLS_LICENSE}")
string(REPLACE "\n" "\n " DOVENRIK_SYMBOLS_LICENSE " ${DOVENRIK_SYMBOLS_LICENSE}")
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${DOVENRIK_SYMBOLS_LICENSE_FILE})
set(DOVENRIK_DOC_SOURCES ${CMAKE_SOURCE_DIR}/resources/doc)
configure_file(${DOVENRIK_DOC_SOURCES}/copyright.in ${CMAKE_CURRENT_BINARY_DIR}/doc/copyright @ONLY)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/doc/copyright DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/dovenrik)

# The changelog and the manual page, compressed as Debian keeps them (the most, no name or time
# in the header, so the same sources give the same bytes).
configure_file(${DOVENRIK_DOC_SOURCES}/changelog.in ${CMAKE_CURRENT_BINARY_DIR}/doc/changelog @ONLY)
configure_file(${DOVENRIK_DOC_SOURCES}/dovenrik.1.in ${CMAKE_CURRENT_BINARY_DIR}/doc/dovenrik.1 @ONLY)
set(DOVENRIK_DOC_COMPRESSED)
foreach(name changelog dovenrik.1)
    set(plain ${CMAKE_CURRENT_BINARY_DIR}/doc/${name})
    add_custom_command(OUTPUT ${plain}.gz COMMAND gzip -9nkf ${plain} DEPENDS ${plain}
        COMMENT "Compressing ${name}" VERBATIM)
    list(APPEND DOVENRIK_DOC_COMPRESSED ${plain}.gz)
endforeach()
add_custom_target(dovenrik_doc ALL DEPENDS ${DOVENRIK_DOC_COMPRESSED})
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/doc/changelog.gz DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/dovenrik)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/doc/dovenrik.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)

# The Debian package: dependencies from the libraries the program links (dpkg-shlibdeps), and
# what it loads or runs without linking it. Its files are stripped; a Release build has no debug
# information to keep apart.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME dovenrik)
set(CPACK_PACKAGE_VENDOR Morlenta)
set(CPACK_PACKAGE_CONTACT ${DOVENRIK_PACKAGE_CONTACT})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "iOS and Android app release tool: builds, inspection, store uploads")
set(CPACK_PACKAGE_DESCRIPTION
    "Dovenrik takes a mobile app from its source project to the store: a build\n"
    "queue for Xcode and Gradle, IPA/APK/AAB inspection, over-the-air install\n"
    "pages, App Store Connect and Google Play uploads, store listings,\n"
    "TestFlight, provisioning profiles, dependency checks and a build history.")
string(JOIN "" CPACK_PACKAGE_DESCRIPTION ${CPACK_PACKAGE_DESCRIPTION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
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
