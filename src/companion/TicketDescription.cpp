/*
 * Turns the text of a ticket description into a TicketDescription and works out the text each
 * element shows. ReadTicketDescription runs a fresh Parser over the bytes; the parser splits them
 * into lines, and each section header selects the table of setters that convert and store the
 * values of its keys. A section is checked for missing keys once it is complete. The first problem
 * is thrown as a ParseError, which ends the parse and comes back as a message with file name and
 * line. TicketElementText later joins an element's fixed text or current field value with its
 * prefix and suffix.
 */
#include "companion/TicketDescription.h"

#include "companion/TicketFileValues.h"

#include "base/Text.h"
#include "base/Utf8.h"

#include <algorithm>
#include <functional>
#include <map>
#include <set>

namespace fb {

namespace {

using namespace ticket_file;

// Limits the ticket's width and height, and through elementKeys also the elements: coordinates may
// run from -2000 to 4000, so an element can lie partly or wholly outside the ticket.
constexpr int MaxPictureSize = 2000;

using Setter = std::function<void(const std::string &value, int line)>;

// These names serve both for recognising headers and for error messages. A new kind needs a name
// here, an entry in the list of Parser::elementKind and a case in elementKeys.
const char *sectionName(TicketElementKind kind)
{
    switch (kind) {
    case TicketElementKind::Text:
        return "text";
    case TicketElementKind::Line:
        return "line";
    case TicketElementKind::Box:
        return "box";
    case TicketElementKind::Barcode:
        return "barcode";
    }
    return "";
}

// The setters hold references into t, so the table may be used only while t exists and stays where
// it is.
std::map<std::string, Setter> ticketKeys(TicketDescription &t)
{
    auto number = [](int32_t &field, long lo, long hi) {
        return [&field, lo, hi](const std::string &v, int line) { field = toInt(v, line, lo, hi); };
    };
    // With -any - 1 as the lower bound, -2147483648, these keys accept the whole range of int32_t.
    const long any = 2147483647L;
    PlgInfo &i = t.info;
    return {
        {"width", number(i.PrevWidth, 1, MaxPictureSize)},
        {"height", number(i.PrevHeight, 1, MaxPictureSize)},
        {"reserved", number(i.Reserved, -any - 1, any)},
        {"print-date", number(i.CanPrintDate, -any - 1, any)},
        {"print-time", number(i.CanPrintTime, -any - 1, any)},
        {"print-route-number", number(i.CanPrintRouteNo, -any - 1, any)},
        {"print-stop-name", number(i.CanPrintStopName, -any - 1, any)},
        {"print-barcode", number(i.CanPrintBarcode, -any - 1, any)},
        {"barcode-count", number(i.BarcodeCount, -any - 1, any)},
        {"max-route-number", number(i.MaxRouteNo, -any - 1, any)},
        {"barcode-route-mode", number(i.BarcodeRouteMode, -any - 1, any)},
        {"stop-from", number(i.StopRangeFrom, -any - 1, any)},
        {"stop-to", number(i.StopRangeTo, -any - 1, any)},
        {"company-switch", number(i.CorpSwitch, -any - 1, any)},
        {"background", [&t](const std::string &v, int line) { t.background = toColor(v, line); }},
        {"picture",
         [&t](const std::string &v, int line) {
             t.picture = toPicture(v, line);
             t.pictureLine = line;
         }},
    };
}

// Builds the keys allowed for this element's kind, so that a key of another kind, such as 'font'
// in a [box], is reported as unknown. The setters write straight into e, which must not move while
// they are in use.
std::map<std::string, Setter> elementKeys(TicketElement &e)
{
    const int lo = -MaxPictureSize;
    const int hi = 2 * MaxPictureSize;
    // The field is held by reference but the bounds by copy, so the setters stay usable after this
    // function returns.
    auto number = [](int &field, int lo, int hi) {
        return [&field, lo, hi](const std::string &v, int line) { field = toInt(v, line, lo, hi); };
    };
    std::map<std::string, Setter> keys = {
        {"x", number(e.x, lo, hi)},
        {"y", number(e.y, lo, hi)},
        {"color", [&e](const std::string &v, int line) { e.color = toColor(v, line); }},
    };
    auto rectangle = [&] {
        keys["width"] = number(e.width, 1, hi);
        keys["height"] = number(e.height, 1, hi);
    };
    auto content = [&] {
        keys["text"] = [&e](const std::string &v, int) { e.text = toText(v); };
        keys["field"] = [&e](const std::string &v, int line) { e.field = toField(v, line); };
        keys["pad"] = number(e.pad, 0, 20);
        keys["prefix"] = [&e](const std::string &v, int) { e.prefix = toText(v); };
        keys["suffix"] = [&e](const std::string &v, int) { e.suffix = toText(v); };
    };
    switch (e.kind) {
    case TicketElementKind::Text:
        rectangle();
        content();
        keys["font"] = [&e](const std::string &v, int) { e.font = toText(v); };
        keys["size"] = number(e.size, 1, 500);
        keys["weight"] = [&e](const std::string &v, int line) { e.weight = toWeight(v, line); };
        keys["align"] = [&e](const std::string &v, int line) { e.align = toAlign(v, line); };
        break;
    case TicketElementKind::Line:
        keys["x2"] = number(e.x2, lo, hi);
        keys["y2"] = number(e.y2, lo, hi);
        keys["line-width"] = number(e.lineWidth, 1, 100);
        break;
    case TicketElementKind::Box:
        rectangle();
        // Unlike a [line], whose width starts at 1, a box may have a line width of 0.
        keys["line-width"] = number(e.lineWidth, 0, 100);
        keys["fill"] = [&e](const std::string &v, int line) {
            e.fill = toColor(v, line);
            // The flag tells a box with a given fill colour from one without, whatever the colour
            // is.
            e.filled = true;
        };
        break;
    case TicketElementKind::Barcode:
        rectangle();
        content();
        keys["start"] = [&e](const std::string &v, int line) { e.start = toCodabarEnd(v, line); };
        keys["stop"] = [&e](const std::string &v, int line) { e.stop = toCodabarEnd(v, line); };
        break;
    }
    return keys;
}

// Works from the keys that were seen, not from the values, since a default value cannot show
// whether a key was given. Errors name the line of the section header, because a missing key has
// no line of its own.
void checkElement(const TicketElement &e, const std::set<std::string> &seen)
{
    const std::string where = std::string("[") + sectionName(e.kind) + "] ";
    auto require = [&](const char *key) {
        if (!seen.count(key))
            throw ParseError {e.line, where + "needs the key '" + key + "'"};
    };
    require("x");
    require("y");
    if (e.kind == TicketElementKind::Line) {
        require("x2");
        require("y2");
        return;
    }
    require("width");
    require("height");
    if (e.kind == TicketElementKind::Box)
        return;
    // Equal counts mean neither key (0 and 0) or both (1 and 1); exactly one of them is required.
    if (seen.count("text") == seen.count("field"))
        throw ParseError {e.line, where + "needs either 'text' or 'field'"};
    if (e.kind == TicketElementKind::Barcode) {
        // Names are free text, while a Codabar symbol carries only digits and a few signs.
        if (e.field == TicketField::StopName || e.field == TicketField::Company)
            throw ParseError {e.line, where + "cannot hold the stop name or the company"};
        // IsCodabarData accepts an empty string, so emptiness is tested separately here; an empty
        // prefix or suffix is allowed.
        if (e.field == TicketField::None && (e.text.empty() || !IsCodabarData(e.text)))
            throw ParseError {
                e.line, where + "text '" + e.text + "' holds characters a barcode cannot carry"};
        if (!IsCodabarData(e.prefix) || !IsCodabarData(e.suffix))
            throw ParseError {e.line,
                              where
                                  + "prefix or suffix holds characters a barcode "
                                    "cannot carry"};
    }
}

// Reads a ticket description line by line; each line either opens a section or belongs to the
// one open.
class Parser
{
public:
    // Parses one text per Parser object, since the ticket, the seen keys and the line count are
    // not reset. Closing the last section must come before finish(), which relies on the keys
    // saved there.
    TicketDescription parse(const std::string &bytes)
    {
        std::string text = bytes;
        // A byte order mark left in place would count as text in front of the first header.
        if (text.compare(0, 3, "\xEF\xBB\xBF") == 0)
            text.erase(0, 3);
        size_t pos = 0;
        while (pos < text.size()) {
            // The last line may lack its line feed, and a final line feed adds no extra empty
            // line.
            size_t end = text.find('\n', pos);
            if (end == std::string::npos)
                end = text.size();
            std::string raw = text.substr(pos, end - pos);
            pos = end + 1;
            ++m_lineNo;
            if (!raw.empty() && raw.back() == '\r')
                raw.pop_back();
            line(raw);
        }
        closeSection();
        finish();
        return m_ticket;
    }

private:
    enum class Section { None, Ticket, Notes, Companies, Element };

