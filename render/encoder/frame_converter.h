#pragma once

#include "render/encoder/av_handles.h"

#include <QImage>
#include <QSize>

#include <vector>

namespace velumo {

// Scales and converts album pictures into encoder frames of one size and pixel format, in one
// swscale pass. Keeps a small ring of frames so that a frame the encoder (or a queue) still
// holds is never overwritten and no buffer is allocated per picture.
class FrameConverter
{
public:
    // `frames`: how many converted frames may be in use (queued or held by the encoder) at once
    // without a fresh buffer.
    FrameConverter(QSize size, AVPixelFormat format, bool bt709 = false, int frames = 3);

    // The picture brought to the frame size (stretched when its shape differs).
    AVFrame *convert(const QImage &picture);

private:
    AVFrame *writableFrame();

    QSize m_size;
    AVPixelFormat m_format;
    bool m_bt709 = false;
    std::vector<FramePtr> m_ring;
    SwsPtr m_scaler;
    QSize m_sourceSize;
    AVPixelFormat m_sourceFormat = AV_PIX_FMT_NONE;
};

} // namespace velumo
