list(APPEND UI_TEST_SOURCES frmOptionTest.cpp OptionPickersTest.cpp)
