// A settings file as the board's start-up loads it, as `fbtool in4 dump` lists it, and saved
// again: what a load keeps must come back the same from the file the next quit writes.
#include "ScratchFolder.h"

#include "platform/FileReplacer.h"
#include "settings/IniCodec.h"
#include "settings/IniDump.h"
#include "settings/mdlIniIo.h"
#include "support/FakeIniWindows.h"
#include "support/RecordingMsgBox.h"

#include <cstdlib>
#include <sstream>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    using namespace fb;
    static const fuzz::ScratchFolder scratch;
    const std::string path = scratch.write("fareboard.in4", data, size);

    Settings options;
    CustColors colors {};
    test::FakeIniWindows windows(&options);
    test::RecordingMsgBox box;
    FileReplacer writer;
    LoadIni({windows, options, colors, box, writer, "ハルモア", path});

    const std::string bytes(reinterpret_cast<const char *>(data), size);
    std::ostringstream out;
    std::ostringstream err;
    DumpIni(bytes, "fareboard.in4", out, err);

    const IniDecodeResult first = DecodeIni(bytes);
    const std::string saved = EncodeIni(first.Image);
    const IniDecodeResult again = DecodeIni(saved);
    if (again.Short || EncodeIni(again.Image) != saved)
        std::abort();
    return 0;
}
