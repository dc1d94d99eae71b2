/*
 * Copies the shipped template library into a writable folder, and decides from a manifest of file
 * sizes and SHA-256 digests whether an existing copy is still current. A manifest has one line per
 * file: the size, the hex digest and the library-relative path, separated by tabs and sorted by
 * path so two manifests can be compared as text. bring() returns early when the copy is current.
 * Otherwise it deletes the copy's manifest, removes each part, copies each file named by the
 * shipped manifest, and writes the new manifest last. When the shipped folder has no manifest,
 * describeLibrary lists and hashes its files on the spot.
 */
#include "core/workspace/installed_library.h"

#include "core/base/failure.h"
#include "core/workspace/folder_guarantee.h"
#include "core/workspace/tree_removal.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace velumo::installed_library {
namespace {

QString joined(const QString &folder, const QString &relative)
{
    return QDir::cleanPath(folder + u'/' + relative);
}

QByteArray readAll(const QString &file)
{
    QFile f(file);
    // An unreadable file gives empty bytes, which parseManifest reads as an empty list rather than
    // a failure.
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}

QByteArray sha256Of(const QString &file)
{
    QFile f(file);
    // A file that cannot be opened gets an empty digest instead of throwing.
    if (!f.open(QIODevice::ReadOnly))
        return {};
    QCryptographicHash hash(QCryptographicHash::Sha256);
    hash.addData(&f);
    // The digest is hex text, 64 characters long, which is the length parseManifest requires.
    return hash.result().toHex();
}

ManifestEntry entryOf(const QString &folder, const QString &relative)
{
    const QString file = joined(folder, relative);
    return {relative, QFileInfo(file).size(), sha256Of(file)};
}

std::optional<QList<ManifestEntry>> shippedManifest(const QString &shippedFolder)
{
    const QString file = joined(shippedFolder, manifestName());
    // Without a shipped manifest, the shipped files are hashed now, which costs a full read of the
    // library on every call.
    if (!QFileInfo(file).isFile())
        return describeLibrary(shippedFolder);
    return parseManifest(readAll(file));
}

[[noreturn]] void cannotWrite(const QString &copyFolder)
{
    throw unusableWorkingFolder(copyFolder);
}

} // namespace

QStringList parts()
{
    return {u"smxcwjj/wj_0_or_2/wjj_01"_s, u"smxcwjj/wj_0_or_2/wjj_02"_s, u"smxcwjj/wj_0_or_1/wj_1.rar"_s};
}

QString manifestName()
{
    return u"template-library.manifest"_s;
}

QByteArray manifestText(const QList<ManifestEntry> &entries)
{
    QList<ManifestEntry> sorted = entries;
    // Sorting by path makes the text independent of listing order: entries given as wjj_02 then
    // wjj_01 produce the same text as the reverse.
    std::sort(sorted.begin(), sorted.end(), [](const ManifestEntry &a, const ManifestEntry &b) { return a.path < b.path; });
    QByteArray text;
    for (const ManifestEntry &entry : sorted)
        text += QByteArray::number(entry.size) + '\t' + entry.sha256 + '\t' + entry.path.toUtf8() + '\n';
    return text;
}

std::optional<QList<ManifestEntry>> parseManifest(const QByteArray &text)
{
    QList<ManifestEntry> entries;
    for (const QByteArray &line : text.split('\n')) {
        if (line.isEmpty())
            continue;
        const QList<QByteArray> cells = line.split('\t');
        // A single malformed line rejects the whole manifest, not just that line.
        if (cells.size() != 3)
            return std::nullopt;
        bool ok = false;
        const qint64 size = cells[0].toLongLong(&ok);
        const QString path = QString::fromUtf8(cells[2]);
        // A manifest may only name files inside the library.
        if (!ok || size < 0 || cells[1].size() != 64 || path.contains(u"..") || path.startsWith(u'/'))
            return std::nullopt;
        // Only the path, size and digest cell are kept; lines are accepted in file order and
        // unsorted.
        entries.append({path, size, cells[1]});
    }
    return entries;
}

