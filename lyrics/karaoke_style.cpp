#include "lyrics/karaoke_style.h"

#include "core/project/form46_state.h"
#include "core/project/media_columns.h"
#include "core/tables/string_table.h"

using namespace Qt::Literals::StringLiterals;

namespace velumo {

namespace {

QString flagText(bool on)
{
    return on ? u"T"_s : u"F"_s;
}

QString listFlagText(bool on)
{
    return on ? u"使用"_s : u"无"_s;
}

QString scriptToken(bool traditional)
{
    return traditional ? u"fanti"_s : u"jianti"_s;
}

QString scriptWord(bool traditional)
{
    return traditional ? u"繁体"_s : u"简体"_s;
}

} // namespace

KaraokeStyle importedKaraokeStyle()
{
    KaraokeStyle style;
    style.bold = true;
    return style;
}

KaraokeStyle defaultKaraokeStyle()
{
    return KaraokeStyle();
}

KaraokeStyle karaokeStyleOfRow(const StringTable &karaoke, int row)
{
    KaraokeStyle style;
    style.colourName = karaoke.cell(row, ksc_col::Colour);
    style.colourNumber = karaoke.cellNumber(row, ksc_col::ColourNumber);
    style.wipeColourName = karaoke.cell(row, ksc_col::WipeColour);
    style.wipeColourNumber = karaoke.cellNumber(row, ksc_col::WipeColourNumber);
    style.font = karaoke.cell(row, ksc_col::Font);
    style.size = karaoke.cellNumber(row, ksc_col::Size);
    style.bold = karaoke.cell(row, ksc_col::Bold) == u"T"_s;
    style.italic = karaoke.cell(row, ksc_col::Italic) == u"T"_s;
    style.underline = karaoke.cell(row, ksc_col::Underline) == u"T"_s;
    style.traditional = karaoke.cell(row, ksc_col::Script) == u"fanti"_s;
    return style;
}

void copyKaraokeStyleToEdits(const KaraokeStyle &style, Form46State &edits)
{
    edits.Edit_geciyanse.setText(style.colourName);
    edits.Edit_geciyanse_shuzi.setText(QString::number(style.colourNumber));
    edits.Edit_xuanranyanse.setText(style.wipeColourName);
    edits.Edit_xuanranyanse_shuzi.setText(QString::number(style.wipeColourNumber));
    edits.Edit_geciziti.setText(style.font);
    edits.Edit_gecidaxiao.setText(QString::number(style.size));
    edits.Edit_cuti.setText(flagText(style.bold));
    edits.Edit_xieti.setText(flagText(style.italic));
    edits.Edit_xiahuaxian.setText(flagText(style.underline));
    edits.Edit_jianti_or_cuti.setText(scriptToken(style.traditional));
}

KaraokeStyle karaokeStyleOfEdits(const Form46State &edits)
{
    // The edits only ever hold what copyKaraokeStyleToEdits wrote; an edit that was never
    // filled keeps the default rather than failing the window.
    KaraokeStyle style;
    bool ok = false;
    style.colourName = edits.Edit_geciyanse.text();
    if (const int n = edits.Edit_geciyanse_shuzi.text().toInt(&ok); ok)
        style.colourNumber = n;
    style.wipeColourName = edits.Edit_xuanranyanse.text();
    if (const int n = edits.Edit_xuanranyanse_shuzi.text().toInt(&ok); ok)
        style.wipeColourNumber = n;
    style.font = edits.Edit_geciziti.text();
    if (const int n = edits.Edit_gecidaxiao.text().toInt(&ok); ok)
        style.size = n;
    style.bold = edits.Edit_cuti.text() == u"T"_s;
    style.italic = edits.Edit_xieti.text() == u"T"_s;
    style.underline = edits.Edit_xiahuaxian.text() == u"T"_s;
    style.traditional = edits.Edit_jianti_or_cuti.text() == u"fanti"_s;
    return style;
}

void storeKaraokeStyle(const KaraokeStyle &style, int row, StringTable &karaoke, StringTable &list,
                       Form46State &edits)
{
    copyKaraokeStyleToEdits(style, edits);

    karaoke.setCell(row, ksc_col::Colour, style.colourName);
    karaoke.setCell(row, ksc_col::ColourNumber, QString::number(style.colourNumber));
    karaoke.setCell(row, ksc_col::WipeColour, style.wipeColourName);
    karaoke.setCell(row, ksc_col::WipeColourNumber, QString::number(style.wipeColourNumber));
    karaoke.setCell(row, ksc_col::Font, style.font);
    karaoke.setCell(row, ksc_col::Size, QString::number(style.size));
    karaoke.setCell(row, ksc_col::Bold, flagText(style.bold));
    karaoke.setCell(row, ksc_col::Italic, flagText(style.italic));
    karaoke.setCell(row, ksc_col::Underline, flagText(style.underline));
    karaoke.setCell(row, ksc_col::Script, scriptToken(style.traditional));

    list.setCell(row, ksc_list_col::Colour, style.colourName);
    list.setCell(row, ksc_list_col::WipeColour, style.wipeColourName);
    list.setCell(row, ksc_list_col::Font, style.font);
    list.setCell(row, ksc_list_col::Size, QString::number(style.size));
    list.setCell(row, ksc_list_col::Bold, listFlagText(style.bold));
    list.setCell(row, ksc_list_col::Italic, listFlagText(style.italic));
    list.setCell(row, ksc_list_col::Underline, listFlagText(style.underline));
    list.setCell(row, ksc_list_col::Script, scriptWord(style.traditional));
}

} // namespace velumo
