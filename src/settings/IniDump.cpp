/*
 * Lists the fields of a settings file and then tries to load it without touching a real window.
 * DecodeIni splits the bytes into a field list and an image; the list is written first, so it is
 * there even when the load is refused. ApplyIniImage then runs on the image against
 * DiscardingWindows, and a PropertyValueError from it becomes the message and the result 1.
 */
#include "IniDump.h"

#include "settings/IniCodec.h"
#include "settings/IniWindows.h"
#include "settings/PropertyValueError.h"
#include "settings/mdlIniIo.h"

#include <ostream>

namespace fb {

namespace {

// Windows that accept everything, so that only the stored values can refuse the load.
class DiscardingWindows : public IniWindows
{
public:
    DegitInfo GetDegitInfo(int) const override { return {}; }
    void SetDegitInfo(int, const DegitInfo &) override { }
    void SetDegitColors(int, ColorRef, ColorRef, ColorRef) override { }
    void SetDegitBlank(int) override { }
    void SetTimeDegitColors(int, ColorRef, ColorRef, ColorRef) override { }
    void SetChimeiColors(ColorRef, ColorRef) override { }
    void ApplyBacklight() override { }
    void SetSampleDigitColors(ColorRef, ColorRef, ColorRef) override { }
    // Reports success, so that this answer gives the load no reason to refuse.
    bool SetPlgin(const std::string &) override { return true; }
    void OptionsChanged() override { }
    CtrlDataInfo GetCtrlDataInfo() const override { return {}; }
    void SetPanelPosition(int32_t, int32_t) override { }
    void SetScrollSpeed(int16_t) override { }
    void SetScrollWait(int16_t) override { }
    void SetHiddenEntryPanel(int16_t) override { }
    void SetPreviewOpen(int16_t) override { }
    void SetLateNight(int16_t) override { }
    void SendEntryPanelToBack(int16_t) override { }
    FormInfo GetFormInfo() const override { return {}; }
    void SetFormInfo(const FormInfo &) override { }
    void SetProp() override { }
};

// Where a failure lies, for someone mending the file.
std::string atByte(size_t offset)
{
    return " (at byte " + std::to_string(offset) + ")";
}

} // namespace

int DumpIni(const std::string &bytes, const std::string &name, std::ostream &out, std::ostream &err)
{
    const IniDecodeResult decoded = DecodeIni(bytes);
    for (const IniField &field : decoded.Fields)
        out << field.Name << "=" << field.Value << "\n";
    // A short file is reported but still goes on to the trial load, its missing fields holding the
    // IniImage defaults.
    if (decoded.Short)
        err << name << " ends at byte " << bytes.size() << ", before the whole of "
            << decoded.FirstMissing << ": the simulator gives it and the fields after it their "
            << "values of a first start\n";
    // The load fills these locals, which are then dropped. An exception other than
    // PropertyValueError passes on to the caller.
    try {
        DiscardingWindows windows;
        Settings options;
        CustColors colors {};
        ApplyIniImage(decoded.Image, windows, options, colors);
    } catch (const PropertyValueError &e) {
        // The error knows the field's name but not its place, so the offset comes from the decoded
        // list; a field not in that list is reported at byte 0.
        const IniField *field = FindIniField(decoded.Fields, e.Field());
        err << name << ": the simulator refuses this settings file: エラー Code:" << e.Number()
            << " 内容:" << e.Description() << atByte(field ? field->Offset : 0) << "\n";
        return 1;
    }
    return 0;
}

} // namespace fb
