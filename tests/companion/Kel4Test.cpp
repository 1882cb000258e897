/*
 * Writes small ticket files into a temporary folder, passes their paths to the plug-in functions
 * and judges them from outside: by the return value, the filled info, the pixels drawn, the
 * contents of the controls and the text a barcode reader finds. The folder is the state that the
 * steps of a test share, so the order of writes and calls within a test matters. The date dialog
 * is tested without the fixture; its answer has to be queued before the blocking call that opens
 * it.
 */
#include "companion/Kel4.h"

#include "CodabarReader.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

namespace fb {
namespace {

class Kel4 : public ::testing::Test
{
protected:
    // Replaces a file of the same name, so a test can change a ticket under an unchanged path.
    // Missing subfolders are created first, as opening a QFile makes none. The bytes are flushed
    // when f goes out of scope, before the caller can hand the path on.
    std::string write(const QString &name, const std::string &bytes)
    {
        const QString path = m_dir.filePath(name);
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes.data(), static_cast<qint64>(bytes.size()));
        return path.toStdString();
    }
    // Counts pixels with a grey value below 128; the box must lie within the image. QRect's
    // bottom() and right() are the last row and column inside it, hence <=: QRect(10, 10, 100, 80)
    // covers x 10..109 and y 10..89.
    static int darkPixels(const QImage &image, const QRect &box)
    {
        int n = 0;
        for (int y = box.top(); y <= box.bottom(); ++y)
            for (int x = box.left(); x <= box.right(); ++x)
                n += qGray(image.pixel(x, y)) < 128;
        return n;
    }
    // A new QImage has undefined pixels; without the fill the counts of dark pixels would mean
    // nothing.
    static QImage white(int w, int h)
    {
        QImage image(w, h, QImage::Format_RGB32);
        image.fill(Qt::white);
        return image;
    }

    QTemporaryDir m_dir;
};

// One text box with a margin of 10 pixels on every side: it covers x 10..109 and y 10..89 of a 120
// by 100 ticket.
const std::string numberTicket = "[ticket]\nwidth = 120\nheight = 100\nprint-date = 1\n"
                                 "[text]\nx = 10\ny = 10\nwidth = 100\nheight = 80\n"
                                 "field = ticket-number\nsize = 60\nalign = center\n";

TEST_F(Kel4, GetPlgInfoRefusesWhatIsNoTicket)
{
    struct Case
    {
        const char *name;
        std::string bytes; // empty: no file at all
    };
    // "picture not a picture" names the ticket file itself, which exists but holds no image. The
    // last case is a valid ticket followed by 1 MiB of '#', a comment line, so its size is what
    // gets it refused.
    const Case cases[] = {
        {"missing", ""},
        {"malformed", "this is no ticket\n"},
        {"size 0", "[ticket]\nwidth = 0\nheight = 100\n"},
        {"size 2001", "[ticket]\nwidth = 2001\nheight = 100\n"},
        {"unknown key", "[ticket]\nwidth = 10\nheight = 10\ncolor = #000000\n"},
        {"picture missing", "[ticket]\nwidth = 10\nheight = 10\npicture = none.png\n"},
        {"picture not a picture", "[ticket]\nwidth = 10\nheight = 10\npicture = t.4SP\n"},
        {"too large", "[ticket]\nwidth = 10\nheight = 10\n" + std::string(1024 * 1024, '#')},
    };
    int n = 0;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // A folder per case, so that no case finds a file left by an earlier one.
        const QString name = QStringLiteral("case%1/t.4SP").arg(n++);
        const std::string path
            = c.bytes.empty() ? m_dir.filePath(name).toStdString() : write(name, c.bytes);
        PlgInfo info {};
        EXPECT_EQ(Kel4_GetPlgInfo(path, info), 0);
    }
    PlgInfo info {};
    EXPECT_EQ(Kel4_GetPlgInfo("", info), 0);
    EXPECT_EQ(Kel4_GetPlgInfo(m_dir.path().toStdString(), info), 0); // a folder
}

