list(APPEND CORE_TEST_SOURCES TicketDescriptionTest.cpp)
list(APPEND UI_TEST_SOURCES Kel4Test.cpp SampleTicketsTest.cpp)
add_compile_definitions(FB_SAMPLE_DIR="${CMAKE_BINARY_DIR}/sample")

# The command line refuses a missing plug-in with a non-zero exit.
add_test(NAME fbtool_ticket_check_refuses_missing
         COMMAND fbtool ticket check ${CMAKE_CURRENT_BINARY_DIR}/missing.4SP)
set_tests_properties(fbtool_ticket_check_refuses_missing PROPERTIES WILL_FAIL TRUE
                     ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
add_test(NAME fbtool_ticket_check_lists_the_sample
         COMMAND fbtool ticket check ${CMAKE_BINARY_DIR}/sample/barcode.4SP)
set_tests_properties(fbtool_ticket_check_lists_the_sample PROPERTIES
                     PASS_REGULAR_EXPRESSION "社名切り替え:---> 可能"
                     ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
