target_sources(fb_ui PRIVATE FontMap.cpp)
