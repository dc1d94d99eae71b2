#pragma once

#include "render/encoder/av_handles.h"

#include <QImage>
#include <QSize>

#include <memory>
#include <vector>

namespace velumo {

// Frames that may wait for a writer's thread (EncodeWorker's queue). Templates paint unevenly
// (a transition costs several plain frames) and so does the encoder (a key frame every GOP):
// two waiting frames left each side idle a quarter of the time; four let them even out. At
// 1920 x 1080 a frame is 8 MB.
inline constexpr int kFramesQueuedForWriter = 4;

class SongInput;
struct OutputPlan;

// Writes the album's output from its frames. Any failure throws EncoderFailure. Unless finish() has succeeded, the destructor removes
// whatever was written, so a stopped or failed conversion leaves no album behind.
class FrameWriter
{
public:
    virtual ~FrameWriter() = default;

    // Creates the output, before the first frame, so that an output that cannot be written is
    // known at once; `firstFrameSize` is empty when the album has no frames.
    virtual void prepare(QSize firstFrameSize) = 0;
    // Album frame `albumFrame` (counted from 0 at 25 a second).
    virtual void write(const QImage &frame, qint64 albumFrame) = 0;

    // A frame on its way to the writer's thread: the picture, and the encoder's frame made of
    // it ahead of time where the writer can.
    struct Frame
    {
        QImage picture;
        FramePtr video;
    };
    // The part of writing a frame that can run on another thread while the writer's own thread
    // is still encoding earlier frames (the encoder is what an album most often waits for).
    // Touches nothing write() uses; may let go of the picture once it has what it needs.
    virtual void prepareAhead(Frame &frame) { (void)frame; }
    // Writes a frame that went through prepareAhead().
    virtual void writePrepared(const Frame &frame, qint64 albumFrame) { write(frame.picture, albumFrame); }
    // Completes the output after the last frame.
    virtual void finish() = 0;
    // Samples of sound written so far.
    virtual qint64 samplesWritten() const = 0;
};

std::unique_ptr<FrameWriter> makeFrameWriter(const OutputPlan &plan,
                                             std::vector<std::unique_ptr<SongInput>> songs);

} // namespace velumo
