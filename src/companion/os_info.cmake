target_sources(fb_core PRIVATE OsInfo.cpp)