    void line(const std::string &raw)
    {
        if (!IsUtf8(raw) || raw.find('\0') != std::string::npos)
            throw ParseError {m_lineNo, "the line is no UTF-8 text"};
        const std::string line = Trim(raw);
        // Comments and headers are recognised before the section is looked at, so even in [notes]
        // a line that begins with '#', ';' or '[' never becomes a note.
        if (!line.empty() && (line[0] == '#' || line[0] == ';'))
            return;
        if (!line.empty() && line.front() == '[') {
            openSection(line);
            return;
        }
        if (m_section == Section::Notes) {
            // The untrimmed line is stored to keep its indentation; a line of blanks is stored as
            // empty so that finish() can recognise it.
            m_ticket.notes.push_back(line.empty() ? std::string() : raw);
            return;
        }
        if (line.empty())
            return;
        if (m_section == Section::Companies) {
            m_ticket.companies.push_back(line);
            return;
        }
        if (m_section == Section::None)
            throw ParseError {m_lineNo, "text before the first section"};
        keyValue(line);
    }

    void openSection(const std::string &line)
    {
        if (line.back() != ']')
            throw ParseError {m_lineNo, "a section header must end with ']'"};
        // A lone '[' has already failed the test for ']', so the line has at least two characters
        // and the length cannot wrap around.
        const std::string name = Trim(line.substr(1, line.size() - 2));
        // The old section is checked before m_seen is cleared, because the check needs the keys
        // collected for it.
        closeSection();
        m_seen.clear();
        if (name == "ticket") {
            if (m_haveTicket)
                throw ParseError {m_lineNo, "a second [ticket] section"};
            m_haveTicket = true;
            m_section = Section::Ticket;
            m_keys = ticketKeys(m_ticket);
        } else if (name == "notes") {
            // [notes] and [companies] may appear more than once; their lines are added to the same
            // list. They leave m_keys as it was, since their lines never reach keyValue().
            m_section = Section::Notes;
        } else if (name == "companies") {
            m_section = Section::Companies;
        } else {
            TicketElement e;
            e.kind = elementKind(name);
            e.line = m_lineNo;
            m_ticket.elements.push_back(e);
            m_section = Section::Element;
            // The setters must refer to the element stored in the vector, not to the local copy. A
            // later push_back may move the elements, but m_keys is replaced right after it and
            // before another key is read.
            m_keys = elementKeys(m_ticket.elements.back());
        }
    }

