/*
 * Turns velumo-cli's arguments into one ParsedCommandLine alternative, and writes the manual page
 * from the same option texts. Options holds every option with its help text. describe() registers
 * them on a fresh QCommandLineParser, which both parseCommandLine and manualPage build.
 * parseCommandLine answers --help and --version first, then the lrc and ksc listing forms, and
 * otherwise albumOptions builds AlbumOptions. Most bad values return at once, but those of the
 * two-word choices and --lyric-type are held until the captions have been read.
 */
#include "app/cli/cli_options.h"

#include "app/cli/caption_option.h"
#include "app/cli/media_batches.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace velumo::cli {
namespace {

struct Options
{
    // Options given a value name take a value; the others are flags, read only through isSet.
    QCommandLineOption output{u"output"_s, u"相册的名称（保存对话框中的文件名）。没有输出类型的扩展名时会加上；序列图片时为要新建的文件夹。"_s, u"NAME"_s};
    QCommandLineOption overwrite{u"overwrite"_s, u"相册文件已存在时替换它（相册制作完成后才替换）。序列图片的文件夹不能已存在。"_s};
    QCommandLineOption dvdImage{u"dvd-image"_s, u"DVD 相册完成后，在它旁边再生成同名的可刻录 DVD 光盘映像（.iso），DVD 机放入光盘即播放。只用于 --kind DVD。"_s};
    QCommandLineOption kind{u"kind"_s, u"输出类型：VCD、SVCD、DVD、AVI、MP4，或序列图片 JPG、BMP、TGA、PCX。默认 DVD。"_s, u"KIND"_s};
    QCommandLineOption size{u"size"_s, u"画面尺寸，须是该输出类型可选的尺寸之一。默认 1280x720。"_s, u"WxH"_s};
    QCommandLineOption standard{u"standard"_s, u"电视制式：PAL 或 NTSC。默认 PAL。"_s, u"PAL|NTSC"_s};
    QCommandLineOption quality{u"quality"_s, u"画面质量：normal（一般画质）或 high（高清画质）。默认 high。"_s, u"normal|high"_s};
    QCommandLineOption length{u"length"_s, u"相册时长：photos 以相片时间为准，music 以音乐时间为准。默认 photos。"_s, u"photos|music"_s};
    QCommandLineOption loopMusic{u"loop-music"_s, u"以音乐循环播放补充帧频。"_s};
    QCommandLineOption loopPictures{u"loop-pictures"_s, u"以画面循环播放补充帧频（只用于 --length music）。"_s};
    QCommandLineOption cropLandscape{u"crop-landscape"_s, u"横照片：full 全屏显示，template 模板默认。默认 full。"_s, u"full|template"_s};
    QCommandLineOption cropPortrait{u"crop-portrait"_s, u"竖照片：enlarge 局部放大，template 模板默认。默认 enlarge。"_s, u"enlarge|template"_s};
    QCommandLineOption seed{u"seed"_s, u"模板抽取的随机种子（0 至 4294967295）；相同的文件和种子得到相同的相册。"_s, u"N"_s};
    QCommandLineOption lyricType{u"lyric-type"_s, u"同时有 LRC 歌词和卡拉OK歌词时使用哪一种：lrc、ksc 或 both（两种都使用）。默认 both。"_s, u"lrc|ksc|both"_s};
    QCommandLineOption caption{u"caption"_s, u"添加一个文字特效（可重复）：文字|分:秒|特效|颜色|字体|大小|字型。特效是特效列表中的位置 0–29 或特效名称，"
                                             "颜色是颜色列表中的名称（如 clWhite），大小 10–40，字型为 bold、italic、underline 的任意组合（以逗号分隔）；"
                                             "留空的项取文字特效窗口的默认值。"_s, u"TEXT|mm:ss|EFFECT|COLOUR|FONT|SIZE|STYLES"_s};
    QCommandLineOption dumpTables{u"dump-tables"_s, u"制作结束后把全部项目表写成 DIR/<窗口>.<表名>.tsv，隐藏值写成 DIR/values.tsv（窗口.名称 与值）。"_s, u"DIR"_s};

