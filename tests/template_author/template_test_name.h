#pragma once

#include "tools/template_author/library.h"

#include <gtest/gtest.h>

#include <string>

namespace velumo::test {

// Names a case of a test run over every template after the template's file.
inline std::string templateTestName(const ::testing::TestParamInfo<std::size_t> &info)
{
    return velumo::author::templateLibrary()[info.param].file;
}

} // namespace velumo::test
