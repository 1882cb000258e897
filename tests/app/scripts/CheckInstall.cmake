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
             share/man/man1/fareboard.1 share/man/man1/fbtool.1)
    if(NOT EXISTS ${root}/${file})
        message(FATAL_ERROR "not installed: ${file}")
    endif()
endforeach()
# Only what belongs to the sample, none of the build's own files.
if(EXISTS ${root}/share/fareboard/sample/Makefile OR EXISTS ${root}/share/fareboard/sample/CMakeFiles)
    message(FATAL_ERROR "build files installed with the sample")
endif()

foreach(program fbtool fareboard)
    execute_process(COMMAND ${root}/bin/${program} --version
                    RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
    if(NOT status EQUAL 0 OR NOT out STREQUAL "${program} ${VERSION}\n")
        message(FATAL_ERROR "installed ${program} --version gave ${status}: '${out}' ${err}")
    endif()
endforeach()
file(REMOVE_RECURSE ${STAGE})