    // In the order --help and the manual page list them.
    QList<QCommandLineOption> all() const
    {
        return {output, overwrite, dvdImage, kind, size, standard, quality, length, loopMusic, loopPictures,
                cropLandscape, cropPortrait, lyricType, caption, seed, dumpTables};
    }
};

// Shared by the positional argument's help text and the manual page's ARGUMENTS section.
QString fileArgumentText()
{
    return u"相片（.jpg）、音乐（.mp3）、LRC 歌词（.lrc）或卡拉OK歌词（.ksc）。"_s;
}

void describe(QCommandLineParser &parser, Options &options)
{
    // manualPage splits this text on '\n'. The first line becomes the summary, and each later line
    // becomes its own paragraph, so every line break here is a paragraph break on the page.
    parser.setApplicationDescription(
        u"Velumo 相册制作（无窗口）：把相片、音乐和歌词做成相册视频。\n"
        "文件按扩展名区分：.jpg 相片、.mp3 音乐、.lrc 歌词、.ksc 卡拉OK歌词，按给出的顺序添加；"
        "第 i 个卡拉OK歌词属于第 i 首音乐。\n"
        "velumo-cli lrc FILE 按程序读取的方式列出 LRC 歌词的时间轴（时间标签和歌词，以制表符分隔）。\n"
        "velumo-cli ksc FILE 按程序读取的方式列出卡拉OK歌词（KSC）的每一行：开始时间、结束时间、歌词内容、出现、"
        "隐去、滚动时间、A 或 B、处理后的歌词和各字的 字:帧数，以制表符分隔。"_s);
    // parseCommandLine looks these up by the names "help" and "version". manualPage writes their
    // entries by hand, because all() does not contain them.
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addOptions(options.all());
    parser.addPositionalArgument(u"FILE"_s, fileArgumentText(), u"FILE..."_s);
}

CommandLineError badValue(const QCommandLineOption &option, const QString &value, const QString &allowed)
{
    // The option is named by its first name, and the value is quoted as typed, not lowercased.
    return {u"选项 --%1 的取值“%2”无法使用，可用的取值：%3"_s.arg(option.names().constFirst(), value, allowed)};
}

// A choice between two words; nothing when the option was not given.
std::optional<bool> twoWayChoice(const QCommandLineParser &parser, const QCommandLineOption &option,
                                 const QString &first, const QString &second, std::optional<CommandLineError> &error)
{
    if (!parser.isSet(option))
        return std::nullopt;
    // Matching ignores case: "PAL" matches "pal". An unknown value sets error and returns nothing,
    // so the caller keeps its default. A later bad choice overwrites the error, so only the last
    // one is reported.
    const QString value = parser.value(option).toLower();
    if (value == first)
        return true;
    if (value == second)
        return false;
    error = badValue(option, parser.value(option), first + u" 或 "_s + second);
    return std::nullopt;
}

QString sizeText(QSize size)
{
    return QString::number(size.width()) + u'x' + QString::number(size.height());
}

ParsedCommandLine albumOptions(const QCommandLineParser &parser, const Options &options)
{
    AlbumOptions album;
    std::optional<CommandLineError> error;

    if (parser.isSet(options.output)) {
        // The name is kept as typed; it is only checked to be not blank, so "  " is refused.
        album.outputName = parser.value(options.output);
        if (album.outputName.trimmed().isEmpty())
            return CommandLineError{u"选项 --output 需要一个相册名称。"_s};
    }
    if (parser.isSet(options.kind)) {
        const std::optional<KindChoice> kind = kindFromName(parser.value(options.kind));
        if (!kind)
            return badValue(options.kind, parser.value(options.kind), u"VCD、SVCD、DVD、AVI、MP4、JPG、BMP、TGA、PCX"_s);
        album.kind = *kind;
    }
    // The sizes offered depend on the kind, so the kind has to be read before the size. Without
    // --kind, album.kind's default decides the list.
    const std::vector<QSize> &offered = sizesOffered(album.kind.kind);
    if (parser.isSet(options.size)) {
        // Each side takes one to five digits, separated by x, X, × or *, with spaces allowed
        // around them, as in " 720 x 576 ". Text that does not match gives QSize(), which goes
        // through the same list check.
        static const QRegularExpression pattern(u"^\\s*(\\d{1,5})\\s*[xX×*]\\s*(\\d{1,5})\\s*$"_s);
        const QRegularExpressionMatch match = pattern.match(parser.value(options.size));
        const QSize size = match.hasMatch() ? QSize(match.captured(1).toInt(), match.captured(2).toInt()) : QSize();
        // The refusal lists every offered size as WxH, joined with 、.
        if (std::find(offered.begin(), offered.end(), size) == offered.end()) {
            QStringList texts;
            for (QSize s : offered)
                texts << sizeText(s);
            return badValue(options.size, parser.value(options.size), texts.join(u"、"_s));
        }
        album.size = size;
    }
    // The if tests whether the optional holds a value, not the bool inside it. "--standard ntsc"
    // gives false, still enters, and sets NTSC.
    if (const std::optional<bool> pal = twoWayChoice(parser, options.standard, u"pal"_s, u"ntsc"_s, error))
        album.tvStandardToken = *pal ? u"PAL"_s : u"NTSC"_s;
    if (const std::optional<bool> normal = twoWayChoice(parser, options.quality, u"normal"_s, u"high"_s, error))
        album.qualityToken = *normal ? u"yiban_huazhi"_s : u"gaoqing_huazhi"_s;
    if (const std::optional<bool> photos = twoWayChoice(parser, options.length, u"photos"_s, u"music"_s, error))
        album.length = *photos ? AlbumLength::Photos : AlbumLength::Music;
    if (const std::optional<bool> full = twoWayChoice(parser, options.cropLandscape, u"full"_s, u"template"_s, error))
        album.landscapeFullScreen = *full;
    if (const std::optional<bool> enlarge =
            twoWayChoice(parser, options.cropPortrait, u"enlarge"_s, u"template"_s, error))
        album.portraitEnlarge = *enlarge;
    // --lyric-type has three words, so it is checked here directly. An unknown value is held in
    // error like the two-word choices.
    if (parser.isSet(options.lyricType)) {
        const QString value = parser.value(options.lyricType).toLower();
        if (value == u"lrc"_s)
            album.lyricType = LyricType::Lrc;
        else if (value == u"ksc"_s)
            album.lyricType = LyricType::Karaoke;
        else if (value == u"both"_s)
            album.lyricType = LyricType::Both;
        else
            error = badValue(options.lyricType, parser.value(options.lyricType), u"lrc、ksc 或 both"_s);
    }
    // Captions are read in the order given. The first unusable one returns at once, with its raw
    // text and captionFromText's reason.
    for (const QString &value : parser.values(options.caption)) {
        std::variant<TextEffect, QString> caption = captionFromText(value);
        if (const QString *problem = std::get_if<QString>(&caption))
            return CommandLineError{u"选项 --caption“%1”无法使用：%2"_s.arg(value, *problem)};
        album.captions << std::get<TextEffect>(caption);
    }
    // Held errors come out only after every caption has passed, so a bad --caption is reported
    // before a bad --standard.
    if (error)
        return *error;
    album.overwrite = parser.isSet(options.overwrite);
    album.dvdImage = parser.isSet(options.dvdImage);
    // This relies on album.kind having been read above.
    if (album.dvdImage && album.kind.kind != OutputKind::Dvd)
        return CommandLineError{u"选项 --dvd-image 只用于 DVD 相册（--kind DVD）。"_s};
    album.loopMusic = parser.isSet(options.loopMusic);
    album.loopPictures = parser.isSet(options.loopPictures);
    // The duration window unticks the picture loop whenever the photos set the length.
    if (album.loopPictures && album.length == AlbumLength::Photos)
        return CommandLineError{u"--loop-pictures 只能与 --length music 一起使用。"_s};
    if (parser.isSet(options.seed)) {
        bool ok = false;
        const qulonglong seed = parser.value(options.seed).toULongLong(&ok);
        // 0xFFFFFFFF is 4294967295, so any accepted value fits the uint32 cast below; "4294967296"
        // is refused.
        if (!ok || seed > 0xFFFFFFFFull)
            return badValue(options.seed, parser.value(options.seed), u"0 至 4294967295 的整数"_s);
        album.seed = std::uint32_t(seed);
    }
    if (parser.isSet(options.dumpTables)) {
        album.dumpFolder = parser.value(options.dumpTables);
        // Unlike --output, the folder is not trimmed; only a value that is exactly empty is
        // refused.
        if (album.dumpFolder.isEmpty())
            return CommandLineError{u"选项 --dump-tables 需要一个文件夹。"_s};
    }

    bool anyPhoto = false;
    // Every positional argument needs a kind that mediaFileKind recognises, and the first unknown
    // one is named in the error. The listing forms "lrc" and "ksc" never reach this loop.
    for (const QString &file : parser.positionalArguments()) {
        const std::optional<MediaFileKind> kind = mediaFileKind(file);
        if (!kind)
            return CommandLineError{u"无法识别的文件类型：%1（只能添加 .jpg 相片、.mp3 音乐、.lrc 歌词和 .ksc 卡拉OK歌词）"_s.arg(file)};
        anyPhoto = anyPhoto || *kind == MediaFileKind::Photo;
        // The windows add files by their full paths, as the file dialog returns them.
        album.files << QFileInfo(file).absoluteFilePath();
    }
    // A run with songs or lyrics but no .jpg is refused here, before any rendering.
    if (!anyPhoto)
        return CommandLineError{u"没有添加相片文件！请至少给出一张 .jpg 相片。"_s};
    return album;
}

} // namespace

