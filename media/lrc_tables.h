#pragma once

#include <QString>


namespace velumo {

struct Form1State;
struct LrcParse;

// Parses a lyric file into the main window's parser tables ListView_LRC_1 to ListView_LRC_3,
// replacing the previous parse. Throws velumo::Failure when the file cannot be read as
// text (see readLrcFile); the tables are then empty.
void parseLrcFile(Form1State &form1, const QString &path);
void storeLrcParse(Form1State &form1, const LrcParse &parse);

} // namespace velumo
