#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace velumo {

// The template library as the program ships it: the two library folders and the closing
// template, with a manifest that lists every file with its size and SHA-256. The manifest lets
// a copy of the library be checked without reading it, and be brought again only when the
// shipped library changed or the copy is incomplete.
namespace installed_library {

// The library's parts, relative to a program folder.
QStringList parts();
// The manifest file, relative to a program folder.
QString manifestName();

struct ManifestEntry
{
    QString path; // relative to the program folder, with "/"
    qint64 size = 0;
    QByteArray sha256; // hex

    bool operator==(const ManifestEntry &) const = default;
};

// One line per file, sorted by path: size, SHA-256 and path, separated by tabs.
QByteArray manifestText(const QList<ManifestEntry> &entries);
// Nothing when `text` is not a manifest.
std::optional<QList<ManifestEntry>> parseManifest(const QByteArray &text);

// The manifest of the library files present under `folder` (reads every file).
QList<ManifestEntry> describeLibrary(const QString &folder);
// Writes the manifest of the library under `folder` into it. Throws velumo::Failure.
void writeManifest(const QString &folder);

// True when `copyFolder` holds the library listed by `shippedFolder`'s manifest: the same
// manifest, and every listed file present with its size. Reads no library file.
bool copyIsCurrent(const QString &shippedFolder, const QString &copyFolder);

// Makes `copyFolder` hold the shipped library unless it already does: the parts of an earlier
// copy are removed, every listed file is copied, and the manifest is written last, so that a
// copy cut short is noticed at the next start. A shipped library without a manifest is
// described from its files; a missing one leaves no library in the copy, for the catalogue to
// report. Returns true when files were copied. Throws velumo::Failure naming `copyFolder` when
// it cannot be created or written.
bool bring(const QString &shippedFolder, const QString &copyFolder);

} // namespace installed_library
} // namespace velumo
