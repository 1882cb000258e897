list(APPEND CORE_TEST_SOURCES SeirikenNumbersTest.cpp)
