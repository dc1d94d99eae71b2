#pragma once

#include <QImage>
#include <QSize>

#include <functional>
#include <vector>

namespace velumo {

// Frame buffers for the album's frames, used again once the encoder has let go of them.
// A 1280 x 720 frame is 3.5 MB: allocating one per frame costs more in page faults than
// painting it, and the encoder gives each frame back within a few frames.
class FrameRecycler
{
public:
    // Enough for the frames being painted, those waiting for the encoder and the one it encodes.
    static constexpr std::size_t kMaxKept = 10;

    explicit FrameRecycler(QSize size, QImage::Format format = QImage::Format_RGB32);

    // Lets `paint` draw a whole frame into a buffer nobody else holds (its pixels are left
    // over from an earlier frame) and returns it. The buffer is used again once every copy of
    // the returned image is gone; a frame somebody keeps for good costs one allocation.
    QImage make(const std::function<void(QImage &)> &paint);

    // The same in two steps, for painting on another thread in between: a buffer nobody else
    // holds, which stays this caller's (and is not handed out again) until finish() turns it
    // into the frame. The pointer stays valid until then.
    QImage *reserve();
    QImage finish(QImage *buffer);

    std::size_t keptCount() const { return m_frames.size(); }

private:
    struct Buffer
    {
        QImage image;
        bool reserved = false;
    };

    Buffer &freeBuffer();

    QSize m_size;
    QImage::Format m_format;
    std::vector<Buffer> m_frames; // never grows past kMaxKept, so reserved buffers stay put
    std::size_t m_nextReplaced = 0;
};

} // namespace velumo
