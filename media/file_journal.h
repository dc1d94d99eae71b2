#pragma once

#include <QByteArray>
#include <QString>

#include <vector>

namespace velumo {

// Changes to the working tree that can be taken back: renames, removals and written files.
// Removed and overwritten entries wait in the journal's scratch folder until commit(), so
// rollback() can put every change back, newest first. A journal destroyed without commit()
// rolls back, so an exception leaves the files as they were.
//
// One journal at a time per scratch folder; the scratch folder must lie on the same file
// system as the files it journals (the working tree).
class FileJournal
{
public:
    // Empties `scratchFolder` (left over from an interrupted change) and makes it. Throws
    // velumo::Failure when it cannot be made.
    explicit FileJournal(const QString &scratchFolder);
    ~FileJournal();
    FileJournal(const FileJournal &) = delete;
    FileJournal &operator=(const FileJournal &) = delete;

    // Renames a file or folder. A missing `from` is skipped and returns false. Throws
    // velumo::Failure when `from` exists but cannot be renamed, `to` being taken among the
    // reasons: a rename never overwrites anything.
    bool rename(const QString &from, const QString &to);
    // Removes a file or a folder with everything in it; a missing one is skipped.
    void remove(const QString &path);
    // Writes `bytes` as the file `path`, replacing whatever was there.
    void write(const QString &path, const QByteArray &bytes);
    // Makes the folder `path` with its missing parents, the way the folder guarantee does.
    void makeFolder(const QString &path);

    // The changes stand: what was removed or replaced is deleted for good.
    void commit();
    // Every change is taken back, newest first. Steps that cannot be undone are passed over,
    // so the others still are. When every step was undone the scratch folder goes and the
    // result is empty. Otherwise what still waits there may be the only copy of a removed or
    // replaced entry: the folder is kept under a name of its own that no later journal
    // empties, and its path is the result, for the user to be told.
    [[nodiscard]] QString rollback();

private:
    enum class Kind { Renamed, Removed, Written, Made };
    struct Step
    {
        Kind kind;
        QString path;  // the entry as it is now: the rename's target, the removed, written or made path
        QString other; // the rename's source, or where the old entry waits (empty: there was none)
    };

    QString setAside(const QString &path);
    bool undo(const Step &step) const;
    QString keepScratch() const;
    void finish();

    QString m_scratch;
    std::vector<Step> m_steps;
    int m_asideCount = 0;
    bool m_open = true;
};

} // namespace velumo
