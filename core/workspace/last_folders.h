#pragma once

#include <QString>

namespace velumo {

// The folder each kind of file dialog opened last, kept across runs in a small settings file
// of the user's, so that adding the next photos starts where the last ones came from.
enum class FileKind
{
    Photos,
    Music,
    Lyrics,
    Karaoke,
    Album,
};

class LastFolders
{
public:
    // `settingsFile` empty: the user's own file in their configuration folder.
    explicit LastFolders(QString settingsFile = {});

    // The folder remembered for `kind` while it still exists; `fallback` otherwise.
    QString folderFor(FileKind kind, const QString &fallback = {}) const;
    // Remembers the folder of `chosenFile` for `kind`.
    void remember(FileKind kind, const QString &chosenFile);

private:
    QString m_file;
};

} // namespace velumo
