/*
 * Builds the chapter list and the dvdauthor XML for a single title. chapterFrames() picks every
 * fifth template start, and chapterTime() writes a frame as a clock time. authoringXml() joins
 * those times into the chapters attribute of the title's vob, in a menuless titleset whose
 * first-play command jumps to title 1.
 */
#include "render/disc/disc_title.h"

#include "core/base/album_clock.h"
#include "core/base/clock_text.h"

#include <QXmlStreamWriter>

using namespace Qt::Literals::StringLiterals;

namespace velumo {

QList<qint64> chapterFrames(const QList<qint64> &templateStarts)
{
    QList<qint64> chapters{0};
    // Indexes 5, 10 and 15 are templates 6, 11 and 16. A start not past the last chapter is
    // skipped, so equal starts never give duplicate chapters.
    for (qsizetype i = DiscTitle::kTemplatesPerChapter; i < templateStarts.size(); i += DiscTitle::kTemplatesPerChapter) {
        if (templateStarts.at(i) > chapters.last())
            chapters << templateStarts.at(i);
    }
    return chapters;
}

QString chapterTime(qint64 albumFrame)
{
    const qint64 milliseconds = albumFrame * kAlbumFrameMs;
    const qint64 seconds = milliseconds / 1000;
    return u"%1:%2.%3"_s.arg(seconds / 3600).arg(minutesSecondsText(seconds)).arg(milliseconds % 1000, 3, 10, QChar(u'0'));
}

QString authoringXml(const DiscTitle &title)
{
    QStringList chapters;
    for (qint64 frame : title.chapterFrames)
        chapters << chapterTime(frame);
    // An empty list still yields one chapter, at frame 0.
    if (chapters.isEmpty())
        chapters << chapterTime(0);

    QString xml;
    QXmlStreamWriter writer(&xml);
    writer.setAutoFormatting(true);
    writer.writeStartDocument();
    writer.writeStartElement(u"dvdauthor"_s);
    writer.writeStartElement(u"vmgm"_s);
    writer.writeTextElement(u"fpc"_s, u"jump title 1;"_s);
    writer.writeEndElement();
    writer.writeStartElement(u"titleset"_s);
    writer.writeStartElement(u"titles"_s);
    writer.writeEmptyElement(u"video"_s);
    writer.writeAttribute(u"format"_s, title.ntsc ? u"ntsc"_s : u"pal"_s);
    writer.writeAttribute(u"aspect"_s, u"16:9"_s);
    writer.writeAttribute(u"widescreen"_s, u"nopanscan"_s);
    writer.writeStartElement(u"pgc"_s);
    writer.writeEmptyElement(u"vob"_s);
    writer.writeAttribute(u"file"_s, title.videoFile);
    writer.writeAttribute(u"chapters"_s, chapters.join(u','));
    writer.writeEndElement(); // pgc
    writer.writeEndElement(); // titles
    writer.writeEndElement(); // titleset
    writer.writeEndElement(); // dvdauthor
    writer.writeEndDocument();
    return xml;
}

} // namespace velumo
