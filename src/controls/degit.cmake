target_sources(fb_core PRIVATE DegitText.cpp DegitLook.cpp)
target_sources(fb_ui PRIVATE M_Degit.cpp DegitFace.cpp DegitGlyphs.cpp)
