target_sources(fb_core PRIVATE PlgInfoLines.cpp SetPlgin.cpp SeirikenPreview.cpp)
target_sources(fb_ui PRIVATE QtPluginHost.cpp QtPreviewPane.cpp SeirikenPreviewBox.cpp)
