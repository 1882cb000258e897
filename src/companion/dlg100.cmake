target_sources(fb_ui PRIVATE Call_dlg100.cpp DegitSettingsDialog.cpp)
