# A first settings file beside the simulator that points at the sample (folders, chimes, the
# plain ticket). The command leaves an existing settings file alone, so nothing set by the
# operator is ever overwritten.
add_custom_target(sample_settings ALL
    COMMAND fbtool in4 sample ${CMAKE_BINARY_DIR}/bin/fareboard.in4 --data ${FB_SAMPLE_DIR}
    DEPENDS fbtool
    COMMENT "Sample settings (kept when present)"
    VERBATIM)
