#include "render/frame_recycler.h"

#include "app/base/failure.h"

#include <atomic>

using namespace Qt::Literals::StringLiterals;

namespace velumo {

FrameRecycler::FrameRecycler(QSize size, QImage::Format format)
    : m_size(size)
    , m_format(format)
{
    m_frames.reserve(kMaxKept);
}

QImage FrameRecycler::make(const std::function<void(QImage &)> &paint)
{
    QImage *buffer = reserve();
    try {
        paint(*buffer);
    } catch (...) {
        finish(buffer);
        throw;
    }
    return finish(buffer);
}

QImage *FrameRecycler::reserve()
{
    Buffer &buffer = freeBuffer();
    buffer.reserved = true;
    return &buffer.image;
}

QImage FrameRecycler::finish(QImage *buffer)
{
    for (Buffer &frame : m_frames) {
        if (&frame.image == buffer) {
            frame.reserved = false;
            break;
        }
    }
    return *buffer;
}

FrameRecycler::Buffer &FrameRecycler::freeBuffer()
{
    // Painting happens while this object holds the only reference, so nothing detaches.
    for (Buffer &frame : m_frames) {
        if (!frame.reserved && frame.image.isDetached()) {
            // The last other holder (the encoder thread) dropped its reference after reading
            // the pixels; order the coming writes after those reads.
            std::atomic_thread_fence(std::memory_order_acquire);
            return frame;
        }
    }
    QImage fresh(m_size, m_format);
    if (fresh.isNull())
        throw Failure(u"内存不足，无法准备 %1 × %2 的画面。"_s.arg(m_size.width()).arg(m_size.height()));
    if (m_frames.size() < kMaxKept) {
        m_frames.push_back({std::move(fresh), false});
        return m_frames.back();
    }
    // Every buffer is still held: forget the one kept longest that is not being painted (its
    // holder keeps it alive), so a caller that keeps some frames for good does not leave the
    // ring without free buffers.
    for (std::size_t tried = 0; tried < kMaxKept; ++tried) {
        Buffer &replaced = m_frames[m_nextReplaced];
        m_nextReplaced = (m_nextReplaced + 1) % kMaxKept;
        if (!replaced.reserved) {
            replaced.image = std::move(fresh);
            return replaced;
        }
    }
    throw Failure(u"同时在画的画面太多。"_s);
}

} // namespace velumo
