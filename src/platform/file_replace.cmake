target_sources(fb_core PRIVATE FileReplacer.cpp)
target_sources(fb_core PRIVATE Utf8Check.cpp)
target_sources(fb_core PRIVATE FileSetReplacer.cpp)
