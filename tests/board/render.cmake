# fbtool render on the sample route: a board-sized PNG, twice the size at scale 2, and a
# non-zero exit with the board's message for a missing route or a section past its end.
function(fb_render_test name)
    cmake_parse_arguments(R "" "WIDTH;HEIGHT;REFUSAL" "ARGS" ${ARGN})
    string(REPLACE ";" "|" args "${R_ARGS}")
    set(defines -DFBTOOL=$<TARGET_FILE:fbtool> "-DARGS=${args}"
                -DOUT=${CMAKE_CURRENT_BINARY_DIR}/${name}.png)
    if(R_REFUSAL)
        list(APPEND defines "-DREFUSAL=${R_REFUSAL}")
    else()
        list(APPEND defines -DWIDTH=${R_WIDTH} -DHEIGHT=${R_HEIGHT})
    endif()
    add_test(NAME fbtool_${name} COMMAND ${CMAKE_COMMAND} ${defines}
             -P ${CMAKE_CURRENT_SOURCE_DIR}/scripts/CheckRender.cmake)
    set_tests_properties(fbtool_${name} PROPERTIES
                         ENVIRONMENT "QT_QPA_PLATFORM=offscreen;SDL_AUDIODRIVER=dummy")
endfunction()

set(sample --data ${CMAKE_BINARY_DIR}/sample --route 12)
fb_render_test(render_sample_mid_scroll WIDTH 690 HEIGHT 248
               ARGS ${sample} --section 5 --stop 17 --advance 4000)
fb_render_test(render_sample_at_scale_2 WIDTH 1380 HEIGHT 496
               ARGS ${sample} --section 5 --late-night --scale 2)
fb_render_test(render_refuses_missing_route REFUSAL "指定した系統のデータがありません"
               ARGS --data ${CMAKE_BINARY_DIR}/sample --route 99 --section 1)
fb_render_test(render_refuses_section_past_the_end REFUSAL "指定した区間はデータの数よりも多いです"
               ARGS ${sample} --section 200)
fb_render_test(render_refuses_stop_past_the_end REFUSAL "outside the route"
               ARGS ${sample} --section 5 --stop 99)
