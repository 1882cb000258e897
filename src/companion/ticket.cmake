target_sources(fb_core PRIVATE TicketDescription.cpp TicketFileValues.cpp)
target_sources(fb_ui PRIVATE Kel4.cpp TicketPainter.cpp TicketPlugin.cpp)
