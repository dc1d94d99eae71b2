#pragma once

#include <QSize>
#include <QStringList>

#include <functional>

namespace velumo {

struct Form1State;
class StringTable;

// The size of a thumbnail cell of the photo panel, as the main window's values set it.
QSize photoThumbnailCell(const Form1State &form1);

// The photo list's row for imported photo `row`, numbered `number`.
QStringList photoListRow(const StringTable &photos, int row, const QString &number);

// Renumbers the imported photos 1 to N and rebuilds the photo panel's list from them.
// `keepAlive` runs once per row.
void rebuildPhotoList(Form1State &form1, const std::function<void()> &keepAlive);

} // namespace velumo
