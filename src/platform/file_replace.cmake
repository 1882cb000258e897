target_sources(fb_core PRIVATE FileReplacer.cpp)
