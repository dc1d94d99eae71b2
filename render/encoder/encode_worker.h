#pragma once

#include "render/encoder/encoder_failure.h"
#include "render/encoder/frame_writer.h"

#include <QImage>

#include <atomic>
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

namespace velumo {

// Runs a FrameWriter on threads of its own so that writing the album's frame n overlaps with
// composing frame n + 1: one thread does the writer's preparation (the colour conversion),
// another the encoding, each on the frames in order. Frames pass through a short queue (QImage
// shares its pixels, so handing one over copies nothing). The writer's first failure stops both
// threads; the calling side sees it through failure().
class EncodeWorker
{
public:
    explicit EncodeWorker(std::unique_ptr<FrameWriter> writer);
    // Without a successful finish() the writer is destroyed unfinished: its output is removed.
    ~EncodeWorker();

    // Queues a frame; waits while the queue is full. False once the writer has failed.
    bool push(const QImage &frame, qint64 albumFrame);
    // Writes the queued frames and completes the output; throws the writer's failure.
    void finish();

    std::optional<EncoderFailure> failure() const;
    qint64 framesWritten() const { return m_framesWritten.load(); }
    qint64 samplesWritten() const { return m_samplesWritten.load(); }

private:
    struct Item
    {
        FrameWriter::Frame frame;
        qint64 albumFrame = 0;
    };

    // Runs one of the two threads' loops; its first exception becomes the worker's failure.
    void runThread(void (EncodeWorker::*body)());
    void prepareFrames();
    void writeFrames();
    void fail(const EncoderFailure &failure);
    void stopThreads();

    std::unique_ptr<FrameWriter> m_writer;
    mutable std::mutex m_mutex;
    std::condition_variable m_changed;
    // In album order; the first m_prepared items have been through the writer's preparation.
    // The preparing thread works on m_queue[m_prepared] unlocked: a deque keeps it in place
    // while items are added behind it and taken from the front.
    std::deque<Item> m_queue;
    std::size_t m_prepared = 0;
    bool m_closing = false;
    bool m_abandon = false;
    std::optional<EncoderFailure> m_failure;
    std::atomic<qint64> m_framesWritten = 0;
    std::atomic<qint64> m_samplesWritten = 0;
    std::thread m_preparing;
    std::thread m_writing;
};

} // namespace velumo
