/*
 * Implements the template player interface with a movie reader, a runtime and a banded renderer.
 * setMovie first drops everything from the previous movie, reads the file and builds a runtime
 * whose picture loader already holds the pictures given to providePicture, then starts it. Any
 * failure is kept as a message rather than thrown. After each call that runs frame actions
 * (setMovie and setFrameNum), the runtime's warnings go into a capped list and its fscommand calls
 * are posted to the event loop. totalFrames and paint throw the stored failure when no runtime
 * exists, while the other getters return empty or zero values.
 */
#include "players/swf_template_player.h"

#include "core/base/failure.h"
#include "players/swf/reader/movie_reader.h"
#include "players/swf/render/banded_renderer.h"
#include "players/swf/runtime/movie_runtime.h"

#include <QFile>
#include <QFileInfo>
#include <QMetaObject>

using namespace Qt::Literals::StringLiterals;

namespace velumo {

namespace {

// 64 << 20 is 64 MiB; a larger file is refused after it is opened but before any byte is read.
constexpr qint64 kMaxMovieBytes = 64 << 20;

// The explicit length makes the whole UTF-8 buffer convert, so an embedded NUL byte does not cut
// the text short.
QString fromMovieText(const std::string &text)
{
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

std::string toMovieText(const QString &text)
{
    return text.toStdString();
}

} // namespace

// A band count of zero or less falls back to the renderer's default: both -3 and 0 give
// kDefaultBands.
SwfTemplatePlayer::SwfTemplatePlayer(QString rootFolder, int paintBands)
    : m_rootFolder(std::move(rootFolder))
    , m_renderer(std::make_unique<swf::BandedRenderer>(paintBands > 0 ? paintBands
                                                                      : swf::BandedRenderer::kDefaultBands))
    , m_deliveries(std::make_unique<QObject>())
{
}

SwfTemplatePlayer::~SwfTemplatePlayer() = default;

void SwfTemplatePlayer::setMovie(const QString &path)
{
    // Clearing first means a failed load leaves no runtime and a failure message, never the
    // previous movie.
    m_runtime.reset();
    m_renderer->clearCache();
    m_failure.clear();

    const QFileInfo info(path);
    QFile file(path);
    if (!info.isFile() || !file.open(QIODevice::ReadOnly)) {
        m_failure = u"找不到模板动画文件：%1"_s.arg(path);
        return;
    }
    if (info.size() > kMaxMovieBytes) {
        m_failure = u"模板动画文件过大：%1"_s.arg(path);
        return;
    }
    const QByteArray bytes = file.readAll();
    try {
        // Any std::exception thrown while reading the movie, building the runtime or starting it
        // is caught below and turned into the failure message.
        auto movie = std::make_shared<const swf::Movie>(swf::readMovie(
            std::span(reinterpret_cast<const std::uint8_t *>(bytes.constData()), std::size_t(bytes.size()))));
        // With no configured root folder, the movie's own folder is also used as the root.
        const QString root = m_rootFolder.isEmpty() ? info.absolutePath() : m_rootFolder;
        swf::PictureLoader loader(info.absolutePath(), root);
        // Pictures are handed to the loader before start(), so loads made by frame 0's actions
        // already find them.
        for (const auto &[picturePath, picture] : m_provided)
            loader.provide(picturePath, picture);
        m_runtime = std::make_unique<swf::MovieRuntime>(movie, std::move(loader));
        m_runtime->start();
    } catch (const std::exception &error) {
        // The runtime may exist if start() threw, so it is dropped and requireMovie then reports
        // this failure.
        m_runtime.reset();
        m_failure = u"模板动画文件已损坏，无法播放：%1\n（%2）"_s.arg(path, QString::fromUtf8(error.what()));
        return;
    }
    collectWarnings();
    deliverFsCommands();
}

void SwfTemplatePlayer::stop()
{
    if (m_runtime)
        m_runtime->stopRoot();
}

void SwfTemplatePlayer::setFrameNum(int frame)
{
    if (!m_runtime)
        return;
    m_runtime->gotoRootFrame(frame);
    collectWarnings();
    deliverFsCommands();
}

int SwfTemplatePlayer::frameNum() const
{
    return m_runtime ? m_runtime->currentFrame() : 0;
}

int SwfTemplatePlayer::totalFrames() const
{
    requireMovie();
    // A movie declaring zero frames still reports 1 frame.
    return std::max(1, int(m_runtime->movie().frameCount));
}

void SwfTemplatePlayer::setVariable(const QString &name, const QString &value)
{
    if (m_runtime)
        m_runtime->setVariable(toMovieText(name), toMovieText(value));
}

QString SwfTemplatePlayer::getVariable(const QString &name) const
{
    return m_runtime ? fromMovieText(m_runtime->variable(toMovieText(name))) : QString();
}

void SwfTemplatePlayer::paint(QImage &target)
{
    requireMovie();
    if (target.isNull())
        throw Failure(u"模板画面的尺寸无效"_s);
    const swf::RenderNode tree = m_runtime->renderTree();
    m_renderer->paint(target, tree, m_runtime->movie());
}

void SwfTemplatePlayer::setFsCommandHandler(FsCommandHandler handler)
{
    m_fsCommandHandler = std::move(handler);
}

void SwfTemplatePlayer::providePicture(const QString &path, const QImage &picture)
{
    // Pictures accumulate across calls and are not cleared by setMovie, so each later movie gets
    // all of them; a path given twice is passed to the loader twice, in order.
    m_provided.emplace_back(path, std::make_shared<const QImage>(picture));
}

QStringList SwfTemplatePlayer::takeWarnings()
{
    // Each warning is returned once, because the list is left empty.
    return std::exchange(m_warnings, {});
}

void SwfTemplatePlayer::deliverFsCommands()
{
    // Posting with m_deliveries as the context lets Qt discard posts still queued when the player
    // is destroyed. The handler is read at delivery time, so a handler set in between is the one
    // called.
    for (const auto &[command, args] : m_runtime->takeFsCommands()) {
        QMetaObject::invokeMethod(
            m_deliveries.get(),
            [this, c = fromMovieText(command), a = fromMovieText(args)] {
                if (m_fsCommandHandler)
                    m_fsCommandHandler(c, a);
            },
            Qt::QueuedConnection);
    }
}

void SwfTemplatePlayer::collectWarnings()
{
    // A movie that warns at every frame must not fill memory before anyone takes the lines.
    for (const std::string &warning : m_runtime->takeWarnings()) {
        // Lines beyond kMaxPendingWarnings (100) are dropped; the oldest ones are kept.
        if (m_warnings.size() < kMaxPendingWarnings)
            m_warnings.append(fromMovieText(warning));
    }
}

void SwfTemplatePlayer::requireMovie() const
{
    // Without a runtime, the load failure is reported if there was one, otherwise a not-yet-loaded
    // message.
    if (!m_runtime)
        throw Failure(m_failure.isEmpty() ? u"模板播放器还没有载入动画"_s : m_failure);
}

} // namespace velumo