ParsedCommandLine parseCommandLine(const QStringList &arguments)
{
    QCommandLineParser parser;
    Options options;
    describe(parser, options);
    // Parsing fails on unknown options or on a missing value. Unknown names are reported together,
    // joined by ", ", and other failures pass on the parser's own text.
    if (!parser.parse(arguments)) {
        if (!parser.unknownOptionNames().isEmpty())
            return CommandLineError{u"未知的选项：%1"_s.arg(parser.unknownOptionNames().join(u", "_s))};
        return CommandLineError{u"命令行无法使用：%1"_s.arg(parser.errorText())};
    }
    // Help is checked before version and before the listing forms, so "--help lrc x" prints the
    // help.
    if (parser.isSet(u"help"_s))
        return HelpRequest{parser.helpText()};
    if (parser.isSet(u"version"_s))
        return HelpRequest{QCoreApplication::applicationName() + u' ' + QCoreApplication::applicationVersion() + u'\n'};

    const QStringList positional = parser.positionalArguments();
    // "lrc" is recognised only as the first positional argument, compared case-sensitively, and
    // must be followed by exactly one file. Options given alongside it are parsed but not checked
    // or used.
    if (!positional.isEmpty() && positional.constFirst() == u"lrc"_s) {
        if (positional.size() != 2)
            return CommandLineError{u"用法：velumo-cli lrc FILE（只给一个 LRC 歌词文件）"_s};
        return LrcListing{positional.at(1)};
    }
    if (!positional.isEmpty() && positional.constFirst() == u"ksc"_s) {
        if (positional.size() != 2)
            return CommandLineError{u"用法：velumo-cli ksc FILE（只给一个 KSC 卡拉OK歌词文件）"_s};
        return KscListing{positional.at(1)};
    }
    // Everything else, including a command line with no files, goes to the album parse, which
    // refuses a run without photos.
    return albumOptions(parser, options);
}

} // namespace velumo::cli

