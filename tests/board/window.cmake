list(APPEND UI_TEST_SOURCES BoardLayoutTest.cpp BoardStartTest.cpp DegitDialogTest.cpp
     BoardOptionsTest.cpp BoardMouseTest.cpp BoardScaleTest.cpp)
