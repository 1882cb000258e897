target_sources(fb_core PRIVATE AppError.cpp Clock.cpp ExecutablePath.cpp)
target_sources(fb_ui PRIVATE QtMsgBox.cpp QtWaiter.cpp)
