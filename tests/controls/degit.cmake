list(APPEND CORE_TEST_SOURCES DegitTextTest.cpp)
list(APPEND UI_TEST_SOURCES M_DegitTest.cpp M_DegitPixelTest.cpp)
