target_sources(fb_core PRIVATE TapeFile.cpp mdlM_Tape.cpp)
