# Installs the build into a fresh staging folder (DESTDIR), checks what an installation holds,
# and runs the installed programs' --version.
#   cmake -DBUILD_DIR=... -DSTAGE=... -DVERSION=... -P CheckInstall.cmake
file(REMOVE_RECURSE ${STAGE})
execute_process(
    COMMAND ${CMAKE_COMMAND} -E env DESTDIR=${STAGE}
            ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix /usr/local
    RESULT_VARIABLE status OUTPUT_VARIABLE log ERROR_VARIABLE log)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "cmake --install failed: ${log}")
endif()

set(root ${STAGE}/usr/local)
foreach(file bin/fareboard bin/fbtool
             share/fareboard/sample/12.hy3 share/fareboard/sample/12tp.csv
             share/fareboard/sample/readings.csv
             share/fareboard/sample/plain.4SP share/fareboard/sample/sounds/step_chime.wav
             share/applications/fareboard.desktop
             share/icons/hicolor/256x256/apps/fareboard.png
             share/man/man1/fareboard.1.gz share/man/man1/fbtool.1.gz
             share/doc/fareboard/copyright share/doc/fareboard/changelog.gz
             share/doc/fareboard/guide.md share/doc/fareboard/board-still.png
             share/doc/fareboard/ticket-format.md share/doc/fareboard/ticket-plain.png
             share/fareboard/voices/mei/mei_normal.htsvoice
             share/fareboard/voices/mei/LICENSE.txt)
    if(NOT EXISTS ${root}/${file})
        message(FATAL_ERROR "not installed: ${file}")
    endif()
endforeach()
# Only what belongs to the sample, none of the build's own files.
if(EXISTS ${root}/share/fareboard/sample/Makefile OR EXISTS ${root}/share/fareboard/sample/CMakeFiles)
    message(FATAL_ERROR "build files installed with the sample")
endif()

# The menu entry starts the program where it was installed.
file(STRINGS ${root}/share/applications/fareboard.desktop entry REGEX "Exec=")
if(NOT entry STREQUAL "TryExec=/usr/local/bin/fareboard;Exec=/usr/local/bin/fareboard")
    message(FATAL_ERROR "menu entry: ${entry}")
endif()
# The manual pages say more than the usage.
foreach(page fareboard fbtool)
    execute_process(COMMAND gzip -dc ${root}/share/man/man1/${page}.1.gz OUTPUT_VARIABLE text)
    foreach(section FILES EXAMPLES ENVIRONMENT)
        if(NOT text MATCHES "\n\\.SH \"?${section}")
            message(FATAL_ERROR "${page}.1 has no section ${section}")
        endif()
    endforeach()
endforeach()
execute_process(COMMAND gzip -dc ${root}/share/man/man1/fareboard.1.gz OUTPUT_VARIABLE text)
if(NOT text MATCHES "\n\\.SH KEYS" OR NOT text MATCHES "系統")
    message(FATAL_ERROR "fareboard.1 has no section KEYS in UTF-8")
endif()

foreach(program fbtool fareboard)
    execute_process(COMMAND ${root}/bin/${program} --version
                    RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
    # Its first line; fareboard's further lines credit the shipped voice.
    string(REGEX REPLACE "\n.*" "\n" first "${out}")
    if(NOT status EQUAL 0 OR NOT first STREQUAL "${program} ${VERSION}\n")
        message(FATAL_ERROR "installed ${program} --version gave ${status}: '${out}' ${err}")
    endif()
endforeach()
file(REMOVE_RECURSE ${STAGE})
