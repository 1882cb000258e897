# The two sample ticket plug-ins; the barcode ticket's background picture is drawn at build time.
add_executable(fb_ticket_background ${CMAKE_CURRENT_SOURCE_DIR}/TicketBackground.cpp)
target_link_libraries(fb_ticket_background PRIVATE Qt6::Gui)
set_target_properties(fb_ticket_background PROPERTIES RUNTIME_OUTPUT_DIRECTORY
                      ${CMAKE_BINARY_DIR}/tools)
add_custom_command(OUTPUT ${FB_SAMPLE_DIR}/barcode-bg.png
                   COMMAND fb_ticket_background ${FB_SAMPLE_DIR}/barcode-bg.png
                   DEPENDS fb_ticket_background VERBATIM)
foreach(ticket plain.4SP barcode.4SP)
    configure_file(${CMAKE_CURRENT_SOURCE_DIR}/${ticket} ${FB_SAMPLE_DIR}/${ticket} COPYONLY)
endforeach()
add_custom_target(sample_tickets ALL DEPENDS ${FB_SAMPLE_DIR}/barcode-bg.png)
