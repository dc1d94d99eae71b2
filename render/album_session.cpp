#include "render/album_session.h"

#include "core/base/failure.h"
#include "core/ffmpeg_log/ffmpeg_messages.h"
#include "core/project/project_model.h"
#include "render/album_renderer.h"
#include "render/disc/disc_image_files.h"
#include "render/disc/disc_image_maker.h"
#include "render/opening_picture.h"
#include "render/output/output_kind.h"
#include "render/output/output_naming.h"
#include "render/staged_output.h"

#include <QDir>
#include <QImageWriter>

#include <exception>
#include <optional>

using namespace Qt::Literals::StringLiterals;

namespace velumo {

AlbumSession::AlbumSession(ProgramFolder program, ProjectModel &model, TemplatePlayerFactory playerFactory,
                           MclLibrary &library, AlbumSessionHooks hooks)
    : m_program(std::move(program))
    , m_model(model)
    , m_playerFactory(std::move(playerFactory))
    , m_library(library)
    , m_hooks(std::move(hooks))
    , m_handshakeWait(TemplateHost::kDefaultHandshakeWait)
{
}

AlbumSession::~AlbumSession() = default;

void AlbumSession::run(const AlbumRequest &request)
{
    // Before any frame: a folder that takes no album stops it at once, and nothing of the
    // user's is replaced until the album is complete.
    m_albumMade = false;
    StagedOutput output(request);
    m_discProblem.clear();
    std::optional<DiscImageFiles> disc;
    if (request.dvdImage && request.kind == OutputKind::Dvd)
        disc.emplace(request.videoOut);
    const Form2State &form2 = m_model.form2;
    AlbumRenderer renderer({m_program, m_playerFactory, QSize(request.width, request.height),
                            {form2.RadioButton1, form2.CheckBox1, form2.CheckBox2}, m_handshakeWait},
                           m_model);
    const RenderPlan &plan = renderer.start();
    if (m_hooks.planMade)
        m_hooks.planMade(2 * plan.frameBudget);

    // The first frame is read from the frame file itself: the opening picture at full size.
    QDir().mkpath(QFileInfo(plan.frameFile).absolutePath());
    QImageWriter opening(plan.frameFile, "bmp");
    // 24 bits a pixel: Qt's BMP writer drops the padding byte itself, converting first only
    // doubled the work.
    if (!opening.write(openingPicture()))
        throw Failure(u"无法写入相册的第一帧：%1"_s.arg(QDir::toNativeSeparators(plan.frameFile)));

    ConversionRequest conversion;
    conversion.outputKind = outputKindToken(request.kind);
    conversion.tvStandard = m_model.form1.Edit_VCDSVCDDVD_zhishi.text();
    conversion.quality = m_model.form1.Edit_huanmian_zhiliang.text();
    conversion.photoLengthMode = plan.photoLength;
    conversion.width = request.width;
    conversion.height = request.height;
    conversion.videoOut = output.writePath();
    if (request.kind == OutputKind::PictureSequence)
        conversion.videoOut = sequenceFirstPicture(conversion.videoOut, plan.frameBudget);
    conversion.audioOut = conversion.videoOut;
    conversion.videoLines = QStringList(plan.frameBudget, plan.frameFile);
    conversion.audioLines = plan.soundTrack;
    if (disc)
        conversion.discCopyOut = disc->inScratch(DiscImageFiles::titleName());

    // A frame that cannot be made ends the conversion; the error leaves here once the
    // encoder has unwound, never through it.
    std::exception_ptr frameError;
    ConversionHooks hooks = m_hooks.conversion;
    if (hooks.log) {
        // The encoder's error lines name the file it writes; the user knows the album's name.
        hooks.log = [log = hooks.log, &output](const QString &line) { log(output.inUserTerms(line)); };
    }
    // FFmpeg's own lines of this album, not those of songs added or played before it.
    takeFfmpegMessages();
    const auto logFfmpegMessages = [&hooks] {
        for (const QString &line : takeFfmpegMessages()) {
            if (hooks.log)
                hooks.log(u"FFmpeg: "_s + line);
        }
    };
    hooks.renderStep = [&](MclHandle job, const QString &, qint64 frame) {
        if (frameError)
            return;
        // The encoder reports the last frame read too; nothing follows it to be made.
        if (frame + 1 >= plan.frameBudget) {
            if (m_hooks.frameMade)
                m_hooks.frameMade();
            return;
        }
        try {
            const QImage composed = renderer.step();
            if (m_hooks.frameComposed)
                m_hooks.frameComposed(frame + 1, composed);
            m_library.MclPutFrame(job, plan.frameFile, composed);
            for (const QString &line : renderer.takeLogLines()) {
                if (hooks.log)
                    hooks.log(line);
                if (m_hooks.remark)
                    m_hooks.remark(line);
            }
            logFfmpegMessages();
        } catch (...) {
            frameError = std::current_exception();
            m_library.MclAbort(job);
        }
        if (m_hooks.frameMade)
            m_hooks.frameMade();
    };
    m_stopped = false;
    m_sequence = std::make_unique<ConversionSequence>(m_library, hooks);
    m_sequence->run(conversion);
    m_sequence.reset();
    logFfmpegMessages();
    // Leaving without commit() removes whatever the encoder left of an album that did not end.
    if (frameError)
        std::rethrow_exception(frameError);
    if (m_library.MclGetError() != 0)
        throw Failure(u"相册没有制作完成：%1"_s.arg(output.inUserTerms(m_library.MclGetErrorStr())));
    if (m_stopped)
        return;
    output.commit();
    m_albumMade = true;
    if (disc)
        makeDiscImage(*disc, request, renderer.templateStarts());
}

void AlbumSession::makeDiscImage(DiscImageFiles &files, const AlbumRequest &request, const QList<qint64> &templateStarts)
{
    const auto log = [this](const QString &line) {
        if (m_hooks.conversion.log)
            m_hooks.conversion.log(line);
        if (m_hooks.remark)
            m_hooks.remark(line);
    };
    DiscImageHooks hooks;
    hooks.log = log;
    hooks.progress = m_hooks.discImageProgress;
    hooks.processEvents = m_hooks.conversion.processEvents;
    DiscImageMaker maker(hooks);
    DiscTitle title;
    title.videoFile = DiscImageFiles::titleName();
    title.ntsc = m_model.form1.Edit_VCDSVCDDVD_zhishi.text() == u"NTSC"_s;
    title.chapterFrames = chapterFrames(templateStarts);
    m_discMaker = &maker;
    try {
        if (maker.make(files, title, DiscImageMaker::volumeLabelFor(QFileInfo(request.videoOut).completeBaseName()))) {
            files.commit();
            log(u"DVD 光盘映像已写入：%1"_s.arg(QDir::toNativeSeparators(files.imagePath())));
        } else {
            m_discProblem = u"已停止生成 DVD 光盘映像，相册文件已经制作完成。"_s;
            log(m_discProblem);
        }
    } catch (const Failure &failure) {
        m_discProblem = failure.message();
        log(m_discProblem);
        if (!failure.detail().isEmpty() && m_hooks.conversion.log)
            m_hooks.conversion.log(failure.detail());
    }
    m_discMaker = nullptr;
}

void AlbumSession::stop()
{
    if (m_discMaker) {
        m_discMaker->stop();
        return;
    }
    if (m_sequence && m_sequence->isConverting()) {
        m_stopped = true;
        m_sequence->stop();
    }
}

bool AlbumSession::isConverting() const
{
    return m_sequence && m_sequence->isConverting();
}

} // namespace velumo
