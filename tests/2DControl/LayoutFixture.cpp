/*
 * Gives each layout test a UI package folder inside its temporary directory and turns control
 * trees into one line of text. Tests write their files first, load them through the current
 * package and compare the dump.
 */
#include "LayoutFixture.h"

#include <filesystem>
#include <fstream>
#include <vector>

#include "2DControl/CtlBase.h"
#include "system/files/Package.h"

namespace fs = std::filesystem;

namespace layouttest {

// The members are built before this runs, so the temporary directory exists by the time the
// package path is set.
void LayoutTest::SetUp() {
    SaveStartDirectory();
    SetCurrentPackage("Datas\\UI.bin");
}

// The current package outlives the fixture object, so it is reset before the next test.
void LayoutTest::TearDown() { ResetCurrentPackage(); }

void LayoutTest::WriteFile(const std::string& path, const std::string& text) {
    std::string rel = "Datas/UI/" + path;
    for (char& c : rel)
        if (c == '\\')
            c = '/';
    const fs::path full = fs::path(cwd.Path()) / rel;
    fs::create_directories(full.parent_path());
    // Binary mode keeps line ends and GBK bytes exactly as given.
    std::ofstream(full, std::ios::binary) << text;
}

std::string DumpTree(Ctl2D::CCtlBase* control) {
    std::string s = control->m_name;
    if (control->GetKind() != 0)
        s += "#" + std::to_string(control->GetKind());
    const auto& r = control->m_localRect;
    s += "[" + std::to_string(static_cast<int>(control->m_x)) + "," + std::to_string(static_cast<int>(control->m_y)) + "," +
         std::to_string(r.right - r.left) + "," + std::to_string(r.bottom - r.top) + "]";
    std::vector<Ctl2D::CCtlBase*> children;
    // The child list starts with the newest control, so inserting each one at the front restores
    // creation order.
    for (Ctl2D::CCtlBase* c = control->m_firstChild; c; c = c->m_nextSibling)
        children.insert(children.begin(), c);
    if (!children.empty()) {
        s += "(";
        for (size_t i = 0; i < children.size(); ++i)
            s += (i ? " " : "") + DumpTree(children[i]);
        s += ")";
    }
    return s;
}

} // namespace layouttest
