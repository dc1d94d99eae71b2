#include "app/cli/album_maker.h"

#include "app/cli/exit_codes.h"
#include "app/cli/media_batches.h"
#include "app/cli/private_program_folder.h"
#include "app/cli/table_dump.h"
#include "app/cli/terminal_progress.h"
#include "assign/random_source.h"
#include "core/base/failure.h"
#include "core/project/project_model.h"
#include "players/audio/ffmpeg_media_player.h"
#include "players/audio/song_lengths_ahead.h"
#include "render/album_session.h"
#include "render/conversion/render_scratch_files.h"
#include "render/encoder/ffmpeg_mcl.h"
#include "render/opening_picture.h"
#include "render/output/output_kind.h"
#include "render/output/output_naming.h"
#include "render/unseen_photos.h"
#include "templates/template_catalogue.h"

#include <QCoreApplication>
#include <QtConcurrent/QtConcurrentRun>
#include <QDir>
#include <QFileInfo>

using namespace Qt::Literals::StringLiterals;

namespace velumo::cli {
namespace {

// The library is read as at start-up: a foreign library ends the run, a damaged one is
// reported and the run goes on with the templates that could be read.
void readLibrary(const ProgramFolder &program, Form1State &form1, const AlbumReporting &reporting)
{
    try {
        buildTemplateCatalogue(program, form1);
    } catch (const TemplateMarkerMissing &) {
        throw Failure(u"模板库无法使用：安装的模板不是本软件的模板。"_s);
    } catch (const Failure &failure) {
        reporting.notice(failure.message());
        classifyTemplates(form1);
        countTemplateSlots(form1);
    }
}

// The other-settings window's choices; photo fitting reads them while the photos are added.
void applyImportSettings(const AlbumOptions &options, ProjectModel &model)
{
    model.form17.suiRadioButton_hengzhaopian_quanping = options.landscapeFullScreen;
    model.form17.suiRadioButton_hengzhaopian_moren = !options.landscapeFullScreen;
    model.form17.suiRadioButton_shuzhaopian_jubufangda = options.portraitEnlarge;
    model.form17.suiRadioButton_shuzhaopian_moren = !options.portraitEnlarge;
    model.form1.Edit_VCDSVCDDVD_zhishi.setText(options.tvStandardToken);
    model.form1.Edit_huanmian_zhiliang.setText(options.qualityToken);
}

// The make-album command's settings and the duration window's choices. An album without
// songs can only follow its photos, as the duration window allows.
void applyAlbumSettings(const AlbumOptions &options, const AlbumRequest &request, ProjectModel &model)
{
    model.form1.Edit_VCDSVCDDVD_leixing.setText(outputKindToken(request.kind));
    model.form39.Edit_chicun_width.setText(QString::number(request.width));
    model.form39.Edit_chicun_height.setText(QString::number(request.height));

    const bool songs = model.form1.ListView_daoru_yinyue.rowCount() > 0;
    const bool photoLength = options.length == AlbumLength::Photos || !songs;
    model.form1.Edit_tongbu_shezhi.setText(photoLength ? u"sui_zhaopian_tongbu"_s : u"sui_yinyue_tongbu"_s);
    model.form2.RadioButton1 = photoLength;
    model.form2.RadioButton2 = !photoLength;
    model.form2.CheckBox1 = options.loopMusic && songs;
    model.form2.CheckBox2 = options.loopPictures && !photoLength;
    // The lyric type window would ask only with both kinds; the token is read either way.
    setLyricType(model.form49, options.lyricType);
    // As the text effect window leaves them when it closes: its working table and the copy.
    for (const TextEffect &caption : options.captions) {
        model.form3.ListView_Label.appendRow(textEffectCells(caption));
        model.form1.ListView_Label.appendRow(textEffectCells(caption));
    }
}

QStringList songFiles(const QStringList &files)
{
    QStringList songs;
    for (const QString &file : files) {
        if (mediaFileKind(file) == MediaFileKind::Song)
            songs << file;
    }
    return songs;
}

std::unique_ptr<RandomSource> randomSource(const AlbumOptions &options)
{
    if (options.seed)
        return std::make_unique<SeededRandomSource>(*options.seed);
    return std::make_unique<SeededRandomSource>(SeededRandomSource::fromEntropy());
}

// The render window's part: the session with the progress line, then the finish.
// Returns why the disc image asked for was not made; empty when it was or none was asked for.
QString render(const ProgramFolder &program, ProjectModel &model, const AlbumRequest &request,
               const AlbumReporting &reporting, bool &stopped)
{
    FfmpegMcl library;
    AlbumSession *running = nullptr;
    // A stop asked for ends what runs: the conversion at its frame, the disc image's tool at
    // once. One that comes between the two waits for the disc image to begin.
    const auto stopIfAsked = [&] {
        if (stopped || !reporting.stopRequested || !reporting.stopRequested())
            return;
        if (running->isConverting() || running->isMakingDiscImage()) {
            stopped = true;
            running->stop();
        }
    };
    AlbumSessionHooks hooks;
    hooks.conversion.processEvents = [&] {
        QCoreApplication::processEvents();
        stopIfAsked();
    };
    hooks.planMade = [&](int maximum) {
        if (reporting.progress)
            reporting.progress->start(maximum / 2);
    };
    hooks.remark = [&](const QString &line) {
        if (reporting.notice)
            reporting.notice(line);
    };
    hooks.frameMade = [&] {
        if (reporting.progress)
            reporting.progress->frameDone();
        stopIfAsked();
    };
    AlbumSession session(program, model, defaultTemplatePlayerFactory(), library, hooks);
    running = &session;
    try {
        session.run(request);
    } catch (const TemplateMarkerMissing &) {
        if (reporting.progress)
            reporting.progress->finish();
        throw Failure(u"模板库无法使用：模板动画不是本软件的模板。"_s);
    } catch (...) {
        if (reporting.progress)
            reporting.progress->finish();
        throw;
    }
    if (reporting.progress)
        reporting.progress->finish();
    removeRenderScratchFiles(program);
    return session.discImageProblem();
}

} // namespace

AlbumOutcome makeAlbum(const AlbumOptions &options, const ProgramFolder &installed, const AlbumReporting &reporting)
{
    AlbumRequest request = albumRequestFor(options.kind, options.size, options.outputName);
    request.dvdImage = options.dvdImage && request.kind == OutputKind::Dvd;
    const QString sequenceFolder =
        request.kind == OutputKind::PictureSequence ? QFileInfo(request.videoOut).absolutePath() : QString();
    if (!sequenceFolder.isEmpty() && QFileInfo::exists(sequenceFolder))
        return {kExitBadCommandLine, u"输入的文件名存在, 请更换保存的文件名！"_s, {}};
    if (sequenceFolder.isEmpty() && QFileInfo::exists(request.videoOut) && !options.overwrite) {
        return {kExitBadCommandLine,
                u"“%1”已存在。要替换它，请加上 --overwrite。"_s.arg(QDir::toNativeSeparators(request.videoOut)),
                {}};
    }
    if (request.dvdImage && QFileInfo::exists(discImagePathFor(request.videoOut)) && !options.overwrite) {
        return {kExitBadCommandLine,
                u"“%1”已存在。要替换它，请加上 --overwrite。"_s.arg(QDir::toNativeSeparators(discImagePathFor(request.videoOut))),
                {}};
    }

    ProjectModel model;
    AlbumOutcome outcome;
    // Measuring a song decodes all of it, and the album opens on a full-size picture with the
    // fonts loaded for it: the other core does both while this one reads the template library.
    SongLengthsAhead songLengths(songFiles(options.files));
    QFuture<void> opening = QtConcurrent::run([] { openingPicture(); });
    try {
        PrivateProgramFolder folder(installed);
        const ProgramFolder &program = folder.program();
        readLibrary(program, model.form1, reporting);
        applyImportSettings(options, model);
        FfmpegMediaPlayer player;
        player.takeLengthsFrom(&songLengths);
        const std::unique_ptr<RandomSource> random = randomSource(options);
        addMediaFiles(program, model, *random, player, options.files, reporting.notice);
        if (model.form1.ListView_daoruxiangpian.rowCount() == 0)
            throw Failure(u"没有添加相片文件！"_s);

        applyAlbumSettings(options, request, model);
        if (const PhotoVisibility visibility = photoVisibility(program, model); visibility.unseen > 0)
            reporting.notice(u"警告："_s + unseenPhotosText(visibility));
        bool stopped = false;
        const QString discProblem = render(program, model, request, reporting, stopped);
        // Stopped while the disc image was made, the album is made and the problem says so.
        if (stopped && discProblem.isEmpty())
            throw Failure(u"相册制作已停止，没有生成相册。"_s);
        outcome = {kExitSuccess, {}, sequenceFolder.isEmpty() ? request.videoOut : sequenceFolder};
        if (!discProblem.isEmpty())
            outcome = {kExitAlbumFailed, discProblem, request.videoOut};
    } catch (const Failure &failure) {
        outcome = {kExitAlbumFailed, failure.message(), {}};
    }

    opening.waitForFinished();
    if (!options.dumpFolder.isEmpty()) {
        try {
            dumpTables(model, options.dumpFolder);
        } catch (const Failure &failure) {
            if (outcome.exitCode == kExitSuccess)
                outcome.exitCode = kExitAlbumFailed;
            outcome.message = outcome.message.isEmpty() ? failure.message() : outcome.message + u'\n' + failure.message();
        }
    }
    return outcome;
}

} // namespace velumo::cli
