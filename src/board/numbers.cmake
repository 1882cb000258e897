target_sources(fb_core PRIVATE SeirikenNumbers.cpp)
