/*
 * Writes the project's tables and values as tab-separated UTF-8 files. Each file's whole contents
 * are built in memory from dumpLine calls and then written through QSaveFile, so a failed write
 * leaves any earlier file at that path in place.
 */
#include "app/cli/table_dump.h"

#include "core/base/failure.h"
#include "core/project/project_model.h"

#include <QDir>
#include <QSaveFile>

using namespace Qt::Literals::StringLiterals;

namespace velumo::cli {
namespace {

QByteArray dumpLine(const QStringList &cells)
{
    QStringList line;
    line.reserve(cells.size());
    // Every cell passes through dumpCell, so no cell can break the line's tab layout.
    for (const QString &cell : cells)
        line << dumpCell(cell);
    return (line.join(u'\t') + u'\n').toUtf8();
}

void writeFile(const QString &path, const QByteArray &contents)
{
    QSaveFile file(path);
    // A short write counts as failure; commit puts the new file in place only after everything was
    // written.
    if (!file.open(QIODevice::WriteOnly) || file.write(contents) != contents.size() || !file.commit())
        throw Failure(u"无法写入项目表文件：%1"_s.arg(QDir::toNativeSeparators(path)));
}

} // namespace

QString dumpCell(const QString &text)
{
    QString cell = text;
    // Replaced in place: "a\tb" becomes "a b", and a "\r\n" pair becomes two spaces.
    for (QChar &c : cell) {
        if (c == u'\t' || c == u'\n' || c == u'\r')
            c = u' ';
    }
    return cell;
}

void dumpTables(ProjectModel &model, const QString &folder)
{
    // mkpath also succeeds when the folder already exists.
    if (!QDir().mkpath(folder))
        throw Failure(u"无法创建文件夹：%1"_s.arg(QDir::toNativeSeparators(folder)));
    const QDir dir(folder);
    for (const OwnedTable &entry : model.tables()) {
        const StringTable &table = *entry.table;
        // The column captions form each file's first line.
        QByteArray contents = dumpLine(table.columnCaptions());
        for (int row = 0; row < table.rowCount(); ++row)
            contents += dumpLine(table.row(row));
        writeFile(dir.filePath(entry.owner + u'.' + table.name() + u".tsv"_s), contents);
    }
    QByteArray values = dumpLine({u"名称"_s, u"值"_s});
    for (const OwnedValue &entry : model.values())
        values += dumpLine({entry.owner + u'.' + entry.value->name(), entry.value->text()});
    writeFile(dir.filePath(u"values.tsv"_s), values);
}

} // namespace velumo::cli