TEST_F(Kel4, GetPlgInfoFillsTheInfoAndSeesAChangedFile)
{
    const std::string path = write(QStringLiteral("t.4SP"), numberTicket);
    PlgInfo info {};
    ASSERT_EQ(Kel4_GetPlgInfo(path, info), 1);
    EXPECT_EQ(info.PrevWidth, 120);
    EXPECT_EQ(info.PrevHeight, 100);
    EXPECT_EQ(info.CanPrintDate, 1);

    // Each rewrite has another length than the file before it, so the change shows even if both
    // fall into the same millisecond. The second one lacks the height and must be refused, not
    // answered from the version that loaded before.
    write(QStringLiteral("t.4SP"), "[ticket]\nwidth = 1999\nheight = 100\n");
    ASSERT_EQ(Kel4_GetPlgInfo(path, info), 1);
    EXPECT_EQ(info.PrevWidth, 1999);
    write(QStringLiteral("t.4SP"), "[ticket]\nwidth = 1999\n");
    EXPECT_EQ(Kel4_GetPlgInfo(path, info), 0);
}

TEST_F(Kel4, PicturesOutsideThePluginFolderAreRefused)
{
    QImage(4, 4, QImage::Format_RGB32).save(m_dir.filePath(QStringLiteral("outside.png")));
    QDir(m_dir.path()).mkpath(QStringLiteral("p/art"));
    QImage(4, 4, QImage::Format_RGB32).save(m_dir.filePath(QStringLiteral("p/art/bg.png")));
    // The link's own path lies inside p, its target outside; the refusal below shows that the
    // target counts.
    QFile::link(m_dir.filePath(QStringLiteral("outside.png")),
                m_dir.filePath(QStringLiteral("p/link.png")));
    const std::string head = "[ticket]\nwidth = 10\nheight = 10\npicture = ";
    PlgInfo info {};
    // A picture in a subfolder is accepted, so the two refusals that follow come from where their
    // pictures lie.
    EXPECT_EQ(Kel4_GetPlgInfo(write(QStringLiteral("p/in.4SP"), head + "art/bg.png\n"), info), 1);
    EXPECT_EQ(Kel4_GetPlgInfo(write(QStringLiteral("p/up.4SP"), head + "../outside.png\n"), info),
              0);
    EXPECT_EQ(Kel4_GetPlgInfo(write(QStringLiteral("p/ln.4SP"), head + "link.png\n"), info), 0);
}

TEST_F(Kel4, AChangedOrAddedPictureIsReadAgain)
{
    const std::string path
        = write(QStringLiteral("pic.4SP"), "[ticket]\nwidth = 10\nheight = 10\npicture = bg.png\n");
    PlgInfo info {};
    EXPECT_EQ(Kel4_GetPlgInfo(path, info), 0); // no picture yet

    const QString picture = m_dir.filePath(QStringLiteral("bg.png"));
    QImage light(10, 10, QImage::Format_RGB32);
    light.fill(Qt::white);
    ASSERT_TRUE(light.save(picture));
    EXPECT_EQ(Kel4_GetPlgInfo(path, info), 1);
    QImage canvas = white(10, 10);
    Kel4_DrawSeiriken(path, canvas, "", "", "", 0, 1, 1, -1);
    EXPECT_EQ(darkPixels(canvas, canvas.rect()), 0);

    QImage dark(20, 20, QImage::Format_RGB32); // another size makes another file size
    dark.fill(Qt::black);
    ASSERT_TRUE(dark.save(picture));
    Kel4_DrawSeiriken(path, canvas, "", "", "", 0, 1, 1, -1);
    // All 10 * 10 pixels: the 20 by 20 picture covers the whole ticket, and the white one read
    // before is no longer used.
    EXPECT_EQ(darkPixels(canvas, canvas.rect()), 100);
}

