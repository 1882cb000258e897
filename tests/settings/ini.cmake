list(APPEND CORE_TEST_SOURCES IniCodecTest.cpp mdlIniIoTest.cpp IniDumpTest.cpp)
