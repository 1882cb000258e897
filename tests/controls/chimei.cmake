list(APPEND CORE_TEST_SOURCES ChimeiLayoutTest.cpp ChimeiPieceTest.cpp ChimeiScrollTest.cpp)
list(APPEND UI_TEST_SOURCES ChimeiCtlTest.cpp)
