#pragma once

// The library's templates by kind; library.cpp puts them in order and names them.

#include "tools/template_author/template_design.h"

#include <vector>

namespace velumo::author::parts {

// Short names for the slot lists of the library files.
inline constexpr Orientation H = Orientation::Landscape;
inline constexpr Orientation V = Orientation::Portrait;
inline constexpr Orientation E = Orientation::Either;

std::vector<TemplateDesign> landscapeSingles();
std::vector<TemplateDesign> portraitSingles();
std::vector<TemplateDesign> eitherSingles();
std::vector<TemplateDesign> landscapeGroups();
std::vector<TemplateDesign> portraitGroups();
std::vector<TemplateDesign> mixedGroups();
// Weddings, birthdays, travel, a baby growing up, festivals, graduation, the four seasons.
std::vector<TemplateDesign> themedSets();
TemplateDesign closing();

} // namespace velumo::author::parts
