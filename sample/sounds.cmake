# The sample's sounds, synthesised here: a route-setting sound, a key click, a step chime, a
# pre-broadcast chime, an MP3 chime and a MIDI chime, each under two seconds.
find_program(SOX sox REQUIRED)
find_program(LAME lame REQUIRED)
set(FB_SOUNDS_DIR ${FB_SAMPLE_DIR}/sounds)
set(parts ${CMAKE_CURRENT_BINARY_DIR}/sound_parts)
file(MAKE_DIRECTORY ${FB_SOUNDS_DIR} ${parts})

# One tone: NAME, SECONDS, FREQUENCY, GAIN (dB); a quick attack and a long decay, like a bell.
function(fb_tone name seconds frequency gain)
    add_custom_command(OUTPUT ${parts}/${name}.wav
        COMMAND ${SOX} -n -r 44100 -c 1 -b 16 ${parts}/${name}.wav
                synth ${seconds} sine ${frequency} fade h 0.004 ${seconds} ${seconds} gain ${gain}
        VERBATIM)
endfunction()

# OUT from the tones given, one after the other.
function(fb_chain out)
    list(TRANSFORM ARGN PREPEND ${parts}/)
    list(TRANSFORM ARGN APPEND .wav)
    add_custom_command(OUTPUT ${out} COMMAND ${SOX} ${ARGN} ${out} DEPENDS ${ARGN} VERBATIM)
endfunction()

fb_tone(route_hi 0.3 1174.66 -8)
fb_tone(route_lo 0.5 880 -8)
fb_tone(click 0.025 1800 -10)
fb_tone(step 0.8 1318.51 -8)
foreach(note IN ITEMS "c5 523.25" "e5 659.26" "g5 783.99" "c6 1046.50")
    separate_arguments(note)
    list(GET note 0 n)
    list(GET note 1 f)
    fb_tone(pre_${n} 0.35 ${f} -8)
    fb_tone(mp3_${n} 0.3 ${f} -8)
endforeach()

fb_chain(${FB_SOUNDS_DIR}/route_set.wav route_hi route_lo)
fb_chain(${FB_SOUNDS_DIR}/key_click.wav click)
fb_chain(${FB_SOUNDS_DIR}/step_chime.wav step)
fb_chain(${FB_SOUNDS_DIR}/pre_broadcast.wav pre_c5 pre_e5 pre_g5 pre_c6)
fb_chain(${parts}/chime.wav mp3_g5 mp3_e5 mp3_c5)
add_custom_command(OUTPUT ${FB_SOUNDS_DIR}/chime.mp3
    COMMAND ${LAME} --quiet -b 128 ${parts}/chime.wav ${FB_SOUNDS_DIR}/chime.mp3
    DEPENDS ${parts}/chime.wav VERBATIM)

add_executable(fb_make_midi ${CMAKE_CURRENT_SOURCE_DIR}/make_midi.cpp)
target_include_directories(fb_make_midi PRIVATE ${CMAKE_SOURCE_DIR}/tests)
add_custom_command(OUTPUT ${FB_SOUNDS_DIR}/chime.mid
    COMMAND fb_make_midi ${FB_SOUNDS_DIR}/chime.mid DEPENDS fb_make_midi VERBATIM)

add_custom_target(sample_sounds ALL DEPENDS
    ${FB_SOUNDS_DIR}/route_set.wav ${FB_SOUNDS_DIR}/key_click.wav ${FB_SOUNDS_DIR}/step_chime.wav
    ${FB_SOUNDS_DIR}/pre_broadcast.wav ${FB_SOUNDS_DIR}/chime.mp3 ${FB_SOUNDS_DIR}/chime.mid)
