list(APPEND CORE_TEST_SOURCES ChannelTest.cpp SoundDecoderTest.cpp MixerTest.cpp
     SdlAudioOutTest.cpp)
list(APPEND UI_TEST_SOURCES SyncPlayUiTest.cpp)
list(APPEND TEST_LIBS fb_media)

# Decoder fixtures made by real encoders: a 48 kHz mono WAV from sox and an MP3 from lame.
find_program(SOX sox REQUIRED)
find_program(LAME lame REQUIRED)
set(SOUND_FIXTURES ${CMAKE_CURRENT_BINARY_DIR}/fixtures)
add_custom_command(
    OUTPUT ${SOUND_FIXTURES}/tone48k.wav ${SOUND_FIXTURES}/tone.mp3
    COMMAND ${CMAKE_COMMAND} -E make_directory ${SOUND_FIXTURES}
    COMMAND ${SOX} -n -r 48000 -c 1 -b 16 ${SOUND_FIXTURES}/tone48k.wav synth 0.25 sine 440 gain -6
    COMMAND ${SOX} -n -r 44100 -c 2 -b 16 ${SOUND_FIXTURES}/tone44k.wav synth 0.3 sine 660 gain -6
    COMMAND ${LAME} --quiet -b 128 ${SOUND_FIXTURES}/tone44k.wav ${SOUND_FIXTURES}/tone.mp3
    VERBATIM)
add_custom_target(sound_fixtures DEPENDS ${SOUND_FIXTURES}/tone48k.wav ${SOUND_FIXTURES}/tone.mp3)

# The test target is made after this fragment is read.
cmake_language(DEFER CALL add_dependencies sound_core_tests sound_fixtures)
cmake_language(DEFER CALL target_compile_definitions sound_core_tests PRIVATE
               FB_SOUND_FIXTURES="${SOUND_FIXTURES}")
