// Builds a layout file as the client does and prints its control tree, for the people who
// author layouts: every control with its registered name, kind, rectangle and label text, and
// the effects the layout registers. Layout errors are printed with their message.
//   layoutview CLIENT_FOLDER LAYOUT [--archive]
// CLIENT_FOLDER holds the client's data (Datas\UI\... on disk, or Datas.sai with --archive);
// LAYOUT is the path inside the UI package, for example "Login\login.xml".
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <pugixml.hpp>

#include "2DControl/CtlLabel.h"
#include "2DControl/CtlStatic.h"
#include "2DControl/EftBase.h"
#include "2DControl/LayoutDocument.h"
#include "2DControl/XMLInterfacePharse.h"
#include "platform/TextCodec.h"
#include "support/LayoutNames.h"
#include "system/ArcFile.h"
#include "system/Package.h"
#include "system/QelException.h"
#include "ui/PicFolder.h"

namespace {

int Usage() {
    std::fprintf(stderr, "usage: layoutview CLIENT_FOLDER LAYOUT [--archive]\n");
    return 2;
}

void Print(Ctl2D::CCtlBase* control, int depth) {
    const auto& r = control->m_localRect;
    std::string line(static_cast<size_t>(depth) * 2, ' ');
    line += control->m_name.empty() ? "(no name)" : plat::GbkToUtf8(control->m_name);
    char place[96];
    std::snprintf(place, sizeof(place), "  kind %d  at (%d, %d) size %d x %d", control->GetKind(),
                  static_cast<int>(control->m_x), static_cast<int>(control->m_y), r.right - r.left, r.bottom - r.top);
    line += place;
    if (auto* label = dynamic_cast<Ctl2D::CCtlLabel*>(control); label && !label->GetText().empty())
        line += "  \"" + plat::GbkToUtf8(label->GetText()) + "\"";
    if (control->m_tipWnd)
        line += "  [tip]";
    std::puts(line.c_str());
    // Children are listed in the order they were made.
    std::vector<Ctl2D::CCtlBase*> children;
    for (Ctl2D::CCtlBase* c = control->m_firstChild; c; c = c->m_nextSibling)
        children.insert(children.begin(), c);
    for (Ctl2D::CCtlBase* c : children)
        Print(c, depth + 1);
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 3)
        return Usage();
    const bool archive = argc > 3 && !std::strcmp(argv[3], "--archive");
    std::error_code ec;
    std::filesystem::current_path(argv[1], ec);
    if (ec) {
        std::fprintf(stderr, "layoutview: cannot enter %s\n", argv[1]);
        return 1;
    }
    try {
        if (archive)
            CArcFile::StartArc("Datas");
        SaveStartDirectory();
        SetCurrentPackage("Datas\\UI.bin");
        const char* path = argv[2];
        pugi::xml_document doc;
        if (!Ctl2D::LoadLayoutFile(path, &doc)) {
            std::fprintf(stderr, "layoutview: %s does not open or is not well-formed XML\n", path);
            return 1;
        }
        const bool window = static_cast<bool>(doc.child("Window"));
        Ctl2D::SetCurPicFolder(Ctl2D::PicFolderOf(path));
        testsupport::LayoutNames names;
        Ctl2D::CXMLInterfacePharse parser(&names);
        auto root = std::make_unique<Ctl2D::CCtlStatic>();
        const Ctl2D::SRectI screen{0, 0, 800, 600};
        if (window)
            root->Create(nullptr, &screen, nullptr, -1);
        const bool ok = window ? parser.LoadWindow(root.get(), path) : parser.LoadScreen(root.get(), path);
        Print(root.get(), 0);
        for (const auto& [name, effect] : names.effects)
            std::printf("effect %s: %s\n", plat::GbkToUtf8(name).c_str(), effect->GetKindName());
        if (!ok) {
            std::fprintf(stderr, "layoutview: the layout failed to build (missing x or y, a comment among the "
                                 "nodes, a failing nested file or control)\n");
            return 1;
        }
    } catch (const CQelException& e) {
        std::fprintf(stderr, "layoutview: layout error: %s\n", plat::GbkToUtf8(e.GetMessage()).c_str());
        return 1;
    }
    return 0;
}
