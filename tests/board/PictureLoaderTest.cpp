/*
 * Checks how PictureLoader sorts failures into error numbers, which paths FileExists accepts, and
 * which text BacklightErrorText gives for a number. Load hands back a picture with error 0, or a
 * null image with the number of the failure. Files in a temporary folder cover failures that can
 * be set up on disk; RefusingReader, passed to the other form of Load, supplies chosen system
 * errors without needing special rights or a broken disk.
 */
#include "board/PictureLoader.h"
#include "board/ApiLib.h"
#include "board/BacklightMessage.h"
#include "platform/FileReader.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <system_error>
#include <utility>

namespace fb {
namespace {

class PictureLoaderTest : public ::testing::Test
{
protected:
    QString write(const QString &name, const QByteArray &bytes)
    {
        const QString path = dir.filePath(name);
        QFile f(path);
        // EXPECT, not ASSERT: a fatal assertion returns without a value, which a function
        // returning QString does not allow.
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        // The file is closed, and its bytes flushed, as f goes out of scope, so the caller can
        // read it at once.
        return path;
    }
    QTemporaryDir dir;
};

TEST_F(PictureLoaderTest, FailuresFallIntoTheirGroups)
{
    QImage small(4, 3, QImage::Format_RGB32);
    small.fill(Qt::red);
    const QString png = dir.filePath(QStringLiteral("ok.bmp")); // a PNG under another ending
    // The format is named because save() would otherwise choose it from the ending. Loading must
    // then go by content.
    ASSERT_TRUE(small.save(png, "PNG"));
    const QString text = write(QStringLiteral("notes.bmp"), "this is no picture\n");
    const QString metafile = write(QStringLiteral("old.wmf"),
                                   QByteArray("\xD7\xCD\xC6\x9A", 4) + QByteArray(40, '\0'));

    struct Case
    {
        QString path;
        int error;
    };
    // Readable content that gives no picture is 481, a missing file in an existing folder 53, a
    // missing folder 76, and a failed read 57.
    const Case cases[] = {
        {png, 0},
        {text, 481},
        {metafile, 481},
        {dir.filePath(QStringLiteral("gone.bmp")), 53},
        {dir.filePath(QStringLiteral("no/such/folder/p.bmp")), 76},
        {QStringLiteral("/proc/self/mem"), 57}, // opens, then every read fails
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        // Starts at -1, so the good picture passes only if Load itself sets 0.
        int error = -1;
        const QImage image = PictureLoader::Load(c.path, error);
        EXPECT_EQ(error, c.error);
        EXPECT_EQ(image.isNull(), c.error != 0);
    }
}

// Fails every read with one reason, as the disk does for a user who may not read the file.
class RefusingReader : public FileReader
{
public:
    explicit RefusingReader(std::errc reason)
        : m_reason(reason)
    { }
    std::error_code ReadAll(const std::string &, std::string &) const override
    {
        return std::make_error_code(m_reason);
    }

private:
    std::errc m_reason;
};

TEST_F(PictureLoaderTest, AReadFailureIsGroupedByTheSystemsReason)
{
    // The file has to exist, or the loader could report it missing before the reader's reason
    // counts.
    const QString path = write(QStringLiteral("locked.bmp"), "x");
    const std::pair<std::errc, int> cases[] = {
        {std::errc::permission_denied, 75},
        {std::errc::operation_not_permitted, 75},
        {std::errc::no_such_file_or_directory, 53}, // removed after the existence test
        {std::errc::io_error, 57},
        {std::errc::is_a_directory, 57},
    };
    for (const auto &[reason, number] : cases) {
        SCOPED_TRACE(std::make_error_code(reason).message());
        int error = 0;
        EXPECT_TRUE(PictureLoader::Load(RefusingReader(reason), path, error).isNull());
        EXPECT_EQ(error, number);
    }
}

TEST_F(PictureLoaderTest, FileExistsOnlyForNormalFiles)
{
    const QString file = write(QStringLiteral("a.gif"), "x");
    EXPECT_TRUE(FileExists(file.toStdString()));
    // A folder exists on disk but is no normal file, so the answer is false, as it is for an empty
    // path.
    EXPECT_FALSE(FileExists(dir.path().toStdString()));
    EXPECT_FALSE(FileExists(dir.filePath(QStringLiteral("b.gif")).toStdString()));
    EXPECT_FALSE(FileExists(""));
}

TEST(BacklightMessage, ExplanationByNumber)
{
    const std::string head = "エラーです。\r\n\r\nエラーコード：";
    EXPECT_EQ(BacklightErrorText(481),
              head + "481　指定した画像の内容が不正です。この部分では扱えません。");
    EXPECT_EQ(BacklightErrorText(76),
              head + "76　画像ファイルが見つからないか、指定している場所が不正です。");
    EXPECT_EQ(BacklightErrorText(68), head + "68　デバイスエラーもしくは準備が出来ていません。");
    // For 51 only the place of the error is checked, not the whole text.
    EXPECT_NE(BacklightErrorText(51).find("エラー場所：frmCtl.Option4_Click()"), std::string::npos);
    // A number without an explanation ends the text right after the number, with no full-width
    // space.
    EXPECT_EQ(BacklightErrorText(5), head + "5");
}

} // namespace
} // namespace fb
