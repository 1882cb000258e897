target_sources(fb_ui PRIVATE Call_dlg110.cpp)
