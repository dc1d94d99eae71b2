/*
 * Builds the template catalogue from the installed library at start-up. The parameter and movie
 * folders are listed and paired by position. Each parameter package is unpacked into the scratch
 * folder and read as an INI file, giving one catalogue row. The rows are then sorted by slot
 * orientation into the landscape, portrait and advanced tables, and each copy's landscape and
 * portrait slot counts are filled in. The steps depend on one another in this order: classifying
 * reads the slot list and writes the class cell, and counting reads the copies that classifying
 * made.
 */
#include "templates/template_catalogue.h"

#include "core/base/failure.h"
#include "core/project/form1_state.h"
#include "core/project/photo_columns.h"
#include "core/workspace/folder_guarantee.h"
#include "core/workspace/tree_removal.h"
#include "templates/ini_file.h"
#include "templates/slot_list.h"
#include "templates/template_package.h"

#include <QDir>
#include <QFile>

using namespace Qt::Literals::StringLiterals;

namespace velumo {

namespace {

namespace cc = catalogue_column;

const QString kScratchFolder = u"smxcwjj\\wj_0_or_2\\wjj_00_j_y\\"_s;
const QString kParameterFolder = u"smxcwjj\\wj_0_or_2\\wjj_02"_s;
const QString kMovieFolder = u"smxcwjj\\wj_0_or_2\\wjj_01"_s;

void listPackages(const QString &folder, QStringList &into, int nesting = 0)
{
    // The depth limit of 32, together with skipping symbolic-link folders, keeps a looping folder
    // tree from recursing without end.
    if (nesting > 32)
        return;
    const QDir dir(folder);
    // Entries come in name order, so files and sub-folders are visited interleaved by their names.
    const QFileInfoList entries =
        dir.entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
    for (const QFileInfo &entry : entries) {
        if (entry.isDir() && !entry.isSymLink()) {
            listPackages(entry.absoluteFilePath(), into, nesting + 1);
        } else if (entry.isFile()) {
            const QString name = entry.fileName();
            // Only an all-lower or all-upper suffix matches; "x.Rar" is not listed.
            if (name.endsWith(u".rar"_s) || name.endsWith(u".RAR"_s))
                into.append(entry.absoluteFilePath());
        }
    }
}

const QString kHeng = u"heng"_s;
const QString kShu = u"shu"_s;
const QString kShuheng = u"shuheng"_s;

QString orientationClass(const QStringList &items)
{
    if (items.isEmpty())
        return {};
    // A single class is returned only when every item equals it. Any mix, such as {heng, shu},
    // falls through to "gaojimoban".
    for (const QString &cls : {kHeng, kShu, kShuheng}) {
        if (std::all_of(items.begin(), items.end(), [&](const QString &item) { return item == cls; }))
            return cls;
    }
    return u"gaojimoban"_s;
}

void appendTemplateCopy(const StringTable &catalogue, int row, StringTable &table)
{
    QStringList columns = catalogue.row(row).mid(0, cc::kSharedColumns);
    // After the shared columns, the copy gets two "0" cells and then the catalogue's total-frame
    // count.
    columns << u"0"_s << u"0"_s << catalogue.cell(row, cc::kTotalFrames);
    table.appendRow(columns);
}

} // namespace

LibraryScan scanLibrary(const ProgramFolder &program)
{
    // The scratch folder is removed and recreated so that files unpacked by an earlier run cannot
    // be mistaken for this run's parameter files.
    removeTree(program.resolve(kScratchFolder));
    ensureFolder(program.resolve(kScratchFolder));

    LibraryScan scan;
    QStringList parameters;
    QStringList movies;
    listPackages(program.resolve(kParameterFolder), parameters);
    listPackages(program.resolve(kMovieFolder), movies);
    scan.found = parameters + movies;
    if (parameters.size() != movies.size()) {
        throw Failure(u"模板库不完整，无法使用：\n%1 中有 %2 个模板参数包，\n%3 中有 %4 个模板动画包。"_s.arg(
            QDir::toNativeSeparators(program.resolve(kParameterFolder)), QString::number(parameters.size()),
            QDir::toNativeSeparators(program.resolve(kMovieFolder)), QString::number(movies.size())));
    }
    // The two counts are equal at this point, so half is the parameter count. For example, 3
    // parameter and 3 movie packages give 6 found and a half of 3: entries 0–2 are parameters and
    // 3–5 are movies.
    const qsizetype half = (scan.found.size() + 1) / 2;
    scan.parameterPackages = scan.found.mid(0, half);
    scan.moviePackages = scan.found.mid(half, half);
    return scan;
}

void readTemplateParameters(const ProgramFolder &program, const LibraryScan &scan, Form1State &form1)
{
    StringTable &catalogue = form1.ListView_mobancanshu;
    catalogue.clear();
    for (qsizetype i = 0; i < scan.parameterPackages.size(); ++i) {
        // Package i unpacks under a base named after i + 1, and its INI file sits next to that
        // base.
        const QString base = program.resolve(kScratchFolder + u"wjj_00_j_y"_s + QString::number(i + 1));
        const QString iniPath = base + u".ini"_s;
        chainUnpack(scan.parameterPackages.at(i), base, iniPath);

        QFile file(iniPath);
        QByteArray bytes;
        // If the open fails, bytes stays empty. The parsed file then has no marker, and the check
        // below throws TemplateMarkerMissing.
        if (file.open(QIODevice::ReadOnly))
            bytes = file.read(IniFile::kMaxBytes + 1);
        file.close();
        // Reading one byte past the limit and then cutting to the limit means parse never sees
        // more than kMaxBytes, so a longer file is read truncated rather than refused.
        const IniFile ini = IniFile::parse(bytes.left(IniFile::kMaxBytes));
        if (ini.value(u"l_x_w_j_s_y"_s, u"l_x_w_j_s_y"_s) != u"s_y_l_x"_s)
            throw TemplateMarkerMissing("template parameter file without its marker");

        if (QFile::exists(iniPath)) {
            const QString section = u"1"_s;
            // Keys that are missing from section "1" give empty cells. value(i) gives an empty
            // movie cell if the index is out of range. The row also records the package index i as
            // text.
            catalogue.appendRow({ini.value(section, u"mblx"_s), ini.value(section, u"mbfl"_s),
                                 ini.value(section, u"xpsl"_s), ini.value(section, u"xpkd"_s),
                                 ini.value(section, u"xpgd"_s), ini.value(section, u"szhz"_s),
                                 ini.value(section, u"xpjpgmc"_s), scan.moviePackages.value(i), QString(),
                                 QString::number(i), ini.value(section, u"mbdx"_s)});
            QFile::remove(iniPath);
        }
    }
}

void classifyTemplates(Form1State &form1)
{
    StringTable &catalogue = form1.ListView_mobancanshu;
    form1.ListView_hengzhaopian.clear();
    form1.ListView_shuzhaopian.clear();
    form1.ListView_gaojimoban.clear();
    // Rows whose slot list yields no items keep the class cell they were read with.
    for (int row = 0; row < catalogue.rowCount(); ++row) {
        const QStringList items = slotListItems(catalogue.cell(row, cc::kSlotOrientations));
        if (!items.isEmpty())
            catalogue.setCell(row, cc::kOrientationClass, orientationClass(items));
    }
    for (int row = 0; row < catalogue.rowCount(); ++row) {
        const QString cls = catalogue.cell(row, cc::kOrientationClass);
        // A "shuheng" row is copied into both the landscape and the portrait table. A class other
        // than the four known ones is copied nowhere.
        if (cls == kHeng || cls == kShuheng)
            appendTemplateCopy(catalogue, row, form1.ListView_hengzhaopian);
        if (cls == kShu || cls == kShuheng)
            appendTemplateCopy(catalogue, row, form1.ListView_shuzhaopian);
        if (cls == u"gaojimoban"_s)
            appendTemplateCopy(catalogue, row, form1.ListView_gaojimoban);
    }
}

void countTemplateSlots(Form1State &form1)
{
    struct Rule
    {
        StringTable &table;
        QStringList landscape;
        QStringList portrait;
    };
    // "shuheng" slots count as portrait in the portrait table and as landscape elsewhere. For
    // example, items {heng, shuheng, shu} give 1 landscape and 2 portrait in the portrait table,
    // but 2 and 1 in the other two tables.
    const Rule rules[] = {
        {form1.ListView_hengzhaopian, {kHeng, kShuheng}, {kShu}},
        {form1.ListView_shuzhaopian, {kHeng}, {kShu, kShuheng}},
        {form1.ListView_gaojimoban, {kHeng, kShuheng}, {kShu}},
    };
    for (const Rule &rule : rules) {
        for (int row = 0; row < rule.table.rowCount(); ++row) {
            const QStringList items = slotListItems(rule.table.cell(row, template_column::kSlotOrientations));
            const auto count = [&](const QStringList &kinds) {
                return QString::number(std::count_if(items.begin(), items.end(),
                                                     [&](const QString &item) { return kinds.contains(item); }));
            };
            rule.table.setCell(row, template_column::kLandscapeSlots, count(rule.landscape));
            rule.table.setCell(row, template_column::kPortraitSlots, count(rule.portrait));
        }
    }
}

void buildTemplateCatalogue(const ProgramFolder &program, Form1State &form1)
{
    // scanLibrary must run first: it empties the scratch folder that readTemplateParameters
    // unpacks into.
    const LibraryScan scan = scanLibrary(program);
    readTemplateParameters(program, scan, form1);
    classifyTemplates(form1);
    countTemplateSlots(form1);
}

} // namespace velumo