    TicketElementKind elementKind(const std::string &name) const
    {
        for (TicketElementKind kind : {TicketElementKind::Text, TicketElementKind::Line,
                                       TicketElementKind::Box, TicketElementKind::Barcode})
            if (name == sectionName(kind))
                return kind;
        throw ParseError {m_lineNo, "unknown section [" + name + "]"};
    }

    void keyValue(const std::string &line)
    {
        // Only the first '=' separates, so 'text = a=b' gives the key 'text' and the value 'a=b'.
        const auto eq = line.find('=');
        if (eq == std::string::npos)
            throw ParseError {m_lineNo, "expected 'key = value'"};
        const std::string key = Trim(line.substr(0, eq));
        const std::string value = Trim(line.substr(eq + 1));
        const auto it = m_keys.find(key);
        if (it == m_keys.end())
            throw ParseError {m_lineNo, "unknown key '" + key + "'"};
        if (!m_seen.insert(key).second)
            throw ParseError {m_lineNo, "the key '" + key + "' is given twice"};
        it->second(value, m_lineNo);
    }

    // What a section needs is checked when the next one opens or the text ends.
    void closeSection()
    {
        if (m_section == Section::Element)
            checkElement(m_ticket.elements.back(), m_seen);
        // [ticket] need not be the last section, so its keys are saved before the next header
        // clears m_seen.
        if (m_section == Section::Ticket)
            m_ticketSeen = m_seen;
    }

