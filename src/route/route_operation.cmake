target_sources(fb_core PRIVATE Hy3Reader.cpp RouteRules.cpp RouteOperation.cpp RouteSetting.cpp
                               BoardRefresh.cpp StopStepping.cpp)
target_sources(fb_core PRIVATE Hy3Writer.cpp FareCsv.cpp)
