list(APPEND UI_TEST_SOURCES PictureLoaderTest.cpp)
