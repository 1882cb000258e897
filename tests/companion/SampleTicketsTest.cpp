/*
 * Checks the sample ticket files with the real loader, fonts and painter, so that an edit to a
 * sample which spoils its layout fails here. Sizes and texts are measured on the loaded
 * description, against the preview pane and each element's rectangle. The ticket number and the
 * barcode are checked on the images that drawTicket makes.
 */
#include "companion/Kel4.h"
#include "companion/TicketPlugin.h"

#include "CodabarReader.h"

#include <QComboBox>
#include <QFont>
#include <QFontMetrics>
#include <QImage>

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

namespace fb {
namespace {

const std::string sampleDir = FB_SAMPLE_DIR;

// The control panel's preview pane as laid out: the ticket takes this place, and the company
// list lies right below it.
constexpr int PaneWidth = 220;
constexpr int PaneHeight = 93;

// The barcode test names its files itself; the other tests run over this list, so a sample added
// here is covered by them.
const char *const sampleTickets[] = {"plain.4SP", "barcode.4SP"};

// Takes each line up to its first comma, or whole if it has none, as find then gives npos. A file
// that can't be opened yields an empty list, which the size check in EveryTextFitsItsPlace
// catches.
std::vector<std::string> sampleStopNames()
{
    std::ifstream csv(std::string(FB_SOURCE_DIR) + "/sample/12.csv");
    std::vector<std::string> names;
    for (std::string line; std::getline(csv, line);)
        names.push_back(line.substr(0, line.find(',')));
    return names;
}

// info must come from an accepted ticket, as it sets the image size. ticketNo is passed for two
// parameters, so pictures for two numbers may differ outside the printed ticket number as well.
QImage drawTicket(const std::string &path, const PlgInfo &info, int16_t ticketNo)
{
    QImage image(info.PrevWidth, info.PrevHeight, QImage::Format_RGB32);
    image.fill(Qt::white);
    Kel4_DrawSeiriken(path, image, "市民病院前", "05-01-2024", "08:05:09", 12, ticketNo, ticketNo,
                      1);
    return image;
}

TEST(SampleTickets, LandscapeAndWithinThePreviewPane)
{
    for (const char *file : sampleTickets) {
        SCOPED_TRACE(file);
        PlgInfo info {};
        ASSERT_EQ(Kel4_GetPlgInfo(sampleDir + "/" + file, info), 1);
        EXPECT_GT(info.PrevWidth, info.PrevHeight);
        EXPECT_LE(info.PrevWidth, PaneWidth);
        EXPECT_LE(info.PrevHeight, PaneHeight);
    }
}

// Every text the sample route can print stays whole in its rectangle (the painter clips it),
// and every element lies on the ticket.
TEST(SampleTickets, EveryTextFitsItsPlace)
{
    const std::vector<std::string> stopNames = sampleStopNames();
    ASSERT_GT(stopNames.size(), 10u);
    for (const char *file : sampleTickets) {
        SCOPED_TRACE(file);
        const auto plugin = LoadTicketPlugin(sampleDir + "/" + file);
        ASSERT_TRUE(plugin);
        const TicketDescription &d = plugin->description;
        // The company loop further down runs from -1, no choice, to the last index. It casts
        // size() to int16_t because against an unsigned size -1 would turn into a huge value and
        // the loop would not run.
        std::vector<TicketValues> cases;
        for (const std::string &name : stopNames)
            cases.push_back({name, "05-01-2024", "08:05:09", 12, 27, 27, -1});
        // Three-digit numbers, the other date form, and each company by name.
        for (int16_t company = -1; company < static_cast<int16_t>(d.companies.size()); ++company)
            cases.push_back({"駅前", "2024/05/01", "23:59:59", 999, 888, 888, company});
        for (const TicketElement &e : d.elements) {
            SCOPED_TRACE("element at line " + std::to_string(e.line));
            // Lines are left out, as they are given by an end point with keys such as x2. Other
            // elements may touch the edge: x 0 with width 160 fits a ticket 160 wide.
            if (e.kind != TicketElementKind::Line) {
                EXPECT_GE(e.x, 0);
                EXPECT_GE(e.y, 0);
                EXPECT_LE(e.x + e.width, d.info.PrevWidth);
                EXPECT_LE(e.y + e.height, d.info.PrevHeight);
            }
            if (e.kind != TicketElementKind::Text)
                continue;
            QFont font(QString::fromStdString(e.font));
            font.setPixelSize(e.size);
            font.setWeight(static_cast<QFont::Weight>(e.weight));
            const QFontMetrics metrics(font);
            for (const TicketValues &v : cases) {
                const QString text = QString::fromStdString(TicketElementText(d, e, v));
                SCOPED_TRACE(text.toStdString());
                const QRect ink = metrics.tightBoundingRect(text);
                // Ink can stick out beyond the advance, and the advance can include blank space
                // beside the glyphs; the wider of the two has to fit. For the height the ink alone
                // counts, not the font's line height.
                EXPECT_LE(std::max(metrics.horizontalAdvance(text), ink.width()), e.width);
                EXPECT_LE(ink.height(), e.height);
            }
        }
    }
}

// Another ticket number changes the picture where the number is printed: nothing hides it.
TEST(SampleTickets, TheTicketNumberShows)
{
    for (const char *file : sampleTickets) {
        SCOPED_TRACE(file);
        const std::string path = sampleDir + "/" + file;
        const auto plugin = LoadTicketPlugin(path);
        ASSERT_TRUE(plugin);
        const TicketDescription &d = plugin->description;
        const auto number = std::find_if(d.elements.begin(), d.elements.end(), [](const auto &e) {
            return e.kind == TicketElementKind::Text && e.field == TicketField::TicketNumber;
        });
        // number is dereferenced below, so the test must stop here if the ticket prints no ticket
        // number as text.
        ASSERT_NE(number, d.elements.end());
        const QImage twelve = drawTicket(path, d.info, 12);
        const QImage eighty = drawTicket(path, d.info, 80);
        int dark = 0;
        int changed = 0;
        for (int y = number->y; y < number->y + number->height; ++y)
            for (int x = number->x; x < number->x + number->width; ++x) {
                dark += qGray(twelve.pixel(x, y)) < 128;
                changed += twelve.pixel(x, y) != eighty.pixel(x, y);
            }
        // Large digits: a good part of the number's place is ink, and it differs.
        EXPECT_GT(dark, number->width * number->height / 10);
        // For a place of 100 by 80 pixels the limits are 800 dark and 400 changed ones. A change
        // is any difference in colour, so smoothed edges of the digits count too.
        EXPECT_GT(changed, number->width * number->height / 20);
    }
}

TEST(SampleTickets, TheBarcodeReadsBackAndTheCompaniesAreOffered)
{
    PlgInfo plain {};
    ASSERT_EQ(Kel4_GetPlgInfo(sampleDir + "/plain.4SP", plain), 1);
    EXPECT_EQ(plain.CanPrintBarcode, 0);

    const std::string path = sampleDir + "/barcode.4SP";
    PlgInfo info {};
    ASSERT_EQ(Kel4_GetPlgInfo(path, info), 1);
    ASSERT_EQ(info.CanPrintBarcode, 1);
    EXPECT_GE(info.CorpSwitch, 1);
    QComboBox combo;
    Kel4_SetCorpAddList(path, &combo);
    // drawTicket chooses company 1, which is thus the second and last of these.
    EXPECT_EQ(combo.count(), 2);

    const QImage image = drawTicket(path, info, 27);
    // Across the barcode's white box, off the printed frame and the tint.
    EXPECT_EQ(test::ReadCodabarRow(image, 70, 78, 210), "A0027A");
}

} // namespace
} // namespace fb
