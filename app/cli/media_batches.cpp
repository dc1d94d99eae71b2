/*
 * Sorts the files named on the command line into media kinds by their extension and hands each
 * unbroken run of one kind to the matching import, so files are added in the order given. Photo,
 * song and lyric runs go through the shared import functions and then set the panel's text fields
 * as the window does after its import. Karaoke scripts are test-read and appended as rows whether
 * they read or not. Every file left out or found unusable is reported through the one `skipped`
 * callback passed down to each batch.
 */
#include "app/cli/media_batches.h"

#include "core/base/failure.h"
#include "core/project/project_model.h"
#include "lyrics/karaoke_rows.h"
#include "lyrics/ksc_file.h"
#include "media/lyric_import.h"
#include "media/music_import.h"
#include "media/photo_import.h"

#include <QCoreApplication>
#include <QFileInfo>

using namespace Qt::Literals::StringLiterals;

namespace velumo::cli {
namespace {

void addPhotos(const ProgramFolder &program, ProjectModel &model, RandomSource &random, const QStringList &files,
               const std::function<void(const QString &)> &skipped)
{
    // Of the three feedback callbacks, the int one and the plain one do nothing here; the last
    // lets Qt process pending events.
    const ImportFeedback feedback{[](int) {}, [] {}, [] { QCoreApplication::processEvents(); }};
    const PhotoImportReport report = importPhotos(program, model, random, files, feedback);
    // One line per file: the terminal has room for all of them, the message box had not.
    for (const SkippedPhoto &photo : report.skipped)
        skipped(skippedPhotosMessage(PhotoImportReport{0, {photo}}));
    model.form1.Edit_tubiao_liebiao.setText(u"tubiao"_s);
    // The photo panel's rebuild counts its thumbnails.
    if (const int count = model.form1.ListView_daoruxiangpian.rowCount(); count > 0)
        model.form1.Edit_xianshikuang_pailie.setText(QString::number(count));
}

void addSongs(const ProgramFolder &program, ProjectModel &model, MediaPlayer &player, const QStringList &files,
              const std::function<void(const QString &)> &skipped)
{
    Form1State &form1 = model.form1;
    for (const QString &refusal : importSongs(form1, program, player, files).refusals)
        skipped(refusal);
    form1.Edit_tubiao_liebiao.setText(u"tubiao"_s);
    if (const int count = form1.ListView_daoru_yinyue.rowCount(); count > 0)
        form1.Edit_xianshikuang_pailie_yinyue.setText(QString::number(count));
}

void addLyrics(const ProgramFolder &program, ProjectModel &model, const QStringList &files,
               const std::function<void(const QString &)> &skipped)
{
    Form1State &form1 = model.form1;
    for (const QString &refusal : importLyrics(form1, program, files).refusals)
        skipped(refusal);
    // Runs after the refusals are reported, once the lyric import has finished.
    deleteLyricImportLeftovers(program);
    form1.Edit_tubiao_liebiao.setText(u"tubiao"_s);
    if (const int count = form1.ListView_daoru_LRC.rowCount(); count > 0)
        form1.Edit_xianshikuang_pailie_geci.setText(QString::number(count));
}

// Scripts are read only when the album is made, as in the karaoke window; one that cannot be
// used is told now, and keeps its row so the scripts after it stay with their songs.
void addKaraoke(ProjectModel &model, const QStringList &files, const std::function<void(const QString &)> &notice)
{
    for (const QString &file : files) {
        try {
            // The script's contents are discarded; it is read only to learn whether it throws a
            // Failure.
            readKscFile(file);
        } catch (const Failure &failure) {
            notice(failure.message());
        }
        // Appended even when the read failed, so row i of the karaoke table still lines up with
        // song i.
        appendKaraokeRow(model.form1.suiListView_ksc, file);
    }
}

} // namespace

std::optional<MediaFileKind> mediaFileKind(const QString &path)
{
    // Lower-cased, so "PIC.JPG" counts as a photo; QFileInfo::suffix takes only the part after the
    // last dot, so "a.tar.mp3" is a song, and a name without a dot gets an empty suffix and no
    // kind.
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == u"jpg"_s || suffix == u"jpeg"_s)
        return MediaFileKind::Photo;
    if (suffix == u"mp3"_s)
        return MediaFileKind::Song;
    if (suffix == u"lrc"_s)
        return MediaFileKind::Lyric;
    if (suffix == u"ksc"_s)
        return MediaFileKind::Karaoke;
    return std::nullopt;
}

void addMediaFiles(const ProgramFolder &program, ProjectModel &model, RandomSource &random, MediaPlayer &player,
                   const QStringList &files, const std::function<void(const QString &)> &skipped)
{
    qsizetype first = 0;
    // Example: [a.jpg, b.JPG, c.mp3, d.jpg] gives three batches, [a, b], [c] and [d], so the two
    // photo runs are imported separately.
    while (first < files.size()) {
        const std::optional<MediaFileKind> kind = mediaFileKind(files.at(first));
        qsizetype end = first + 1;
        // Comparing optionals, two files of no known kind also match, so they form one run; it
        // then reaches none of the branches below and is passed over without a message.
        while (end < files.size() && mediaFileKind(files.at(end)) == kind)
            ++end;
        const QStringList batch = files.mid(first, end - first);
        if (kind == MediaFileKind::Photo)
            addPhotos(program, model, random, batch, skipped);
        else if (kind == MediaFileKind::Song)
            addSongs(program, model, player, batch, skipped);
        else if (kind == MediaFileKind::Lyric)
            addLyrics(program, model, batch, skipped);
        else if (kind == MediaFileKind::Karaoke)
            addKaraoke(model, batch, skipped);
        first = end;
    }
}

} // namespace velumo::cli