QList<ManifestEntry> describeLibrary(const QString &folder)
{
    QList<ManifestEntry> entries;
    const QDir root(folder);
    for (const QString &part : parts()) {
        const QString path = joined(folder, part);
        // A part that is a file is listed as itself. Otherwise its files are walked through every
        // subfolder.
        if (QFileInfo(path).isFile()) {
            entries.append(entryOf(folder, part));
            continue;
        }
        QDirIterator files(path, QDir::Files | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
        while (files.hasNext())
            entries.append(entryOf(folder, root.relativeFilePath(files.next())));
    }
    return entries;
}

void writeManifest(const QString &folder)
{
    QSaveFile file(joined(folder, manifestName()));
    // QSaveFile only replaces the manifest on commit, so a failed write leaves the old manifest in
    // place. Any failed step throws.
    if (!file.open(QIODevice::WriteOnly) || file.write(manifestText(describeLibrary(folder))) < 0 || !file.commit())
        throw Failure(u"无法写入模板库清单：%1"_s.arg(QDir::toNativeSeparators(file.fileName())));
}

bool copyIsCurrent(const QString &shippedFolder, const QString &copyFolder)
{
    const std::optional<QList<ManifestEntry>> shipped = shippedManifest(shippedFolder);
    const std::optional<QList<ManifestEntry>> copied = parseManifest(readAll(joined(copyFolder, manifestName())));
    // The file check is needed because a missing copy manifest reads as empty text, and that
    // parses as an empty list that would match an empty shipped library.
    if (!shipped || !copied || !QFileInfo(joined(copyFolder, manifestName())).isFile())
        return false;
    // Comparing through manifestText makes the order of the entries irrelevant.
    if (manifestText(*shipped) != manifestText(*copied))
        return false;
    // Copied files are checked only for presence and size, not re-hashed. The digests in the
    // copy's manifest are trusted as written.
    return std::all_of(copied->cbegin(), copied->cend(), [&](const ManifestEntry &entry) {
        const QFileInfo file(joined(copyFolder, entry.path));
        return file.isFile() && file.size() == entry.size;
    });
}

bool bring(const QString &shippedFolder, const QString &copyFolder)
{
    // Installed into the user's own data folder (a prefix of ~/.local): the library is in place.
    if (QFileInfo(shippedFolder).canonicalFilePath() == QFileInfo(copyFolder).canonicalFilePath()
        && QFileInfo(copyFolder).exists())
        return false;
    // The copy folder is created before its manifest is read. This throws when the folder cannot
    // be made.
    ensureFolder(copyFolder);
    if (copyIsCurrent(shippedFolder, copyFolder))
        return false;

    // The manifest goes first and comes back last: a copy cut short never looks complete.
    const QString manifest = joined(copyFolder, manifestName());
    if (QFileInfo::exists(manifest) && !QFile::remove(manifest))
        cannotWrite(copyFolder);
    for (const QString &part : parts()) {
        const QString path = joined(copyFolder, part);
        // Each part is removed whether it is a folder or a file. Anything still there afterwards
        // means the copy folder cannot be written.
        if (QFileInfo(path).isDir())
            removeTree(path);
        else if (QFileInfo::exists(path))
            QFile::remove(path);
        if (QFileInfo::exists(path))
            cannotWrite(copyFolder);
    }

    // When the shipped manifest cannot be parsed, nothing is copied and the new manifest lists no
    // files.
    const QList<ManifestEntry> entries = shippedManifest(shippedFolder).value_or(QList<ManifestEntry>{});
    QList<ManifestEntry> copied;
    for (const ManifestEntry &entry : entries) {
        const QString from = joined(shippedFolder, entry.path);
        if (!QFileInfo(from).isFile())
            continue; // a shipped file gone missing: the catalogue reports the gap
        const QString to = joined(copyFolder, entry.path);
        // QFile::copy does not overwrite an existing file, which is why the parts were removed
        // first.
        if (!QDir().mkpath(QFileInfo(to).absolutePath()) || !QFile::copy(from, to))
            cannotWrite(copyFolder);
        // Copies keep the shipped permissions; the working tree must be able to replace them.
        QFile::setPermissions(to, QFile::permissions(to) | QFileDevice::WriteOwner);
        // Only files actually copied are recorded, with their real size and the shipped digest. A
        // shipped file that was skipped makes this manifest differ from the shipped one, so the
        // next run copies again.
        copied.append({entry.path, QFileInfo(to).size(), entry.sha256});
    }

    QSaveFile file(manifest);
    if (!file.open(QIODevice::WriteOnly) || file.write(manifestText(copied)) < 0 || !file.commit())
        cannotWrite(copyFolder);
    // True only when a fresh copy was made.
    return true;
}

} // namespace velumo::installed_library
