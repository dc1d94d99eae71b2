/*
 * Keeps one folder per kind of file dialog in an INI file. The file is read afresh on each
 * folderFor() and written on each remember(), so nothing is cached between calls, and separate
 * LastFolders on the same file see each other's choices.
 */
#include "core/workspace/last_folders.h"

#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

using namespace Qt::Literals::StringLiterals;

namespace velumo {
namespace {

QString keyOf(FileKind kind)
{
    switch (kind) {
    case FileKind::Photos:
        return u"folders/photos"_s;
    case FileKind::Music:
        return u"folders/music"_s;
    case FileKind::Lyrics:
        return u"folders/lyrics"_s;
    case FileKind::Karaoke:
        return u"folders/karaoke"_s;
    case FileKind::Album:
        return u"folders/album"_s;
    }
    return {};
}

} // namespace

LastFolders::LastFolders(QString settingsFile)
    : m_file(std::move(settingsFile))
{
    if (m_file.isEmpty())
        m_file = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + u"/velumo/folders.ini"_s;
}

QString LastFolders::folderFor(FileKind kind, const QString &fallback) const
{
    const QSettings settings(m_file, QSettings::IniFormat);
    const QString folder = settings.value(keyOf(kind)).toString();
    // A folder that was never set, or has since been deleted, gives `fallback`.
    return !folder.isEmpty() && QFileInfo(folder).isDir() ? folder : fallback;
}

void LastFolders::remember(FileKind kind, const QString &chosenFile)
{
    if (chosenFile.isEmpty())
        return;
    QSettings settings(m_file, QSettings::IniFormat);
    // Stores the chosen file's folder, not the file: "/photos/trip/a.jpg" is kept as
    // "/photos/trip".
    settings.setValue(keyOf(kind), QFileInfo(chosenFile).absolutePath());
}

} // namespace velumo
