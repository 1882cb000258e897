list(APPEND CORE_TEST_SOURCES ShiftJisTest.cpp)
