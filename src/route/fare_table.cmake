target_sources(fb_core PRIVATE DataIo.cpp)
