target_sources(fb_core PRIVATE IniCodec.cpp PropertyValueError.cpp mdlIniIo.cpp IniDump.cpp)
