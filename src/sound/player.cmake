target_sources(fb_media PRIVATE ChannelAlias.cpp)
