target_sources(fb_core PRIVATE ApiLib.cpp BacklightMessage.cpp)
target_sources(fb_ui PRIVATE PictureLoader.cpp)
target_sources(fb_ui PRIVATE Form1.cpp BoardOptions.cpp)
