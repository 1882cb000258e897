target_sources(fb_core PRIVATE ChimeiLayout.cpp ChimeiPiece.cpp ChimeiFont.cpp ChimeiScroll.cpp)
target_sources(fb_ui PRIVATE ChimeiCtl_B.cpp ChimeiGlyph.cpp)
