// The frames of a trip video drawn piece by piece are the windows drawn whole.
#include "TripFixture.h"

#include "board/BoardImage.h"
#include "board/Form1.h"
#include "controls/ChimeiCtl_B.h"
#include "controls/M_Degit.h"
#include "panel/frmCtl.h"
#include "support/TestSession.h"
#include "video/TripPicture.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QListWidget>
#include <QPainter>

#include <gtest/gtest.h>

namespace fb::test {
namespace {

// The frame drawn from scratch: the board at scale, the panel under it, centred, in a frame
// of even sides.
QImage wholeFrame(Form1 &board, int scale, frmCtl *panel, QSize size)
{
    QImage frame(size, QImage::Format_RGB32);
    frame.fill(Qt::black);
    QPainter painter(&frame);
    painter.drawImage(0, 0, RenderAtScale(board, scale));
    if (panel)
        painter.drawImage((size.width() - panel->width()) / 2, board.height() * scale,
                          RenderAtScale(*panel, 1));
    return frame;
}

TEST(TripPicture, FramesDrawnInPiecesAreTheWindowsDrawnWhole)
{
    TempDir data;
    WriteRoute(data);
    for (const bool withPanel : {false, true}) {
        for (const int scale : {1, 2}) {
            SCOPED_TRACE(std::to_string(scale) + (withPanel ? " with the panel" : ""));
            TestSession session;
            session->OptionValues().FareDataDir = data.path().string();
            frmCtl &panel = session->Panel();
            if (withPanel)
                panel.SetPreviewOpen(1);
            QCoreApplication::processEvents();
            Form1 &board = session->Board();
            TripPicture picture(board, scale, withPanel ? &panel : nullptr);
            const QSize size = picture.Size();
            EXPECT_EQ(size,
                      withPanel ? QSize(690 * scale, 248 * scale + 174)
                                : QSize(690 * scale, 248 * scale));
            EXPECT_EQ(picture.Compose(),
                      wholeFrame(board, scale, withPanel ? &panel : nullptr, size));
            picture.Compose();
            EXPECT_FALSE(picture.Changed()) << "nothing asked to be repainted";

            // A route set: every fare, the stop name and the panel's buttons change.
            for (size_t i = 0; i < 5; ++i)
                panel.List2[i]->setCurrentRow(i == 4 ? 7 : 0);
            for (size_t i = 0; i < 3; ++i)
                panel.List3[i]->setCurrentRow(i == 2 ? 1 : 0);
            panel.Command1_Click(0);
            ASSERT_TRUE(session.msgBox.shown.empty());
            EXPECT_EQ(picture.Compose(),
                      wholeFrame(board, scale, withPanel ? &panel : nullptr, size));

            // A scrolling name moves a strip of the board alone; the late-night box ticks.
            board.ChimeiCtl->SetChimei(QStringLiteral("中央総合病院前通り"));
            board.ChimeiCtl->AdvanceScroll(4000);
            panel.Check2->setChecked(true);
            EXPECT_EQ(picture.Compose(),
                      wholeFrame(board, scale, withPanel ? &panel : nullptr, size));
            board.Degit[7]->SetValue(int16_t {990});
            EXPECT_EQ(picture.Compose(),
                      wholeFrame(board, scale, withPanel ? &panel : nullptr, size));
            EXPECT_TRUE(picture.Changed());
        }
    }
}

} // namespace
} // namespace fb::test
