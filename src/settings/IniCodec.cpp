/*
 * Turns a settings image into the settings file's bytes and back through one shared field walk, so
 * that writing and reading follow the same order and widths. visitLayout runs the visit functions
 * in turn and each call hands one field to the visitor: Writer appends its bytes, Reader
 * overwrites it from the current read position. The file holds no names or markers, so a field is
 * found only by what precedes it, and moving, adding or removing a call shifts everything after
 * it. At the end of a short file Reader throws EndReached, which DecodeIni turns into a result.
 */
#include "IniCodec.h"

#include "base/ShiftJis.h"

#include <initializer_list>
#include <limits>

namespace fb {

namespace {

// The names never reach the file: Writer puts them only in its overflow message, Reader in its
// field list, where FindIniField compares them exactly. "SelectSound" and 8 give "SelectSound[8]".
std::string indexed(const char *name, size_t i)
{
    return std::string(name) + "[" + std::to_string(i) + "]";
}

// The data folders, the ticket-number captions and the panel pictures.
template<class Visitor> void visitFoldersAndCaptions(Settings &s, Visitor &v)
{
    v.text("FareDataDir", s.FareDataDir);
    v.text("TapeDataDir", s.TapeDataDir);

    v.i16("AutoTicketNumbers", s.AutoTicketNumbers);
    for (size_t i = 0; i < s.TicketNumberColor.size(); ++i)
        v.u32(indexed("TicketNumberColor", i), s.TicketNumberColor[i]);
    v.i16("TicketNumberStyle", s.TicketNumberStyle);
    v.i16("TicketNumberZeroPad", s.TicketNumberZeroPad);
    v.choice("PanelAssignMode", s.PanelAssignMode, {0, 1});
    v.choice("PanelSource[0]", s.PanelSource[0], {0, 1});
    v.choice("PanelSource[1]", s.PanelSource[1], {0, 1});
    v.choice("PanelSource[2]", s.PanelSource[2], {0, 1});
    for (size_t i = 0; i < s.UserPanelFile.size(); ++i)
        v.text(indexed("UserPanelFile", i), s.UserPanelFile[i]);
}

// The digits' colours, the information digit and the stop-name display.
template<class Visitor> void visitDisplays(Settings &s, Visitor &v)
{
    v.u32("DigitBackColor", s.DigitBackColor);
    v.u32("DigitUnlitColor", s.DigitUnlitColor);
    v.u32("DigitLitColor", s.DigitLitColor);
    v.i16("InfoStopOrder.Check", s.InfoStopOrder.Check);
    v.i16("InfoStopOrder.Slot", s.InfoStopOrder.Slot);
    v.i16("InfoCountFromZero", s.InfoCountFromZero);
    v.i16("InfoTicketNo.Check", s.InfoTicketNo.Check);
    v.i16("InfoTicketNo.Slot", s.InfoTicketNo.Slot);
    v.i16("InfoRouteNo.Check", s.InfoRouteNo.Check);
    v.i16("InfoRouteNo.Slot", s.InfoRouteNo.Slot);
    v.i16("InfoDataColumn.Check", s.InfoDataColumn.Check);
    v.i16("InfoDataColumn.Column", s.InfoDataColumn.Column);
    v.i16("InfoDataColumn.Slot", s.InfoDataColumn.Slot);

    v.u32("ChimeiBackColor", s.ChimeiBackColor);
    v.u32("ChimeiForeColor", s.ChimeiForeColor);
    v.i16("ChimeiFontMode", s.ChimeiFontMode);
    v.i16("ChimeiBold", s.ChimeiBold);
}

// The sounds and how steps and announcements choose them.
template<class Visitor> void visitSounds(Settings &s, Visitor &v)
{
    // The file order is not the index order: 0 and 1 come first, then 7, then 8 to 10, and 3 to 6
    // last. Sorting these calls would read the paths of existing files into the wrong entries.
    v.text("SelectSound[0]", s.SelectSound[0]);
    v.text("SelectSound[1]", s.SelectSound[1]);
    v.choice("StepSoundByColumn", s.StepSoundByColumn, {0, 1});
    // With the buttons as {1, 0} a value of 1 is stored as the flags -1, 0; with {0, 1}, as above,
    // it is stored as 0, -1.
    v.choice("StepSoundSync", s.StepSoundSync, {1, 0}); // synchronous button first
    v.text("SelectSound[7]", s.SelectSound[7]);
    v.i16("StepSoundColumn", s.StepSoundColumn);
    for (size_t i = 8; i <= 10; ++i)
        v.text(indexed("SelectSound", i), s.SelectSound[i]);
    v.choice("PreBroadcastByFlag", s.PreBroadcastByFlag, {0, 1});
    v.choice("PreBroadcastSync", s.PreBroadcastSync, {1, 0}); // synchronous button first
    for (size_t i = 3; i <= 6; ++i)
        v.text(indexed("SelectSound", i), s.SelectSound[i]);
}

// The ticket preview.
template<class Visitor> void visitTicket(Settings &s, Visitor &v)
{
    v.i16("UseTicketPreview", s.UseTicketPreview);
    v.text("TicketPluginFile", s.TicketPluginFile);
    v.choice("TicketDateMode", s.TicketDateMode, {0, 1, 2});
    v.text("TicketFixedDate", s.TicketFixedDate);
}

// The panel's state, the windows' places, the custom colours and each digit's rules.
template<class Visitor> void visitWindowState(IniImage &image, Visitor &v)
{
    CtrlDataInfo &c = image.Ctrl;
    v.i16("HiddenEntryPanel", c.HiddenEntryPanel);
    // i32 takes four bytes, i16 two. Reader takes the field by reference, so a call of the wrong
    // width fails to compile there, while Writer alone would convert the value silently.
    v.i32("ScrollSpeed", c.ScrollSpeed);
    v.i32("ScrollWait", c.ScrollWait);
    v.i16("LateNightFare", c.LateNightFare);
    v.i16("PreviewOpen", c.PreviewOpen);
    v.i32("PanelLeft", c.PanelLeft);
    v.i32("PanelTop", c.PanelTop);

    v.i32("BoardLeft", image.Form.BoardLeft);
    v.i32("BoardTop", image.Form.BoardTop);

    for (size_t i = 0; i < image.Colors.size(); ++i)
        v.u32(indexed("CustColors", i), image.Colors[i]);

    // Only carried along: the loop below runs over the array's fixed 40 entries whatever count was
    // read here.
    v.i16("DegitCount", image.DegitCount);
    for (size_t i = 0; i < image.Degits.size(); ++i) {
        // Names count from 1 as the digits do, so Degits[0] is listed as "DegitInfo[1].".
        const std::string name = "DegitInfo[" + std::to_string(i + 1) + "].";
        v.i16(name + "Shift", image.Degits[i].Shift);
        v.i16(name + "ZeroMode", image.Degits[i].ZeroMode);
        v.i16(name + "FillZero", image.Degits[i].FillZero);
    }
}

// Walks the fields in file order; the visitor writes or reads each one. A choice lists the
// value of each of its buttons in the order their flags are stored.
template<class Visitor> void visitLayout(IniImage &image, Visitor &v)
{
    visitFoldersAndCaptions(image.Options, v);
    visitDisplays(image.Options, v);
    visitSounds(image.Options, v);
    visitTicket(image.Options, v);
    visitWindowState(image, v);
}

class Writer
{
public:
    // The unsigned cast keeps the bit pattern, so -1 becomes 0xFFFF and is stored as the bytes FF
    // FF.
    void i16(const std::string &, int16_t value) { put(static_cast<uint16_t>(value), 2); }
    void i32(const std::string &, int32_t value) { put(static_cast<uint32_t>(value), 4); }
    void u32(const std::string &, uint32_t value) { put(value, 4); }
    void text(const std::string &name, const std::string &value)
    {
        // The count is of code page 932 bytes, not UTF-8 ones, so the conversion has to come
        // first. 65535 bytes still fit the two-byte count.
        const std::string bytes = ToCp932(value);
        if (bytes.size() > std::numeric_limits<uint16_t>::max())
            throw AppError(ErrorNumber::Overflow, "オーバーフローしました。(" + name + ")");
        put(static_cast<uint32_t>(bytes.size()), 2);
        m_out += bytes;
    }
    void choice(const std::string &, int16_t value, std::initializer_list<int16_t> buttons)
    {
        // A value that matches no button, such as -1, stores 0 for each of them, which Reader
        // turns back into -1.
        for (int16_t button : buttons)
            i16({}, value == button ? -1 : 0);
    }
    std::string take() { return std::move(m_out); }

private:
    void put(uint32_t value, int size)
    {
        // Lowest byte first: 300 is 0x012C and goes out as 2C 01 when size is 2.
        for (int i = 0; i < size; ++i)
            m_out += static_cast<char>((value >> (8 * i)) & 0xFF);
    }
    std::string m_out;
};

// Thrown inside the reader at the first field the file ends in or before.
struct EndReached
{
};

// Reads each field over the value it had; a field the file does not hold whole keeps it.
class Reader
{
public:
    explicit Reader(const std::string &bytes)
        : m_bytes(bytes)
    { }