TEST_F(Kel4, NotesAndCompaniesGoToTheirControls)
{
    const std::string path = write(QStringLiteral("t.4SP"),
                                   "[ticket]\nwidth = 10\nheight = 10\ncompany-switch = 1\n"
                                   "[notes]\n一行目\n\n三行目\n[companies]\n東町交通\n西町バス\n");
    QPlainTextEdit comment;
    comment.setPlainText(QStringLiteral("old"));
    Kel4_SetPlgComment(path, &comment);
    // The blank line between the notes is kept, the newline at the end adds none, and the old text
    // is replaced.
    EXPECT_EQ(comment.toPlainText(), QStringLiteral("一行目\n\n三行目"));

    QComboBox combo;
    combo.addItem(QStringLiteral("kept"));
    Kel4_SetCorpAddList(path, &combo);
    ASSERT_EQ(combo.count(), 3);
    EXPECT_EQ(combo.itemText(1), QStringLiteral("東町交通"));
    EXPECT_EQ(combo.itemText(2), QStringLiteral("西町バス"));

    // A refused plug-in leaves both controls alone.
    Kel4_SetPlgComment("/nonexistent.4SP", &comment);
    Kel4_SetCorpAddList("/nonexistent.4SP", &combo);
    EXPECT_EQ(comment.toPlainText(), QStringLiteral("一行目\n\n三行目"));
    EXPECT_EQ(combo.count(), 3);
}

TEST_F(Kel4, DrawnTicketShowsItsNumber)
{
    const std::string path = write(QStringLiteral("t.4SP"), numberTicket);
    const QRect box(10, 10, 100, 80);
    QImage one = white(120, 100);
    QImage many = white(120, 100);
    Kel4_DrawSeiriken(path, one, "駅前", "05-01-2024", "08:05:09", 12, 1, 1, -1);
    Kel4_DrawSeiriken(path, many, "駅前", "05-01-2024", "08:05:09", 12, 88, 1, -1);
    const int inkOne = darkPixels(one, box);
    const int inkMany = darkPixels(many, box);
    EXPECT_GT(inkOne, 50);
    EXPECT_GT(inkMany, 2 * inkOne); // "88" carries far more ink than "1"
    EXPECT_EQ(darkPixels(many, QRect(0, 0, 120, 10)), 0);

    // A file that no longer loads draws nothing.
    QImage untouched = white(120, 100);
    Kel4_DrawSeiriken(m_dir.filePath(QStringLiteral("gone.4SP")).toStdString(), untouched, "", "",
                      "", 0, 88, 1, -1);
    EXPECT_EQ(darkPixels(untouched, untouched.rect()), 0);
}

TEST_F(Kel4, BarcodeDecodesToItsDigits)
{
    struct Case
    {
        int16_t ticketNo;
        const char *ends;
        const char *expected;
    };
    // The number is filled to four digits and framed by the start and stop characters: 27 with
    // "AA" gives A0027A. A minus sign goes before the zeros and doesn't count as a digit, so -5
    // becomes -0005; '-' is a character Codabar can carry.
    const Case cases[] = {
        {27, "AA", "A0027A"},  {0, "BD", "B0000D"},    {1234, "CB", "C1234B"},
        {-5, "DA", "D-0005A"}, {9999, "AA", "A9999A"},
    };
    int n = 0;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.expected);
        // A file of its own per case: a rewrite within the same millisecond and of the same
        // size would look unchanged.
        const std::string path = write(QStringLiteral("bar%1.4SP").arg(n++),
                                       std::string("[ticket]\nwidth = 200\nheight = 60\n"
                                                   "[barcode]\nx = 10\ny = 10\nwidth = 180\n"
                                                   "height = 40\nfield = ticket-number\n"
                                                   "pad = 4\nstart = ")
                                           + c.ends[0] + "\nstop = " + c.ends[1] + "\n");
        QImage image = white(200, 60);
        Kel4_DrawSeiriken(path, image, "", "", "", 0, c.ticketNo, 1, -1);
        EXPECT_EQ(test::ReadCodabarRow(image, 30), c.expected);
        EXPECT_EQ(darkPixels(image, QRect(0, 0, 200, 10)), 0); // kept to its box
    }
}

