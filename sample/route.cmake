# Sample route 12: the fare data file built from its CSV and the announcement file built from
# its UTF-8 form, both by fbtool, and the readings of its names, all into build/sample.
add_custom_command(
    OUTPUT ${FB_SAMPLE_DIR}/12.hy3
    COMMAND fbtool hy3 build ${CMAKE_CURRENT_SOURCE_DIR}/12.csv ${FB_SAMPLE_DIR}/12.hy3
    DEPENDS fbtool ${CMAKE_CURRENT_SOURCE_DIR}/12.csv
    COMMENT "Building the sample fare data 12.hy3"
    VERBATIM)
add_custom_command(
    OUTPUT ${FB_SAMPLE_DIR}/12tp.csv
    COMMAND fbtool tape build ${CMAKE_CURRENT_SOURCE_DIR}/12tp.csv ${FB_SAMPLE_DIR}/12tp.csv
    DEPENDS fbtool ${CMAKE_CURRENT_SOURCE_DIR}/12tp.csv
    COMMENT "Building the sample announcements 12tp.csv"
    VERBATIM)
add_custom_command(
    OUTPUT ${FB_SAMPLE_DIR}/readings.csv
    COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_CURRENT_SOURCE_DIR}/readings.csv
            ${FB_SAMPLE_DIR}/readings.csv
    DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/readings.csv
    COMMENT "Copying the sample readings"
    VERBATIM)
add_custom_target(sample_route ALL DEPENDS ${FB_SAMPLE_DIR}/12.hy3 ${FB_SAMPLE_DIR}/12tp.csv
                                           ${FB_SAMPLE_DIR}/readings.csv)
