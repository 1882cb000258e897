/*
 * Feeds ticket files as byte strings to the parser and checks what comes back: either a filled
 * description or an error that starts with the file name and line. No file is written, so the name
 * passed along serves the messages. The last test takes the other half of the path, from a
 * description and the values of one ticket to the text an element prints, and builds both by hand
 * without the parser.
 */
#include "companion/TicketDescription.h"

#include <gtest/gtest.h>

namespace fb {
namespace {

// Starts with a UTF-8 byte order mark and ends its lines with CR LF; neither may show up in a key,
// a value or a note. The order of the lines matters, as the test below checks the line number of
// [barcode].
const std::string goodTicket = "\xEF\xBB\xBF# sample\r\n"
                               "[ticket]\r\n"
                               "width = 160\r\n"
                               "height = 220\r\n"
                               "print-date = 2\r\n"
                               "stop-from = -3\r\n"
                               "company-switch = 1\r\n"
                               "background = #FFEE00\r\n"
                               "[notes]\r\n"
                               "一行目\r\n"
                               "\r\n"
                               "  三行目\r\n"
                               "\r\n"
                               "[companies]\r\n"
                               "さくらが丘交通\r\n"
                               "ゆめみ野バス\r\n"
                               "[text]\r\n"
                               "x = 0\r\n"
                               "y = 10\r\n"
                               "width = 160\r\n"
                               "height = 90\r\n"
                               "field = ticket-number\r\n"
                               "pad = 3\r\n"
                               "prefix = \"No \"\r\n"
                               "weight = bold\r\n"
                               "align = center\r\n"
                               "[barcode]\r\n"
                               "x = 5\r\n"
                               "y = 5\r\n"
                               "width = 150\r\n"
                               "height = 30\r\n"
                               "field = route-number\r\n"
                               "start = B\r\n"
                               "stop = D\r\n";

TEST(TicketDescription, ReadsInfoNotesCompaniesAndElements)
{
    const TicketReadResult r = ReadTicketDescription(goodTicket, "good.4SP");
    ASSERT_TRUE(r.ticket) << r.error;
    const TicketDescription &t = *r.ticket;
    EXPECT_EQ(t.info.PrevWidth, 160);
    EXPECT_EQ(t.info.PrevHeight, 220);
    EXPECT_EQ(t.info.CanPrintDate, 2);
    EXPECT_EQ(t.info.StopRangeFrom, -3);
    EXPECT_EQ(t.info.CorpSwitch, 1);
    // A [barcode] section alone doesn't set this: the one in this file codes the route number, and
    // the value stays 0.
    EXPECT_EQ(t.info.CanPrintBarcode, 0);
    EXPECT_EQ(t.background, 0xFFEE00u);
    // Notes are taken as they stand: the blank line in the middle and the leading spaces are kept.
    // The blank line before [companies] is dropped.
    EXPECT_EQ(t.notes, (std::vector<std::string> {"一行目", "", "  三行目"}));
    EXPECT_EQ(t.companies, (std::vector<std::string> {"さくらが丘交通", "ゆめみ野バス"}));
    ASSERT_EQ(t.elements.size(), 2u);
    const TicketElement &text = t.elements[0];
    EXPECT_EQ(text.kind, TicketElementKind::Text);
    EXPECT_EQ(text.field, TicketField::TicketNumber);
    // The quotes keep the space at the end of the value and aren't part of it.
    EXPECT_EQ(text.prefix, "No ");
    EXPECT_EQ(text.weight, 700);
    EXPECT_EQ(text.align, TicketAlign::Center);
    EXPECT_EQ(text.height, 90);
    const TicketElement &bar = t.elements[1];
    EXPECT_EQ(bar.kind, TicketElementKind::Barcode);
    // An element remembers the line of its section header, counted from 1 with comment and blank
    // lines included.
    EXPECT_EQ(bar.line, 27);
    EXPECT_EQ(bar.start, 'B');
    EXPECT_EQ(bar.stop, 'D');
}

TEST(TicketDescription, RefusesBadFilesWithTheirLine)
{
    const std::string head = "[ticket]\nwidth = 100\nheight = 100\n";
    struct Case
    {
        const char *name;
        std::string bytes;
        std::string where; // "file:line:"
        const char *reason;
    };
    const Case cases[] = {
        {"size 0", "[ticket]\nwidth = 0\nheight = 10\n", "t.4SP:2:", "outside 1..2000"},
        {"size 2001", "[ticket]\nwidth = 10\nheight = 2001\n", "t.4SP:3:", "outside 1..2000"},
        {"unknown key", head + "colour = #000000\n", "t.4SP:4:", "unknown key 'colour'"},
        {"no value sign", head + "print-date 1\n", "t.4SP:4:", "key = value"},
        {"not a number", head + "print-date = yes\n", "t.4SP:4:", "no whole number"},
        {"number with junk", "[ticket]\nwidth = 100px\nheight = 1\n",
         "t.4SP:2:", "no whole number"},
        {"twice", head + "width = 50\n", "t.4SP:4:", "given twice"},
        {"unknown section", head + "[circle]\n", "t.4SP:4:", "unknown section"},
        {"no ticket", "[notes]\nhello\n", "t.4SP:2:", "[ticket] section is missing"},
        {"no height", "[ticket]\nwidth = 100\n", "t.4SP:2:", "needs 'width' and 'height'"},
        {"empty file", "", "t.4SP:1:", "[ticket] section is missing"},
        {"key before section", "width = 1\n", "t.4SP:1:", "before the first section"},
        {"second ticket", head + "[ticket]\n", "t.4SP:4:", "second [ticket]"},
        {"Shift-JIS bytes", head + "[notes]\n\x90\xae\x97\x9d\x8c\x94\n", "t.4SP:5:", "no UTF-8"},
        {"overlong UTF-8", head + "[notes]\n\xE0\x80\xAF\n", "t.4SP:5:", "no UTF-8"},
        {"bad colour", head + "background = red\n", "t.4SP:4:", "no colour"},
        {"absolute picture", head + "picture = /etc/passwd\n", "t.4SP:4:", "absolute"},
        {"escaping picture", head + "picture = art/../../secret.png\n", "t.4SP:4:", "'..'"},
        {"text without content", head + "[text]\nx = 1\ny = 1\nwidth = 5\nheight = 5\n",
         "t.4SP:4:", "either 'text' or 'field'"},
        {"text with both",
         head + "[text]\nx = 1\ny = 1\nwidth = 5\nheight = 5\ntext = a\nfield = stop\n",
         "t.4SP:4:", "either 'text' or 'field'"},
        {"element missing x", head + "[box]\ny = 1\nwidth = 5\nheight = 5\n[line]\n",
         "t.4SP:4:", "needs the key 'x'"},
        {"unknown field", head + "[text]\nfield = fare\n", "t.4SP:5:", "unknown field 'fare'"},
        {"bad alignment", head + "[text]\nalign = middle\n", "t.4SP:5:", "alignment"},
        {"line key in a box", head + "[box]\nx2 = 4\n", "t.4SP:5:", "unknown key 'x2'"},
        {"barcode of the stop name",
         head + "[barcode]\nx = 1\ny = 1\nwidth = 5\nheight = 5\nfield = stop-name\n",
         "t.4SP:4:", "cannot hold"},
        {"barcode of letters",
         head + "[barcode]\nx = 1\ny = 1\nwidth = 5\nheight = 5\ntext = ABC\n",
         "t.4SP:4:", "cannot carry"},
        {"barcode end E", head + "[barcode]\nstart = E\n", "t.4SP:5:", "barcode ends"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const TicketReadResult r = ReadTicketDescription(c.bytes, "t.4SP");
        EXPECT_FALSE(r.ticket);
        // rfind with position 0 can match at the very start alone, so this tests for a prefix and
        // not for the place occurring somewhere in the message.
        EXPECT_EQ(r.error.rfind(c.where, 0), 0u) << r.error;
        EXPECT_NE(r.error.find(c.reason), std::string::npos) << r.error;
    }
}

TEST(TicketDescription, AcceptsAPictureInASubfolder)
{
    // '..' is refused as a part of the path, not as two characters: "..bg.png" is an ordinary file
    // name. The test sets up no such picture, so the parser accepts it by its name; whether it
    // exists is for the loading to find out.
    const TicketReadResult r = ReadTicketDescription(
        "[ticket]\nwidth = 10\nheight = 10\npicture = art/..bg.png\n", "t.4SP");
    ASSERT_TRUE(r.ticket) << r.error;
    EXPECT_EQ(r.ticket->picture, "art/..bg.png");
    EXPECT_EQ(r.ticket->pictureLine, 4);
}

TEST(TicketDescription, ElementTextFormatsTheFields)
{
    TicketDescription t;
    t.companies = {"さくらが丘交通", "ゆめみ野バス"};
    // In order: stop name, date, time, route number 12, ticket number 7, stop 3 and company -1.
    // The loop below overwrites the ticket number and the company for each case.
    TicketValues v {"駅前", "05-01-2024", "08:05:09", 12, 7, 3, -1};
    struct Case
    {
        TicketField field;
        int pad;
        int16_t company;
        int16_t ticketNo;
        std::string expected;
    };
    // pad is the least number of digits, and the sign isn't one of them: -7 with pad 3 gives -007.
    // It has no effect on the stop name. A company index past the list of two gives an empty text,
    // but prefix and suffix are still printed.
    const Case cases[] = {
        {TicketField::TicketNumber, 3, -1, 7, "[007]"},
        {TicketField::TicketNumber, 3, -1, -7, "[-007]"},
        {TicketField::TicketNumber, 0, -1, 1234, "[1234]"},
        {TicketField::TicketNumber, 2, -1, 1234, "[1234]"}, // padding never cuts
        {TicketField::RouteNumber, 4, -1, 7, "[0012]"},
        {TicketField::Stop, 0, -1, 7, "[3]"},
        {TicketField::StopName, 5, -1, 7, "[駅前]"},
        {TicketField::Date, 0, -1, 7, "[05-01-2024]"},
        {TicketField::Time, 0, -1, 7, "[08:05:09]"},
        {TicketField::Company, 0, -1, 7, "[さくらが丘交通]"}, // nothing chosen: the first
        {TicketField::Company, 0, 1, 7, "[ゆめみ野バス]"},
        {TicketField::Company, 0, 5, 7, "[]"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.expected);
        // A new element per case, so no setting carries over. The brackets make an empty text and
        // stray spaces visible in the result.
        TicketElement e;
        e.field = c.field;
        e.pad = c.pad;
        e.prefix = "[";
        e.suffix = "]";
        v.company = c.company;
        v.ticketNo = c.ticketNo;
        EXPECT_EQ(TicketElementText(t, e, v), c.expected);
    }
}

} // namespace
} // namespace fb
