#pragma once

#include <QString>
#include <QStringList>

namespace velumo {

// The folder everything relative is resolved against: where the working tree and the template
// library the program reads live. Relative paths are written with "\" as on Windows and mapped
// to the platform separator here, with the same names and nesting.
//
// The files that come with the program (help pages, the probe movie, the sample media, the
// installed template library) are found under the shipped folder. For a program run from its
// build folder or a portable copy both are the executable's folder; an installed program keeps
// its shipped files read-only in share/velumo and works in a folder of the user's own.
class ProgramFolder
{
public:
    // `shippedFolder` empty means the program folder itself.
    explicit ProgramFolder(const QString &folder, const QString &shippedFolder = {});

    // The folders of the running executable, decided by its layout (see program_location.h).
    static ProgramFolder ofExecutable();

    // Always ends in "/".
    const QString &path() const { return m_path; }
    const QString &shippedPath() const { return m_shippedPath; }
    // True when the shipped files live elsewhere and the library has to be brought here.
    bool isSeparateFromShipped() const { return m_path != m_shippedPath; }

    // Files and folders (relative paths) that are read where they were shipped instead of in
    // the program folder: resolve() gives their shipped place, and that of everything under them.
    // For a program folder that uses the installed template library without a copy.
    void readInPlace(QStringList parts);

    // `relative` may use "\" or "/"; a trailing separator is kept.
    QString resolve(const QString &relative) const;
    QString resolveShipped(const QString &relative) const;

private:
    QString m_path;
    QString m_shippedPath;
    QStringList m_inPlace; // "/"-separated, no leading or trailing separator
};

} // namespace velumo