    void i16(const std::string &name, int16_t &value)
    {
        // Set before the bytes are taken, so that it names this field if take throws. The value is
        // assigned only after take returns, so a throw leaves it as it was.
        current = name;
        const size_t at = m_pos;
        value = static_cast<int16_t>(static_cast<uint16_t>(take(2)));
        record(name, at, std::to_string(value));
    }
    void i32(const std::string &name, int32_t &value)
    {
        current = name;
        const size_t at = m_pos;
        value = static_cast<int32_t>(take(4));
        record(name, at, std::to_string(value));
    }
    void u32(const std::string &name, uint32_t &value)
    {
        current = name;
        const size_t at = m_pos;
        value = take(4);
        record(name, at, std::to_string(value));
    }
    void text(const std::string &name, std::string &value)
    {
        current = name;
        const size_t at = m_pos;
        const size_t count = take(2);
        // Compared with the bytes left over; m_pos never passes the end, so the subtraction cannot
        // wrap around.
        if (count > m_bytes.size() - m_pos) {
            m_pos = at;
            throw EndReached {};
        }
        value = FromCp932(m_bytes.substr(m_pos, count));
        m_pos += count;
        record(name, at, value);
    }
    // Like the buttons themselves: the last one set wins, none set leaves no selection.
    void choice(const std::string &name, int16_t &value, std::initializer_list<int16_t> buttons)
    {
        current = name;
        const size_t at = m_pos;
        // The flags are checked as a whole before the value is reset, or a file ending between two
        // flags would lose the old value. Three buttons need 6 bytes.
        if (m_bytes.size() - m_pos < 2 * buttons.size())
            throw EndReached {};
        value = -1;
        for (int16_t button : buttons) {
            // Non-zero counts as set, not just -1: the flags 0, 1, 0 for {0, 1, 2} give 1.
            if (take(2) != 0)
                value = button;
        }
        record(name, at, std::to_string(value));
    }

