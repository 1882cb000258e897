target_sources(fb_media PRIVATE ChannelAlias.cpp Mixer.cpp MidiRenderer.cpp PcmConvert.cpp
                                SdlAudioOut.cpp SoundDecoder.cpp mdlSndAPI.cpp)
