#include "render/encoder/encode_worker.h"

#include <gtest/gtest.h>

#include <mutex>
#include <vector>

using namespace Qt::Literals::StringLiterals;

namespace velumo {
namespace {

// A one-pixel frame that carries its album frame number in its red channel.
QImage numberedFrame(int n)
{
    QImage frame(1, 1, QImage::Format_RGB32);
    frame.fill(qRgb(n, 0, 0));
    return frame;
}

struct Call
{
    enum Kind { Prepare, Write, Finish } kind;
    qint64 frame = -1;
};

// Records the order in which the worker's two threads call the writer. Preparation turns the
// picture into an encoder frame stamped with the picture's number, as a real writer's colour
// conversion turns it into the frame the encoder takes.
class RecordingWriter : public FrameWriter
{
public:
    RecordingWriter(std::vector<Call> &calls, std::mutex &mutex, int failPreparingAt = -1)
        : m_calls(calls)
        , m_mutex(mutex)
        , m_failPreparingAt(failPreparingAt)
    {
    }

    void prepare(QSize) override {}
    void write(const QImage &, qint64) override { ADD_FAILURE() << "the worker hands over prepared frames"; }
    void prepareAhead(Frame &frame) override
    {
        const int n = qRed(frame.picture.pixel(0, 0));
        record({Call::Prepare, n});
        if (n == m_failPreparingAt)
            throw EncoderFailure(MclErrorEncoder, u"内存不足，无法准备画面。"_s);
        frame.video.reset(av_frame_alloc());
        frame.video->pts = n;
        frame.picture = QImage();
    }
    void writePrepared(const Frame &frame, qint64 albumFrame) override
    {
        record({Call::Write, frame.video ? frame.video->pts : -1});
        EXPECT_EQ(frame.video ? frame.video->pts : -1, albumFrame) << "written with another frame's preparation";
    }
    void finish() override { record({Call::Finish}); }
    qint64 samplesWritten() const override { return 0; }

private:
    void record(Call call)
    {
        std::lock_guard lock(m_mutex);
        m_calls.push_back(call);
    }

    std::vector<Call> &m_calls;
    std::mutex &m_mutex;
    int m_failPreparingAt;
};

std::vector<qint64> framesOf(const std::vector<Call> &calls, Call::Kind kind)
{
    std::vector<qint64> frames;
    for (const Call &call : calls) {
        if (call.kind == kind)
            frames.push_back(call.frame);
    }
    return frames;
}

std::vector<qint64> count(int n)
{
    std::vector<qint64> frames(std::size_t(n), 0);
    for (int i = 0; i < n; ++i)
        frames[std::size_t(i)] = i;
    return frames;
}

TEST(EncodeWorker, WritesEveryFrameInOrderAfterItsPreparationThenFinishes)
{
    std::vector<Call> calls;
    std::mutex mutex;
    constexpr int kFrames = 60; // many times the queue, so both threads wait for each other
    {
        EncodeWorker worker(std::make_unique<RecordingWriter>(calls, mutex));
        for (int n = 0; n < kFrames; ++n)
            ASSERT_TRUE(worker.push(numberedFrame(n), n));
        worker.finish();
        EXPECT_EQ(worker.framesWritten(), kFrames);
    }
    EXPECT_EQ(framesOf(calls, Call::Prepare), count(kFrames));
    EXPECT_EQ(framesOf(calls, Call::Write), count(kFrames));
    ASSERT_FALSE(calls.empty());
    EXPECT_EQ(calls.back().kind, Call::Finish);
    EXPECT_EQ(framesOf(calls, Call::Finish).size(), 1u);
}

TEST(EncodeWorker, APreparationThatFailsStopsTheWorkerWithItsMessageAndNothingFinished)
{
    std::vector<Call> calls;
    std::mutex mutex;
    EncodeWorker worker(std::make_unique<RecordingWriter>(calls, mutex, 5));
    int pushed = 0;
    while (pushed < 200 && worker.push(numberedFrame(pushed), pushed))
        ++pushed;
    EXPECT_LT(pushed, 200) << "the worker kept taking frames after failing";
    try {
        worker.finish();
        ADD_FAILURE() << "finish() succeeded after a failed preparation";
    } catch (const EncoderFailure &failure) {
        EXPECT_EQ(failure.message(), u"内存不足，无法准备画面。"_s);
    }
    std::lock_guard lock(mutex);
    // Frames before the failure may or may not have been written by then; none after it is.
    const std::vector<qint64> written = framesOf(calls, Call::Write);
    EXPECT_LE(written.size(), 5u);
    EXPECT_EQ(written, count(int(std::min<std::size_t>(written.size(), 5))));
    EXPECT_TRUE(framesOf(calls, Call::Finish).empty());
}

TEST(EncodeWorker, AWorkerLeftUnfinishedNeverFinishesItsWriter)
{
    std::vector<Call> calls;
    std::mutex mutex;
    {
        EncodeWorker worker(std::make_unique<RecordingWriter>(calls, mutex));
        for (int n = 0; n < 3; ++n)
            ASSERT_TRUE(worker.push(numberedFrame(n), n));
    }
    EXPECT_TRUE(framesOf(calls, Call::Finish).empty());
}

} // namespace
} // namespace velumo
