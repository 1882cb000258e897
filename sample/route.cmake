# Sample route 12: the fare data file built from its CSV by fbtool, and the announcement file
# turned into Shift-JIS with CR LF line ends, both into build/sample.
add_custom_command(
    OUTPUT ${FB_SAMPLE_DIR}/12.hy3
    COMMAND fbtool hy3 build ${CMAKE_CURRENT_SOURCE_DIR}/12.csv ${FB_SAMPLE_DIR}/12.hy3
    DEPENDS fbtool ${CMAKE_CURRENT_SOURCE_DIR}/12.csv
    COMMENT "Building the sample fare data 12.hy3"
    VERBATIM)
add_custom_command(
    OUTPUT ${FB_SAMPLE_DIR}/12tp.csv
    COMMAND ${CMAKE_COMMAND} -DIN=${CMAKE_CURRENT_SOURCE_DIR}/12tp.csv
            -DOUT=${FB_SAMPLE_DIR}/12tp.csv -P ${CMAKE_CURRENT_SOURCE_DIR}/scripts/ToShiftJisCrlf.cmake
    DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/12tp.csv ${CMAKE_CURRENT_SOURCE_DIR}/scripts/ToShiftJisCrlf.cmake
    COMMENT "Converting the sample announcements 12tp.csv"
    VERBATIM)
add_custom_target(sample_route ALL DEPENDS ${FB_SAMPLE_DIR}/12.hy3 ${FB_SAMPLE_DIR}/12tp.csv)
