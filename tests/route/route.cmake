list(APPEND CORE_TEST_SOURCES Hy3ReaderTest.cpp RouteRulesTest.cpp)
