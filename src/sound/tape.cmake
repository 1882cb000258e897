target_sources(fb_core PRIVATE TapeFile.cpp mdlM_Tape.cpp)
target_sources(fb_core PRIVATE CsvLine.cpp ReadingsFile.cpp TapeSource.cpp TapeWriter.cpp)
