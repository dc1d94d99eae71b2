/*
 * Fans each FrameWriter call out to an owned album writer and an owned copy writer, the album
 * first in every call but finish, which closes the copy first.
 */
#include "render/encoder/paired_writer.h"

namespace velumo {

PairedWriter::PairedWriter(std::unique_ptr<FrameWriter> album, std::unique_ptr<FrameWriter> copy)
    : m_album(std::move(album))
    , m_copy(std::move(copy))
{
}

void PairedWriter::prepare(QSize firstFrameSize)
{
    m_album->prepare(firstFrameSize);
    m_copy->prepare(firstFrameSize);
}

void PairedWriter::write(const QImage &frame, qint64 albumFrame)
{
    m_album->write(frame, albumFrame);
    m_copy->write(frame, albumFrame);
}

void PairedWriter::prepareAhead(Frame &frame)
{
    // Copied because the album's preparation may change or take the picture, which the copy still
    // writes in writePrepared.
    QImage picture = frame.picture; // the copy still needs it
    m_album->prepareAhead(frame);
    frame.picture = std::move(picture);
}

void PairedWriter::writePrepared(const Frame &frame, qint64 albumFrame)
{
    m_album->writePrepared(frame, albumFrame);
    m_copy->write(frame.picture, albumFrame);
}

void PairedWriter::finish()
{
    m_copy->finish();
    m_album->finish();
}

qint64 PairedWriter::samplesWritten() const
{
    return m_album->samplesWritten();
}

} // namespace velumo
