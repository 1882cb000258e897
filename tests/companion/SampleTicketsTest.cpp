#include "companion/Kel4.h"

#include "CodabarReader.h"

#include <QComboBox>
#include <QImage>

#include <gtest/gtest.h>

namespace fb {
namespace {

const std::string sampleDir = FB_SAMPLE_DIR;

TEST(SampleTickets, BothLoadAndTheBarcodeReadsBack)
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
    EXPECT_EQ(combo.count(), 2);

    QImage image(info.PrevWidth, info.PrevHeight, QImage::Format_RGB32);
    image.fill(Qt::white);
    Kel4_DrawSeiriken(path, image, "市民病院前", "05-01-2024", "08:05:09", 12, 27, 27, 1);
    // The barcode's white box, inside the printed frame.
    EXPECT_EQ(test::ReadCodabarRow(image, 228, 14, 166), "A0027A");
}

} // namespace
} // namespace fb