namespace velumo::cli {
namespace {

// Text for a man page line: backslashes and hyphens written as troff wants them, and no line
// starting with a control character.
QString troff(const QString &text)
{
    QString out = text;
    // Backslashes are escaped first. Otherwise the backslashes added for hyphens and break points
    // would be doubled.
    out.replace(u'\\', u"\\e"_s);
    out.replace(u'-', u"\\-"_s);
    // troff finds no place to break a line of Chinese: offer one after each punctuation mark.
    for (const QChar mark : u"，。；：、）"_s)
        out.replace(mark, QString(mark) + u"\\:"_s);
    // The text is split after escaping, so each line is checked once. Only a line starting with
    // '.' or '\'' gets the \& prefix, which makes troff read it as text rather than as a request.
    QStringList lines = out.split(u'\n');
    for (QString &line : lines) {
        if (line.startsWith(u'.') || line.startsWith(u'\''))
            line.prepend(u"\\&"_s);
    }
    return lines.join(u'\n');
}

} // namespace

QString manualPage(const QString &version)
{
    QCommandLineParser parser;
    Options options;
    describe(parser, options);
    // The first description line is used twice, under NAME and under DESCRIPTION; every later line
    // becomes a .PP paragraph.
    QStringList description = parser.applicationDescription().split(u'\n');
    const QString summary = description.takeFirst();

    QString page;
    // The .TH date field is left empty, and the version goes in the footer field.
    page += u".TH VELUMO\\-CLI 1 \"\" \"Velumo %1\" \"User Commands\"\n"_s.arg(version);
    // Left-aligned: justifying lines of Chinese spreads their few spaces wide.
    page += u".ds AD l\n.ad l\n.nh\n"_s;
    page += u".SH NAME\nvelumo\\-cli \\- "_s + troff(summary) + u'\n';
    page += u".SH SYNOPSIS\n.B velumo\\-cli\n[\\fIOPTION\\fR]... \\fIFILE\\fR...\n.br\n"_s
            u".B velumo\\-cli lrc\n\\fIFILE\\fR\n.br\n.B velumo\\-cli ksc\n\\fIFILE\\fR\n"_s;
    page += u".SH DESCRIPTION\n"_s + troff(summary) + u'\n';
    for (const QString &paragraph : description)
        page += u".PP\n"_s + troff(paragraph) + u'\n';
    page += u".SH OPTIONS\n"_s;
    // Options follow all()'s order. Each is a .TP entry with its bold --name, plus an italic value
    // name only for options that take a value.
    for (const QCommandLineOption &option : options.all()) {
        page += u".TP\n\\fB\\-\\-"_s + troff(option.names().constFirst()) + u"\\fR"_s;
        if (!option.valueName().isEmpty())
            page += u" \\fI"_s + troff(option.valueName()) + u"\\fR"_s;
        page += u'\n' + troff(option.description()) + u'\n';
    }
    page += u".TP\n\\fB\\-h\\fR, \\fB\\-\\-help\\fR\n显示帮助。\n"_s
            u".TP\n\\fB\\-v\\fR, \\fB\\-\\-version\\fR\n显示版本。\n"_s;
    page += u".SH ARGUMENTS\n.TP\n\\fIFILE\\fR\n"_s
            + troff(fileArgumentText()) + u'\n';
    // These statuses match kExitSuccess, kExitAlbumFailed and kExitBadCommandLine: 0, 1 and 2.
    page += u".SH EXIT STATUS\n.TP\n0\n相册已制作完成，或列表已列出。\n.TP\n1\n没有制作相册（没有留下任何文件），或文件无法读取。\n"_s
            u".TP\n2\n命令行无法使用。\n"_s;
    return page;
}

} // namespace velumo::cli
