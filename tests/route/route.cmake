list(APPEND CORE_TEST_SOURCES DataIoTest.cpp Hy3ReaderTest.cpp RouteRulesTest.cpp)
list(APPEND CORE_TEST_SOURCES RouteSettingTest.cpp)
list(APPEND CORE_TEST_SOURCES BoardRefreshTest.cpp StopSteppingTest.cpp)
list(APPEND CORE_TEST_SOURCES FareCsvTest.cpp FbtoolHy3Test.cpp)
# The command-line tool is run as built.
set_source_files_properties(FbtoolHy3Test.cpp PROPERTIES
                            COMPILE_DEFINITIONS "FBTOOL_PATH=\"$<TARGET_FILE:fbtool>\"")
