list(APPEND UI_TEST_SOURCES PanelEntryTest.cpp PanelCommandsTest.cpp BacklightTest.cpp)
list(APPEND UI_TEST_SOURCES SessionRouteTest.cpp SessionSettingsTest.cpp)
