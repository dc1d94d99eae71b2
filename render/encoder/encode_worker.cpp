/*
 * Drives two threads over one mutex-guarded deque. push appends frames in album order. The
 * preparing thread runs prepareAhead on the first unprepared item and advances m_prepared, and the
 * writing thread pops prepared items from the front and encodes them. One condition variable is
 * notified on every state change, so each waiter rechecks its own predicate. finish sets m_closing
 * and joins both threads, so the queue drains before the writer completes; the destructor also
 * sets m_abandon, which stops both threads without draining.
 */
#include "render/encoder/encode_worker.h"

namespace velumo {

EncodeWorker::EncodeWorker(std::unique_ptr<FrameWriter> writer)
    : m_writer(std::move(writer))
    , m_preparing([this] { runThread(&EncodeWorker::prepareFrames); })
    , m_writing([this] { runThread(&EncodeWorker::writeFrames); })
{
}

EncodeWorker::~EncodeWorker()
{
    {
        std::lock_guard lock(m_mutex);
        m_abandon = true;
        m_closing = true;
    }
    // Joining before m_writer.reset() keeps the threads off a destroyed writer; after a finish()
    // both threads are already joined, joinable() is false and the joins are skipped.
    stopThreads();
    m_writer.reset();
}

void EncodeWorker::stopThreads()
{
    m_changed.notify_all();
    if (m_preparing.joinable())
        m_preparing.join();
    if (m_writing.joinable())
        m_writing.join();
}

bool EncodeWorker::push(const QImage &frame, qint64 albumFrame)
{
    std::unique_lock lock(m_mutex);
    // Frames being prepared count too: each holds a picture and an encoder frame.
    m_changed.wait(lock, [this] { return m_queue.size() < std::size_t(kFramesQueuedForWriter) || m_failure; });
    if (m_failure)
        return false;
    m_queue.push_back({{frame, nullptr}, albumFrame});
    m_changed.notify_all();
    return true;
}

void EncodeWorker::finish()
{
    {
        std::lock_guard lock(m_mutex);
        m_closing = true;
    }
    stopThreads();
    std::lock_guard lock(m_mutex);
    if (m_failure)
        throw *m_failure;
}

std::optional<EncoderFailure> EncodeWorker::failure() const
{
    std::lock_guard lock(m_mutex);
    return m_failure;
}

void EncodeWorker::fail(const EncoderFailure &failure)
{
    {
        std::lock_guard lock(m_mutex);
        // Only the first failure is kept; a second one from the other thread is dropped.
        if (!m_failure)
            m_failure = failure;
    }
    m_changed.notify_all();
}

void EncodeWorker::runThread(void (EncodeWorker::*body)())
{
    try {
        (this->*body)();
    } catch (const EncoderFailure &failure) {
        fail(failure);
    } catch (const std::exception &error) {
        fail(EncoderFailure(MclErrorEncoder, QString::fromLocal8Bit(error.what())));
    }
}

void EncodeWorker::prepareFrames()
{
    while (true) {
        Item *item = nullptr;
        {
            std::unique_lock lock(m_mutex);
            // Abandoning also closes.
            m_changed.wait(lock, [this] { return m_prepared < m_queue.size() || m_closing || m_failure; });
            if (m_abandon || m_failure || m_prepared == m_queue.size())
                return; // failed, abandoned, or closing with every frame prepared
            item = &m_queue[m_prepared];
        }
        // Runs unlocked so push and the writing thread proceed meanwhile; the item stays put
        // because the writing thread pops only prepared items, never this one.
        m_writer->prepareAhead(item->frame);
        {
            std::lock_guard lock(m_mutex);
            ++m_prepared;
        }
        m_changed.notify_all();
    }
}

void EncodeWorker::writeFrames()
{
    while (true) {
        Item item;
        {
            std::unique_lock lock(m_mutex);
            // Abandoned frames may never be prepared: abandoning must wake this thread too.
            m_changed.wait(lock, [this] {
                // With m_closing set but unprepared items left, the queue is not empty, so this
                // keeps waiting for the preparing thread to catch up.
                return m_prepared > 0 || (m_closing && m_queue.empty()) || m_failure || m_abandon;
            });
            if (m_abandon || m_failure)
                return;
            if (m_prepared == 0)
                break; // closing, and every frame written
            item = std::move(m_queue.front());
            m_queue.pop_front();
            --m_prepared;
        }
        // Popping freed a queue slot, so a push blocked on a full queue can go on.
        m_changed.notify_all();
        m_writer->writePrepared(item.frame, item.albumFrame);
        ++m_framesWritten;
        // Both counters are atomics, so framesWritten() and samplesWritten() can be read from
        // other threads without the mutex.
        m_samplesWritten = m_writer->samplesWritten();
    }
    // Reached only after a normal drain; the abandon and failure returns never complete the
    // output.
    m_writer->finish();
    m_samplesWritten = m_writer->samplesWritten();
}

} // namespace velumo
