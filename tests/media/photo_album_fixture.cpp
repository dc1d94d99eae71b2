#include "tests/media/photo_album_fixture.h"

#include "core/base/failure.h"
#include "core/project/photo_columns.h"
#include "core/workspace/working_tree.h"
#include "media/photo_import.h"
#include "templates/template_catalogue.h"
#include "templates/template_package.h"
#include "tests/support/jpeg_fixtures.h"

#include <QCryptographicHash>
#include <QDirIterator>
#include <QFile>
#include <QImage>

using namespace Qt::Literals::StringLiterals;

namespace velumo::test {
namespace {

QByteArray parameters(int slotCount, const QString &width, const QString &height, const QString &orientation)
{
    QStringList widths, heights, classes, names;
    for (int slot = 1; slot <= slotCount; ++slot) {
        widths << width;
        heights << height;
        classes << orientation;
        names << u"picture_%1.rar"_s.arg(slot);
    }
    const auto list = [](const QStringList &items) -> QString { return u"|"_s + items.join(u'|') + u"|"_s; };
    return (u"[l_x_w_j_s_y]\r\nl_x_w_j_s_y=s_y_l_x\r\n[1]\r\nmblx=经典\r\nmbfl=相册\r\nxpsl=%1\r\nxpkd=%2\r\n"
            "xpgd=%3\r\nszhz=%4\r\nxpjpgmc=%5\r\nmbdx=40\r\n"_s)
        .arg(slotCount)
        .arg(list(widths), list(heights), list(classes), names.join(u','))
        .toUtf8();
}

const QMap<QString, QColor> &colours()
{
    static const QMap<QString, QColor> map{
        {u"A"_s, QColor(220, 40, 40)},   {u"B"_s, QColor(40, 200, 60)},  {u"C"_s, QColor(40, 60, 220)},
        {u"D"_s, QColor(230, 210, 40)},  {u"E"_s, QColor(200, 40, 200)}, {u"N"_s, QColor(40, 200, 210)},
        {u"P"_s, QColor(240, 130, 20)},
    };
    return map;
}

} // namespace

int ScriptedDraws::index(int count)
{
    if (m_draws.empty())
        return 0;
    const int next = m_draws.front();
    m_draws.pop_front();
    return next < count ? next : 0;
}

PhotoAlbumFixture::PhotoAlbumFixture(const MovieMaker &movies, const QByteArray &closingMovie)
{
    working_tree::prepare(program);
    tree.writeFile(u"smxcwjj/wj_0_or_1/wj_1.rar"_s, wrapPackage(closingMovie));
    const struct
    {
        QString name;
        int slotCount;
        QString width, height, orientation;
    } templates[] = {{u"t1.rar"_s, 1, u"640"_s, u"480"_s, u"heng"_s},
                     {u"t2.rar"_s, 2, u"640"_s, u"480"_s, u"heng"_s},
                     {u"t3.rar"_s, 1, u"480"_s, u"640"_s, u"shu"_s}};
    for (const auto &t : templates) {
        tree.writeFile(u"smxcwjj/wj_0_or_2/wjj_02/"_s + t.name, wrapPackage(parameters(t.slotCount, t.width, t.height, t.orientation)));
        const QByteArray movie = movies ? movies(t.name, t.slotCount) : "movie " + t.name.toUtf8();
        tree.writeFile(u"smxcwjj/wj_0_or_2/wjj_01/"_s + t.name, wrapPackage(movie));
    }
    buildTemplateCatalogue(program, model.form1);
}

QString PhotoAlbumFixture::photo(const QString &name, QColor colour, QSize size)
{
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(colour);
    tree.writeFile(u"photos/"_s + name + u".jpg"_s, encodeJpeg(picture));
    return tree.abs(u"photos/"_s + name + u".jpg"_s);
}

void PhotoAlbumFixture::import(const QStringList &files, std::initializer_list<int> scripted)
{
    draws.add(scripted);
    const ImportFeedback feedback{[](int) {}, [] {}, [] {}};
    try {
        const PhotoImportReport report = importPhotos(program, model, draws, files, feedback);
        EXPECT_EQ(report.imported, files.size());
    } catch (const Failure &failure) {
        ADD_FAILURE() << "import failed: " << failure.message().toStdString();
    }
}

void PhotoAlbumFixture::importFiveInThreeInstances()
{
    QStringList files;
    for (const QString &name : {u"A"_s, u"B"_s, u"C"_s, u"D"_s, u"E"_s})
        files << photo(name, colour(name));
    // A batch of five draws from t1 and t2: t2 for A (with B), t1 for C, t2 for D (with E).
    import(files, {1, 0, 1});
    ASSERT_EQ(column(photo_column::kInstance), QStringList({u"1"_s, u"1"_s, u"2"_s, u"3"_s, u"3"_s}));
}

QColor PhotoAlbumFixture::colour(const QString &name)
{
    return colours().value(name);
}

QStringList PhotoAlbumFixture::column(int col) const
{
    QStringList out;
    const StringTable &photos = model.form1.ListView_daoruxiangpian;
    for (int row = 0; row < photos.rowCount(); ++row)
        out << photos.cell(row, col);
    return out;
}

QStringList PhotoAlbumFixture::listColumn(int col) const
{
    QStringList out;
    const StringTable &list = model.form1.suiListView_xiangpian_liebiao;
    for (int row = 0; row < list.rowCount(); ++row)
        out << list.cell(row, col);
    return out;
}

QColor PhotoAlbumFixture::centreColour(const QString &relative) const
{
    const QImage image(tree.abs(relative));
    if (image.isNull())
        return QColor();
    return QColor(image.pixel(image.width() / 2, image.height() / 2));
}

QString PhotoAlbumFixture::shows(const QString &relative) const
{
    const QColor centre = centreColour(relative);
    if (!centre.isValid())
        return u"<none>"_s;
    for (auto it = colours().begin(); it != colours().end(); ++it) {
        if (near(centre, it.value(), 30))
            return it.key();
    }
    return u"?"_s;
}

QMap<QString, QString> PhotoAlbumFixture::files(const QString &relativeFolder) const
{
    QMap<QString, QString> found;
    const QString root = tree.abs(u""_s);
    QDirIterator it(tree.abs(relativeFolder), QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QFile file(path);
        const QString relative = path.mid(root.size());
        if (it.fileInfo().isDir())
            found.insert(relative, u"<folder>"_s);
        else if (file.open(QIODevice::ReadOnly))
            found.insert(relative, QString::fromLatin1(QCryptographicHash::hash(file.readAll(), QCryptographicHash::Md5).toHex()));
        else
            found.insert(relative, u"<unreadable>"_s);
    }
    return found;
}

QMap<QString, QString> PhotoAlbumFixture::workingFiles() const
{
    QMap<QString, QString> all = files(u"smxcwjj/tp_wj"_s);
    all.insert(files(u"smxcwjj/tp_wjj"_s));
    return all;
}

} // namespace velumo::test