TEST_F(Kel4, BarcodeOfADateThatCannotBeCodedIsLeftOut)
{
    const std::string path = write(QStringLiteral("date.4SP"),
                                   "[ticket]\nwidth = 200\nheight = 60\n[barcode]\nx = 10\n"
                                   "y = 10\nwidth = 180\nheight = 40\nfield = date\n");
    // Codabar has the digits and the slash, so this date is coded as it stands. The file gives no
    // start or stop, and both ends come out as A.
    QImage coded = white(200, 60);
    Kel4_DrawSeiriken(path, coded, "", "2024/05/01", "", 0, 1, 1, -1);
    EXPECT_EQ(test::ReadCodabarRow(coded, 30), "A2024/05/01A");
    QImage refused = white(200, 60);
    Kel4_DrawSeiriken(path, refused, "", "令和6年5月1日", "", 0, 1, 1, -1);
    // The kanji have no Codabar code. The barcode is dropped as a whole, without bars even for the
    // digits in between.
    EXPECT_EQ(darkPixels(refused, refused.rect()), 0);
}

// Answers the next modal dialog: picks date (when valid) and presses OK, or Cancel.
void answerDialog(QDate date, bool ok)
{
    // The timer fires once an event loop runs, which here is the dialog's own loop inside the
    // blocking call. So answerDialog has to come before Call_dlg111, and date and ok are captured
    // by value, as this function has returned by then.
    QTimer::singleShot(0, [date, ok] {
        QWidget *modal = QApplication::activeModalWidget();
        ASSERT_NE(modal, nullptr);
        auto *calendar = modal->findChild<QCalendarWidget *>();
        auto *buttons = modal->findChild<QDialogButtonBox *>();
        ASSERT_NE(calendar, nullptr);
        ASSERT_NE(buttons, nullptr);
        if (date.isValid())
            calendar->setSelectedDate(date);
        buttons->button(ok ? QDialogButtonBox::Ok : QDialogButtonBox::Cancel)->click();
    });
}

TEST(Call_dlg111, FillsTheChosenDateOrNothing)
{
    SystemTime t {};
    answerDialog(QDate(2024, 5, 1), true);
    ASSERT_NE(Call_dlg111(nullptr, &t), 0);
    EXPECT_EQ(t.wYear, 2024);
    EXPECT_EQ(t.wMonth, 5);
    EXPECT_EQ(t.wDay, 1);
    EXPECT_EQ(t.wDayOfWeek, 3); // a Wednesday
    EXPECT_EQ(t.wHour, 0);

    SystemTime sunday {};
    answerDialog(QDate(2024, 5, 5), true);
    ASSERT_NE(Call_dlg111(nullptr, &sunday), 0);
    // QDate counts Sunday as 7, while 0 is expected here. Wednesday is 3 in both counts, so this
    // is the case that tells them apart.
    EXPECT_EQ(sunday.wDayOfWeek, 0);

    SystemTime cancelled {};
    // A date is picked before Cancel, so a selection that reached the result would show as 2030.
    answerDialog(QDate(2030, 1, 1), false);
    EXPECT_EQ(Call_dlg111(nullptr, &cancelled), 0);
    EXPECT_EQ(cancelled.wYear, 0);
    // No answer is queued: with no place for the result the call has to return 0 without opening a
    // dialog, which would wait for a press.
    EXPECT_EQ(Call_dlg111(nullptr, nullptr), 0);
}

} // namespace
} // namespace fb
