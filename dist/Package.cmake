# make deb: the Debian package of an installation with prefix /usr, made by CPack from the
# install() rules. Its Depends come from dpkg-shlibdeps, from the packages that hold the
# libraries opened at run time and from dist/run-packages (DebDepends.cmake.in).

# The libraries the programs open by name while they run: where they are here.
set(FB_OPENED_LIBRARIES)
foreach(opened "SDL2;${FB_SDL2_LIBRARY}" "SNDFILE;${FB_SNDFILE_LIBRARY}"
               "FLUIDSYNTH;${FB_FLUIDSYNTH_LIBRARY}" "ESPEAK;${FB_ESPEAK_LIBRARY}")
    list(GET opened 0 prefix)
    list(GET opened 1 soname)
    list(GET ${prefix}_LINK_LIBRARIES 0 linked)
    get_filename_component(folder "${linked}" DIRECTORY)
    list(APPEND FB_OPENED_LIBRARIES "${folder}/${soname}")
endforeach()
get_filename_component(folder "${MECAB_LIBRARY}" DIRECTORY)
list(APPEND FB_OPENED_LIBRARIES "${folder}/${FB_MECAB_LIBRARY}")
list(JOIN FB_OPENED_LIBRARIES " " FB_OPENED_LIBRARIES)
set(FB_RUN_PACKAGES ${CMAKE_CURRENT_SOURCE_DIR}/run-packages)
configure_file(DebDepends.cmake.in ${CMAKE_CURRENT_BINARY_DIR}/DebDepends.cmake @ONLY)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${FB_RUN_PACKAGES})

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME fareboard)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "fareboard developers <fareboard@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
    "simulator of the fare display board of a Japanese route bus")
# The extended description under the summary; CPack indents it and marks the empty line.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "fareboard puts on the screen the fare board of a Japanese route bus that
issues numbered boarding tickets, with its control panel: routes and
sections, stepping stop by stop, chimes, spoken announcements and a ticket
preview. It reads the established fare data files, builds routes from GTFS-JP
feeds, records trip videos and takes commands from other programs.

fbtool, its command-line companion, makes and checks the fare data,
announcement, settings and ticket files, renders the board and records videos
without a display.")
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_CURRENT_BINARY_DIR}/DebDepends.cmake)
include(CPack)
