#pragma once

#include "render/disc/disc_title.h"

#include <QString>
#include <QStringList>

#include <functional>

namespace velumo {

class DiscImageFiles;

struct DiscImageHooks
{
    std::function<void(const QString &)> log;  // what each step does and what the tools said when they failed
    std::function<void(int percent)> progress; // 0 … 100 over both steps
    std::function<void()> processEvents;       // called while a tool runs
};

// Makes a DVD-Video disc image from a title written for the disc: dvdauthor authors it (the
// disc's structure, and the navigation packs filled in), genisoimage writes the image with the
// UDF and ISO 9660 file systems a DVD player reads. Both run as processes in the scratch
// folder, so a stop ends them at once.
class DiscImageMaker
{
public:
    explicit DiscImageMaker(DiscImageHooks hooks);

    // Authors `title` (its videoFile inside files' scratch folder) and writes the image there.
    // Returns false when stopped. Throws velumo::Failure when a tool is missing or fails.
    bool make(const DiscImageFiles &files, const DiscTitle &title, const QString &volumeLabel);
    // Ends the running tool; make() then returns false.
    void stop() { m_stopped = true; }

    // An ISO 9660 volume label from the album's name: its ASCII letters and digits, capitalised,
    // at most 32; "ALBUM" when none are left.
    static QString volumeLabelFor(const QString &albumName);

private:
    enum class Step { Authoring, Image };
    bool runTool(Step step, const QString &program, const QStringList &arguments, const DiscImageFiles &files,
                 qint64 titleBytes, bool ntsc);
    void report(int percent);

    DiscImageHooks m_hooks;
    bool m_stopped = false;
};

} // namespace velumo
