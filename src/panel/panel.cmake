target_sources(fb_ui PRIVATE frmCtl.cpp frmCtlControls.cpp PanelStyle.cpp)
