target_sources(fb_core PRIVATE ShiftJis.cpp)
