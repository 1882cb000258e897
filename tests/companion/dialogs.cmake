list(APPEND CORE_TEST_SOURCES FileFilterTest.cpp)
list(APPEND UI_TEST_SOURCES QtDialogsTest.cpp)
