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

void printFailure(const AppError &error, size_t offset, std::ostream &err)
{
    std::string text = LoadIniMessage(error);
    for (size_t at = text.find("\r\n"); at != std::string::npos; at = text.find("\r\n", at))
        text.erase(at, 1);
    err << text << "\n"
        << "offset: " << offset << "\n";
}

} // namespace

int DumpIni(const std::string &bytes, std::ostream &out, std::ostream &err)
{
    const IniDecodeResult decoded = DecodeIni(bytes);
    for (const IniField &field : decoded.Fields)
        out << field.Name << "=" << field.Value << "\n";
    if (decoded.Error) {
        printFailure(*decoded.Error, decoded.ErrorOffset, err);
        return 1;
    }
    try {
        DiscardingWindows windows;
        Settings options;
        CustColors colors {};
        ApplyIniImage(decoded.Image, windows, options, colors);
    } catch (const PropertyValueError &e) {
        const IniField *field = FindIniField(decoded.Fields, e.Field());
        printFailure(e, field ? field->Offset : 0, err);
        return 1;
    }
    return 0;
}

} // namespace fb
