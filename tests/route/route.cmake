list(APPEND CORE_TEST_SOURCES Hy3ReaderTest.cpp RouteRulesTest.cpp)
list(APPEND CORE_TEST_SOURCES RouteSettingTest.cpp)
list(APPEND CORE_TEST_SOURCES BoardRefreshTest.cpp StopSteppingTest.cpp)
