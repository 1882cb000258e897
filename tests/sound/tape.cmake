list(APPEND CORE_TEST_SOURCES TapeFileTest.cpp mdlM_TapeTest.cpp OsInfoTest.cpp)
list(APPEND CORE_TEST_SOURCES TapeSourceTest.cpp ReadingsFileTest.cpp FbtoolTapeTest.cpp)
# The command-line tool is run as built.
set_source_files_properties(FbtoolTapeTest.cpp PROPERTIES
                            COMPILE_DEFINITIONS "FBTOOL_PATH=\"$<TARGET_FILE:fbtool>\"")
cmake_language(DEFER CALL add_dependencies sound_core_tests fbtool)
