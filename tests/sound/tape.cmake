list(APPEND CORE_TEST_SOURCES TapeFileTest.cpp mdlM_TapeTest.cpp OsInfoTest.cpp)
