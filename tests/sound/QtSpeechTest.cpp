#include "sound/QtSpeech.h"

#include "support/RecordingSpeechLine.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <gtest/gtest.h>

#include <thread>

namespace {

TEST(QtSpeech, SoundStartsOnTheInterfaceThreadWithoutHoldingIt)
{
    fb::test::RecordingSpeechLine line;
    auto speech = fb::QtSpeech::Factory(line)();
    ASSERT_NE(speech, nullptr);
    speech->Speak("次は、駅前です。");
    // The sound is handed over through the event queue, so nothing starts until events run.
    EXPECT_TRUE(line.Starts().empty());
    QElapsedTimer timer;
    timer.start();
    while (line.Starts().empty() && timer.elapsed() < 10000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    ASSERT_EQ(line.Starts().size(), 1u);
    EXPECT_EQ(line.startThread, std::this_thread::get_id());
    speech->Stop();
    EXPECT_EQ(speech->State(), 0);
}

} // namespace
