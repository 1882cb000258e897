target_sources(fb_core PRIVATE FileFilter.cpp)
target_sources(fb_ui PRIVATE QtFileDialogs.cpp QtFolderOpener.cpp)
