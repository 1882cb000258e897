list(APPEND CORE_TEST_SOURCES FileFilterTest.cpp)