    void finish()
    {
        const int lastLine = std::max(m_lineNo, 1);
        if (!m_haveTicket)
            throw ParseError {lastLine, "the [ticket] section is missing"};
        if (!m_ticketSeen.count("width") || !m_ticketSeen.count("height"))
            throw ParseError {lastLine, "[ticket] needs 'width' and 'height'"};
        // Blank lines at the end of the notes, such as those before the next header, are dropped;
        // those between notes stay.
        while (!m_ticket.notes.empty() && m_ticket.notes.back().empty())
            m_ticket.notes.pop_back();
    }

    TicketDescription m_ticket;
    Section m_section = Section::None;
    bool m_haveTicket = false;
    std::map<std::string, Setter> m_keys;
    std::set<std::string> m_seen;
    std::set<std::string> m_ticketSeen;
    int m_lineNo = 0;
};

// The minus sign does not count towards pad: with pad 3, 5 gives 005, -7 gives -007 and 1234 stays
// as it is.
std::string padded(long value, int pad)
{
    std::string digits = std::to_string(value < 0 ? -value : value);
    while (static_cast<int>(digits.size()) < pad)
        digits = "0" + digits;
    return value < 0 ? "-" + digits : digits;
}

} // namespace

TicketReadResult ReadTicketDescription(const std::string &bytes, const std::string &fileName)
{
    TicketReadResult result;
    try {
        result.ticket = Parser().parse(bytes);
    } catch (const ParseError &e) {
        result.error = fileName + ":" + std::to_string(e.line) + ": " + e.reason;
    }
    return result;
}

// Prefix and suffix surround fixed text as well as field values: prefix 'No.', ticket number 7 and
// pad 3 give 'No.007'. The pad applies to the three numeric fields only.
std::string TicketElementText(const TicketDescription &ticket, const TicketElement &element,
                              const TicketValues &values)
{
    std::string body;
    switch (element.field) {
    case TicketField::None:
        body = element.text;
        break;
    case TicketField::TicketNumber:
        body = padded(values.ticketNo, element.pad);
        break;
    case TicketField::RouteNumber:
        body = padded(values.routeNo, element.pad);
        break;
    case TicketField::Stop:
        body = padded(values.stop, element.pad);
        break;
    case TicketField::StopName:
        body = values.stopName;
        break;
    case TicketField::Date:
        body = values.date;
        break;
    case TicketField::Time:
        body = values.time;
        break;
    case TicketField::Company: {
        // With nothing chosen the first company is the one on the ticket.
        const auto &names = ticket.companies;
        const size_t index = values.company < 0 ? 0 : static_cast<size_t>(values.company);
        // An index past the end of the list gives an empty name, not an error.
        body = index < names.size() ? names[index] : std::string();
        break;
    }
    }
    return element.prefix + body + element.suffix;
}

// The start and stop letters of Codabar are not accepted as data; they have their own keys,
// 'start' and 'stop'.
bool IsCodabarData(const std::string &text)
{
    return text.find_first_not_of("0123456789-$:/.+") == std::string::npos;
}

} // namespace fb
