#pragma once

// Column numbers of the render window's template usage table and of the playlist copied from
// it (ListView_moban_shiyong_shuliang and ListView_moban_shiyong_shuliang_2).
namespace velumo::usage_column {

inline constexpr int kNumber = 0;
inline constexpr int kFolder = 1;
inline constexpr int kTemplateIndex = 2;
inline constexpr int kTemplatePhotos = 3;
inline constexpr int kMoviePackage = 4;
inline constexpr int kSlotOrientations = 5;
inline constexpr int kSlotPictureNames = 6;
inline constexpr int kTotalFrames = 7;
inline constexpr int kInstanceMovie = 8;

} // namespace velumo::usage_column
