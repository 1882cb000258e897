list(APPEND CORE_TEST_SOURCES JapaneseReaderTest.cpp JapaneseSpeechTest.cpp CounterReadingsTest.cpp)
list(APPEND UI_TEST_SOURCES VoiceDialogTest.cpp QtSpeechTest.cpp)
list(APPEND TEST_LIBS fb_media)
