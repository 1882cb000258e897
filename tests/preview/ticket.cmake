list(APPEND CORE_TEST_SOURCES PlgInfoLinesTest.cpp SeirikenPreviewTest.cpp)
list(APPEND UI_TEST_SOURCES SeirikenPreviewBoxTest.cpp)
find_package(Qt6 REQUIRED COMPONENTS Test)
list(APPEND TEST_LIBS Qt6::Test)
