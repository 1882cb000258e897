target_sources(fb_media PRIVATE ReadingText.cpp NumberReader.cpp LetterReader.cpp
               JapaneseReader.cpp EspeakVoice.cpp JapaneseSpeech.cpp PcmWavFile.cpp)
target_sources(fb_ui PRIVATE VoiceDialog.cpp QtSpeech.cpp)

# The user dictionary for words the IPA dictionary misreads, found beside the executables at
# run time (share/fareboard/user.dic under the build or install folder).
find_program(MECAB_DICT_INDEX mecab-dict-index
             PATHS /usr/lib/mecab /usr/libexec/mecab /usr/lib/x86_64-linux-gnu/mecab/utils)
set(FB_IPADIC_SOURCE /usr/share/mecab/dic/ipadic)
if(MECAB_DICT_INDEX AND EXISTS ${FB_IPADIC_SOURCE}/matrix.def)
    set(FB_USER_DIC ${CMAKE_BINARY_DIR}/share/fareboard/user.dic)
    add_custom_command(
        OUTPUT ${FB_USER_DIC}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/share/fareboard
        COMMAND ${MECAB_DICT_INDEX} -d ${FB_IPADIC_SOURCE} -u ${FB_USER_DIC} -f utf-8 -t utf-8
                ${CMAKE_CURRENT_SOURCE_DIR}/user_dic.csv > /dev/null
        DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/user_dic.csv
        COMMENT "Building the MeCab user dictionary")
    add_custom_target(fb_user_dic ALL DEPENDS ${FB_USER_DIC})
    add_dependencies(fb_media fb_user_dic)
else()
    message(WARNING "mecab-dict-index or the IPA dictionary source is missing: no user dictionary")
endif()
target_sources(fb_media PRIVATE ReadingMatcher.cpp CounterReadings.cpp)
