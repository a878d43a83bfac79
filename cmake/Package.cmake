# The files only a package or an installation needs, made at configure and build time, their
# installation, and the Debian package that `make deb` makes with CPack from this build tree.
include(GNUInstallDirs)

set(generated ${PROJECT_BINARY_DIR}/generated)

# gzip -n: no name or time stamp in the header, so the same input gives the same bytes.
find_program(GZIP_PROGRAM gzip REQUIRED)
function(tintor_gzip input output)
    execute_process(COMMAND ${GZIP_PROGRAM} -9nc ${input} OUTPUT_FILE ${output}
                    RESULT_VARIABLE result)
    if(NOT result EQUAL 0)
        message(FATAL_ERROR "gzip ${input} failed")
    endif()
endfunction()

configure_file(resources/io.github.tintor.metainfo.xml.in ${generated}/io.github.tintor.metainfo.xml
               @ONLY)
configure_file(resources/tintor.1.in ${generated}/tintor.1 @ONLY)
tintor_gzip(${generated}/tintor.1 ${generated}/tintor.1.gz)
configure_file(resources/changelog.in ${generated}/changelog @ONLY)
tintor_gzip(${generated}/changelog ${generated}/changelog.gz)

# The copyright file in Debian's machine-readable format, with the licence text of LICENSE.
file(READ LICENSE licence)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS LICENSE)
string(REGEX REPLACE "^MIT License\n\n[^\n]*\n\n" "" licence "${licence}")
string(REGEX REPLACE "\n$" "" licence "${licence}")
string(REGEX REPLACE "\n\n" "\n.\n" licence "${licence}")
string(REGEX REPLACE "\n" "\n " licence "${licence}")
file(WRITE ${generated}/copyright
"Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/
Upstream-Name: TINTOR
Upstream-Contact: TINTOR developers <tintor@example.org>

Files: *
Copyright: 2026 TINTOR developers
License: Expat

License: Expat
 ${licence}
")

# The completion scripts, written by a step of the program's link (src/CMakeLists.txt).
set(completions ${PROJECT_BINARY_DIR}/completions)

set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
install(TARGETS tintor RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES resources/TintHelp.hlp resources/System.tri
        DESTINATION ${CMAKE_INSTALL_DATADIR}/tintor)
install(FILES resources/tintor.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${generated}/tintor.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${generated}/io.github.tintor.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
foreach(size 16x16 32x32 48x48)
    install(FILES resources/icons/hicolor/${size}/apps/tintor.png
            DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}/apps)
endforeach()
install(FILES resources/icons/hicolor/scalable/apps/tintor.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
install(FILES ${generated}/copyright ${generated}/changelog.gz
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/tintor)
install(FILES ${completions}/tintor DESTINATION ${CMAKE_INSTALL_DATADIR}/bash-completion/completions)
install(FILES ${completions}/_tintor DESTINATION ${CMAKE_INSTALL_DATADIR}/zsh/vendor-completions)
install(FILES ${completions}/tintor.fish
        DESTINATION ${CMAKE_INSTALL_DATADIR}/fish/vendor_completions.d)

# --- Debian package (make deb): this tree's program, stripped; its debug symbols stay here ---
set(CPACK_PACKAGE_NAME tintor)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "TINTOR developers <tintor@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Colour code tool for web pages and programs")
# The extended description; CPack puts the summary above it.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "TINTOR keeps one current colour, shows it on a colour panel and as a code in
one of five notations: HTML, RGB, Delphi, Visual Basic and C++. A colour is
chosen in the colour chooser, typed or pasted as a code or a colour name, or
picked from the screen with a magnifier, and its code is copied to the
clipboard.
.
Twelve named colours are kept in three groups and can be written out as an
HTML test page with their WCAG contrast ratios, or exchanged as GIMP palettes
and CSS custom properties. The command line converts colour codes, checks
contrast and reads and writes palettes without a display.
.
The window and its messages are in Japanese.")
set(CPACK_DEBIAN_PACKAGE_SECTION graphics)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "libqt6widgets6 (>= 6.4), libqt6gui6 (>= 6.4), libqt6core6 (>= 6.4), libqt6dbus6 (>= 6.4), qt6-qpa-plugins, qt6-translations-l10n, libxcb1, fonts-ipafont-gothic, libc6, libstdc++6")
include(CPack)
