#pragma once
// A package folder for layout files on disk, a name table of the test's own, and a dump of a
// control tree in creation order for comparisons.
#include <gtest/gtest.h>

#include <string>

#include "support/files/LayoutNames.h"
#include "support/TempCwd.h"

namespace Ctl2D {
class CCtlBase;
}

namespace layouttest {

using CNameTable = testsupport::LayoutNames;

class LayoutTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    // Writes a file of the UI package ("Tips\\a.xml" lands in <cwd>/Datas/UI/Tips/a.xml).
    void WriteFile(const std::string& path, const std::string& text);

    CTempCwd cwd;
    CNameTable names;
};

// "name[x,y,w,h](child child ...)" in creation order; kinds other than 0 add "#kind".
std::string DumpTree(Ctl2D::CCtlBase* control);

} // namespace layouttest