    std::vector<IniField> fields;
    std::string current; // the field being read

private:
    uint32_t take(size_t size)
    {
        if (m_bytes.size() - m_pos < size)
            throw EndReached {};
        uint32_t value = 0;
        // Each byte goes through unsigned char first, since a negative char would spread its sign
        // bits over the higher bytes. FE FF gives 0xFFFE, which i16 turns into -2.
        for (size_t i = 0; i < size; ++i, ++m_pos)
            value |= static_cast<uint32_t>(static_cast<unsigned char>(m_bytes[m_pos])) << (8 * i);
        return value;
    }
    // at is where the field starts, so for a text it points at the count and for a choice at the
    // first flag.
    void record(const std::string &name, size_t at, std::string value)
    {
        fields.push_back({name, at, std::move(value)});
    }

    // Only a reference: the byte string has to outlive the reader.
    const std::string &m_bytes;
    size_t m_pos = 0;
};

} // namespace

std::string EncodeIni(const IniImage &image)
{
    // visitLayout needs an image it may change, because Reader writes through it, so the walk runs
    // on a copy. The stored digit count becomes 40 whatever the image held.
    IniImage copy = image;
    copy.DegitCount = DegitInfoCount;
    Writer writer;
    visitLayout(copy, writer);
    return writer.take();
}

IniDecodeResult DecodeIni(const std::string &bytes, const IniImage &missing)
{
    IniDecodeResult result;
    result.Image = missing;
    // Declared outside the try block because its field list and current name are needed after a
    // throw. Empty input gives Short, no fields and "FareDataDir" as FirstMissing; bytes after the
    // last field are ignored.
    Reader reader(bytes);
    try {
        visitLayout(result.Image, reader);
    } catch (const EndReached &) {
        result.Short = true;
        result.FirstMissing = reader.current;
    }
    result.Fields = std::move(reader.fields);
    return result;
}

const IniField *FindIniField(const std::vector<IniField> &fields, const std::string &name)
{
    // The result points into the vector and is valid only while that stays unchanged. A field that
    // a short file did not reach gives null.
    for (const IniField &field : fields) {
        if (field.Name == name)
            return &field;
    }
    return nullptr;
}

} // namespace fb
