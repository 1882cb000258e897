list(APPEND UI_TEST_SOURCES Call_dlg100Test.cpp)
