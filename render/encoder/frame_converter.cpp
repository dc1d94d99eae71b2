/*
 * Turns QImage pictures into AVFrames of one fixed size and pixel format. convert takes a direct
 * path through convertBgrxToYuv420 when the picture already has the output size, 32-bit BGRA
 * layout and a YUV 4:2:0 target. Otherwise it uses a swscale context, rebuilt only when the source
 * size or format changes. Either way the result lands in a frame from writableFrame, which reuses
 * a ring frame the encoder has let go of, allocates ring slots lazily, and as a last resort gives
 * slot 0 a new buffer.
 */
#include "render/encoder/frame_converter.h"

#include "render/encoder/encoder_failure.h"
#include "render/encoder/rgb_to_yuv420.h"

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace velumo {

namespace {

// QImage's 32-bit formats lie in memory as B, G, R, A on little-endian machines; alpha is
// ignored, the album's frames are opaque.
AVPixelFormat sourceFormatOf(const QImage &picture)
{
    switch (picture.format()) {
    case QImage::Format_RGB32:
    case QImage::Format_ARGB32:
    case QImage::Format_ARGB32_Premultiplied:
        // On big-endian hosts the same bytes read A, R, G, B.
        return Q_BYTE_ORDER == Q_LITTLE_ENDIAN ? AV_PIX_FMT_BGRA : AV_PIX_FMT_ARGB;
    case QImage::Format_RGB888:
        return AV_PIX_FMT_RGB24;
    case QImage::Format_BGR888:
        return AV_PIX_FMT_BGR24;
    default:
        // convert turns such pictures into RGB32 before scaling.
        return AV_PIX_FMT_NONE;
    }
}

bool isFullRangeYuv(AVPixelFormat format)
{
    // The J formats are FFmpeg's full-range YUV; the plain ones are limited range.
    return format == AV_PIX_FMT_YUVJ420P || format == AV_PIX_FMT_YUVJ422P || format == AV_PIX_FMT_YUVJ444P;
}

} // namespace

FrameConverter::FrameConverter(QSize size, AVPixelFormat format, bool bt709, int frames)
    : m_size(size)
    , m_format(format)
    , m_bt709(bt709)
    , m_ring(std::size_t(std::max(frames, 1)))
{
}

AVFrame *FrameConverter::writableFrame()
{
    for (FramePtr &frame : m_ring) {
        // Writable means no other reference holds this frame's buffer, so it can be overwritten in
        // place.
        if (frame && av_frame_is_writable(frame.get()))
            return frame.get();
    }
    // Buffers are made as they are first needed: a ring sized for the worst case costs nothing
    // until frames are actually held that long.
    auto unused = std::find_if(m_ring.begin(), m_ring.end(), [](const FramePtr &frame) { return !frame; });
    if (unused != m_ring.end()) {
        unused->reset(av_frame_alloc());
        if (!*unused)
            throw EncoderFailure(MclErrorEncoder, u"内存不足，无法准备画面。"_s);
    }
    // Otherwise every frame is still held (by the encoder or a queue): the first one gets a
    // fresh buffer.
    AVFrame *frame = unused != m_ring.end() ? unused->get() : m_ring[0].get();
    // Unreferencing drops only this frame's hold on its old buffer; another holder keeps its own
    // reference, so its picture is not overwritten.
    av_frame_unref(frame);
    frame->width = m_size.width();
    frame->height = m_size.height();
    frame->format = m_format;
    // Alignment 0 lets FFmpeg choose the line alignment for the CPU.
    if (av_frame_get_buffer(frame, 0) < 0)
        throw EncoderFailure(MclErrorEncoder, u"内存不足，无法准备 %1 × %2 的画面。"_s.arg(m_size.width()).arg(m_size.height()));
    return frame;
}

AVFrame *FrameConverter::convert(const QImage &picture)
{
    QImage source = picture;
    AVPixelFormat sourceFormat = sourceFormatOf(source);
    if (source.size() == m_size && sourceFormat == AV_PIX_FMT_BGRA
        && (m_format == AV_PIX_FMT_YUV420P || m_format == AV_PIX_FMT_YUVJ420P)) {
        // Every album frame at the output size takes this way.
        AVFrame *frame = writableFrame();
        // The range follows the target format and the matrix follows the bt709 flag, matching what
        // the swscale path sets up.
        convertBgrxToYuv420(source.constBits(), int(source.bytesPerLine()), source.width(), source.height(),
                            isFullRangeYuv(m_format) ? YuvRange::Full : YuvRange::Limited, frame->data[0],
                            frame->linesize[0], frame->data[1], frame->linesize[1], frame->data[2],
                            frame->linesize[2], m_bt709 ? YuvMatrix::Bt709 : YuvMatrix::Bt601);
        return frame;
    }
    if (sourceFormat == AV_PIX_FMT_NONE) {
        // Example: an Indexed8 or RGB16 picture becomes RGB32, which then maps to BGRA on
        // little-endian hosts.
        source = picture.convertToFormat(QImage::Format_RGB32);
        sourceFormat = sourceFormatOf(source);
    }
    if (!m_scaler || source.size() != m_sourceSize || sourceFormat != m_sourceFormat) {
        // A same-size picture needs only a format change, so point sampling suffices; a resize
        // uses bicubic.
        const int flags = source.size() == m_size ? SWS_POINT : SWS_BICUBIC;
        m_scaler.reset(sws_getContext(source.width(), source.height(), sourceFormat, m_size.width(),
                                      m_size.height(), m_format, flags, nullptr, nullptr, nullptr));
        if (!m_scaler)
            throw EncoderFailure(MclErrorEncoder, u"无法转换 %1 × %2 的画面。"_s.arg(source.width()).arg(source.height()));
        int *inv = nullptr;
        int *table = nullptr;
        int srcRange = 0;
        int dstRange = 0;
        int brightness = 0;
        int contrast = 0;
        int saturation = 0;
        // Reads the context's current settings so that only the matrix and destination range
        // change below.
        sws_getColorspaceDetails(m_scaler.get(), &inv, &srcRange, &table, &dstRange, &brightness, &contrast,
                                 &saturation);
        if (m_bt709)
            table = const_cast<int *>(sws_getCoefficients(SWS_CS_ITU709));
        // The 1 marks the RGB source as full range; full-range targets force destination range 1,
        // others keep the default.
        sws_setColorspaceDetails(m_scaler.get(), inv, 1, table, isFullRangeYuv(m_format) ? 1 : dstRange,
                                 brightness, contrast, saturation);
        // Remembered so the next picture of the same size and format reuses this context.
        m_sourceSize = source.size();
        m_sourceFormat = sourceFormat;
    }
    AVFrame *frame = writableFrame();
    // Packed RGB has one plane; the remaining entries stay null.
    const uint8_t *srcPlanes[4] = {source.constBits(), nullptr, nullptr, nullptr};
    const int srcStrides[4] = {int(source.bytesPerLine()), 0, 0, 0};
    sws_scale(m_scaler.get(), srcPlanes, srcStrides, 0, source.height(), frame->data, frame->linesize);
    return frame;
}

} // namespace velumo
