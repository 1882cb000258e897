target_sources(fb_ui PRIVATE resources.qrc BuiltInPictures.cpp)
