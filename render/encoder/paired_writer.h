#pragma once

#include "render/encoder/frame_writer.h"

#include <memory>

namespace velumo {

// Writes every frame to two outputs: the album and its DVD-Video copy. Both are complete or
// neither is kept: a failure of either ends both, and their destructors remove what they wrote.
class PairedWriter final : public FrameWriter
{
public:
    PairedWriter(std::unique_ptr<FrameWriter> album, std::unique_ptr<FrameWriter> copy);

    void prepare(QSize firstFrameSize) override;
    void write(const QImage &frame, qint64 albumFrame) override;
    // The album's frame is made ahead; the copy, at its own size, makes its own.
    void prepareAhead(Frame &frame) override;
    void writePrepared(const Frame &frame, qint64 albumFrame) override;
    void finish() override;
    qint64 samplesWritten() const override;

private:
    std::unique_ptr<FrameWriter> m_album;
    std::unique_ptr<FrameWriter> m_copy;
};

} // namespace velumo
