/*
 * Works out how long an album runs and what it plays. First the template usage table is refilled
 * from the photo list. That table is then copied row by row into the playlist and its frames are
 * summed. Next the songs are measured and the album is set to photo length or music length.
 * Finally the songs are laid out in time, repeating when music loops. plannedSongAt later maps an
 * album time onto that layout. The usage table must be rebuilt before it is copied, because the
 * playlist and the template frame total come from it.
 */
#include "render/render_plan.h"

#include "assign/instance_paths.h"
#include "core/base/album_clock.h"
#include "core/project/form1_state.h"
#include "core/project/frm_main_state.h"
#include "core/project/media_columns.h"
#include "core/project/photo_columns.h"
#include "core/project/usage_columns.h"
#include "core/tables/decimal_text.h"
#include "media/song_length.h"
#include "render/encoder/encoder_failure.h"
#include "render/encoder/song_layout.h"

#include <QFileInfo>

#include <cmath>

using namespace Qt::Literals::StringLiterals;

namespace velumo {
namespace {

namespace pc = photo_column;
namespace uc = usage_column;

// The closing template's frames. They are added to a photo-length budget and held back from the
// end of a music-length album.
constexpr int kClosingFrames = 100;

// Makes one row per instance numbered 1..Edit_mobanleijia_sum, with the number in the first two
// columns and zeros in the other seven, then overwrites rows from the photos. If the count is 0 or
// negative, the table stays empty.
void buildUsageTable(const ProgramFolder &program, const Form1State &form1, StringTable &usage)
{
    usage.clear();
    const int instances = form1.Edit_mobanleijia_sum.number();
    for (int n = 1; n <= instances; ++n) {
        const QString number = QString::number(n);
        usage.appendRow({number, number, u"0"_s, u"0"_s, u"0"_s, u"0"_s, u"0"_s, u"0"_s, u"0"_s});
    }
    const StringTable &photos = form1.ListView_daoruxiangpian;
    const QString movieExtension = form1.Edit_kuozhanming_1.text();
    for (int row = 0; row < photos.rowCount(); ++row) {
        // A photo whose instance is outside 1..instances updates no row.
        const int n = photos.cellNumber(row, pc::kInstance);
        if (n < 1 || n > instances)
            continue;
        // A later photo of the same instance overwrites an earlier one; all carry the same values.
        const int r = n - 1;
        usage.setCell(r, uc::kTemplateIndex, photos.cell(row, pc::kTemplateIndex));
        usage.setCell(r, uc::kTemplatePhotos, photos.cell(row, pc::kTemplatePhotos));
        usage.setCell(r, uc::kMoviePackage, photos.cell(row, pc::kMoviePackage));
        usage.setCell(r, uc::kSlotOrientations, photos.cell(row, pc::kSlotOrientations));
        usage.setCell(r, uc::kSlotPictureNames, photos.cell(row, pc::kSlotPictureNames));
        usage.setCell(r, uc::kTotalFrames, photos.cell(row, pc::kTotalFrames));
        usage.setCell(r, uc::kInstanceMovie, instance_paths::movie(program, QString::number(n), movieExtension));
    }
}

struct MeasuredSong
{
    QString path;
    double seconds = 0;
};

// Every song of the music table with its length. A song that cannot be read counts 0 s here;
// the encoder names it when it fails to open it.
std::vector<MeasuredSong> measureSongs(const StringTable &music, QStringList &problems)
{
    std::vector<MeasuredSong> songs;
    for (int row = 0; row < music.rowCount(); ++row) {
        // The seconds stay 0 when measureSong throws EncoderFailure, but the song is still pushed,
        // so each index matches its row in the music table.
        MeasuredSong song{music.cell(row, music_col::Path)};
        try {
            const SongLayout layout = measureSong(song.path);
            song.seconds = layout.seconds();
            for (const SongStretch &stretch : layout.damaged) {
                // Each damaged stretch is converted from samples to seconds through the sample
                // rate; its length is shown with one decimal.
                problems << u"歌曲“%1”在 %2 处有 %3 秒无法读取，已用同样长的静音代替。"_s.arg(
                    QFileInfo(song.path).fileName(), songPositionText(double(stretch.start) / layout.sampleRate),
                    QString::number(double(stretch.length) / layout.sampleRate, 'f', 1));
            }
        } catch (const EncoderFailure &) {
        }
        songs.push_back(song);
    }
    return songs;
}

} // namespace

RenderPlan buildRenderPlan(const ProgramFolder &program, const Form1State &form1, FrmMainState &frmMain,
                           DurationChoice duration)
{
    // Both tables belong to frmMain and are overwritten on every call.
    StringTable &usage = frmMain.ListView_moban_shiyong_shuliang;
    StringTable &playlist = frmMain.ListView_moban_shiyong_shuliang_2;
    buildUsageTable(program, form1, usage);

    RenderPlan plan;
    plan.frameFile = program.resolve(u"smxcwjj\\tp_load\\tp_load_1.bmp"_s);
    plan.loopPictures = duration.loopPictures;
    playlist.clear();
    int templateFrames = 0;
    for (int r = 0; r < usage.rowCount(); ++r) {
        QStringList row = usage.row(r);
        // The number column is renumbered by position from 1, whatever the usage row held.
        row[uc::kNumber] = QString::number(r + 1);
        playlist.appendRow(row);
        // An unparseable or negative frame count adds 0.
        templateFrames += std::max(parseDecimalInt(row[uc::kTotalFrames]).value_or(0), 0);
    }

    const StringTable &music = form1.ListView_daoru_yinyue;
    const std::vector<MeasuredSong> measured = measureSongs(music, plan.problems);
    double musicSeconds = 0;
    for (const MeasuredSong &song : measured)
        musicSeconds += song.seconds;
    // The total is shown truncated to whole seconds.
    frmMain.Edit_yinyue_zongchangdu.setText(QString::number(qint64(musicSeconds)));
    // Rounds to the nearest frame: 61.3 s × 25 = 1532.5, which rounds to 1533 frames.
    const int musicFrames = int(std::llround(musicSeconds * kAlbumFramesPerSecond));

    // A music-length album needs songs to measure; without them it is a photo-length album.
    plan.photoLength = duration.photoLength || musicFrames == 0;
    // Looping needs some measured sound, which also guarantees that each pass of the layout loop
    // below moves `start` forward.
    plan.loopMusic = duration.loopMusic && plan.photoLength && musicSeconds > 0;
    // The video of a music-length album ends on the frame nearest to the end of the sound.
    plan.frameBudget = plan.photoLength ? templateFrames + kClosingFrames : musicFrames;
    // Only a music length of at least 200 frames gets a closing frame: 1533 gives 1433. Anything
    // shorter keeps -1.
    if (!plan.photoLength && musicFrames > 2 * kClosingFrames - 1)
        plan.closingFrame = musicFrames - kClosingFrames;

    const double albumSeconds = double(plan.frameBudget) / kAlbumFramesPerSecond;
    double start = 0;
    // The songs are laid out at least once. With looping, the whole list repeats until `start`
    // reaches the album's length: 8 s songs on a 20 s album give three passes, ending at 24 s.
    do {
        for (int row = 0; row < int(measured.size()); ++row) {
            plan.soundTrack << measured[row].path;
            plan.songs.push_back({row, start, measured[row].seconds});
            start += measured[row].seconds;
        }
    } while (plan.loopMusic && start < albumSeconds);
    return plan;
}

// Linear scan for the first song whose end lies after `seconds`. Zero-length songs are always
// passed over, a negative time gives 0, and a time past the last end gives songs.size().
int plannedSongAt(const std::vector<PlannedSong> &songs, double seconds)
{
    int song = 0;
    while (song < int(songs.size()) && seconds >= songs[song].start + songs[song].length)
        ++song;
    return song;
}

} // namespace velumo
