// Builds a layout file as the client does and prints its control tree, for the people who
// author layouts: every control with its registered name, kind, rectangle and label text, and
// the effects the layout registers. Layout errors are printed with their message.
//   layoutview CLIENT_FOLDER LAYOUT [--archive] [--png FILE [--time MS] | --show]
// --png draws the layout once on OpenGL (the display, or Xvfb) and writes the 800 x 600 screen
// to FILE, with its effects run to MS milliseconds; --show draws it in a window every frame,
// effects running on the real clock, until the window is closed.
// CLIENT_FOLDER holds the client's data (Datas\UI\... on disk, or Datas.sai with --archive);
// LAYOUT is the path inside the UI package, for example "Login\login.xml".
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <SDL.h>
#include <pugixml.hpp>

#include "2DControl/CtlLabel.h"
#include "2DControl/CtlStatic.h"
#include "2DControl/effects/EftBase.h"
#include "2DControl/layout/LayoutDocument.h"
#include "2DControl/layout/XMLInterfacePharse.h"
#include "platform/TextCodec.h"
#include "platform/clock/LocalTime.h"
#include "platform/clock/TimeSource.h"
#include "platform/gfx/Device.h"
#include "support/render/GfxTestDevice.h"
#include "support/files/ImageFixtures.h"
#include "support/files/LayoutNames.h"
#include "support/render/Ui2DHarness.h"
#include "system/files/ArcFile.h"
#include "system/InstanceMgr.h"
#include "system/render/RenderSysD3D.h"
#include "system/render/UIPicMgr.h"
#include "system/files/Package.h"
#include "system/base/QelException.h"
#include "ui/PicFolder.h"

namespace {

int Usage() {
    std::fprintf(stderr, "usage: layoutview CLIENT_FOLDER LAYOUT [--archive] [--png FILE [--time MS] | --show]\n");
    return 2;
}

struct SOptions {
    bool archive = false;
    std::string png;   // screenshot file, empty: none
    uint32_t time = 0; // effect time of the screenshot
    bool show = false;
};

bool ParseOptions(int argc, char** argv, SOptions* o) {
    for (int i = 3; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--archive") {
            o->archive = true;
        } else if (a == "--show") {
            o->show = true;
        } else if (a == "--png" && i + 1 < argc) {
            o->png = argv[++i];
        } else if (a == "--time" && i + 1 < argc) {
            char* end = nullptr;
            const unsigned long v = std::strtoul(argv[++i], &end, 10);
            if (!end || *end || v > 0xFFFFFFFFul)
                return false;
            o->time = static_cast<uint32_t>(v);
        } else {
            return false;
        }
    }
    return !(o->show && !o->png.empty());
}

int Screenshot(testsupport::CUi2DHarness& h, Ctl2D::CCtlBase* root, plat::clock::FakeTimeSource& source,
               ILocalTime* clock, const SOptions& o) {
    // The first update starts the effects, the second runs them to the asked time.
    source.Set(1);
    clock->Tick();
    root->Update();
    source.Set(1 + o.time);
    clock->Tick();
    root->Update();
    h.DrawFrame(root);
    const std::vector<uint32_t> px = testsupport::ReadTarget(h.device);
    if (px.size() != 800u * 600u || !testsupport::WritePng(o.png, 800, 600, px)) {
        std::fprintf(stderr, "layoutview: cannot write %s\n", o.png.c_str());
        return 1;
    }
    return 0;
}

int Show(testsupport::CUi2DHarness& h, Ctl2D::CCtlBase* root, ILocalTime* clock, const char* title) {
    SDL_Window* window = SDL_GL_GetCurrentWindow();
    if (!window) {
        std::fprintf(stderr, "layoutview: no window to show\n");
        return 1;
    }
    SDL_SetWindowTitle(window, title);
    SDL_ShowWindow(window);
    for (;;) {
        SDL_Event e;
        while (SDL_PollEvent(&e))
            if (e.type == SDL_QUIT || (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_CLOSE))
                return 0;
        clock->Tick();
        root->Update();
        h.DrawFrame(root);
        h.rs->SwapBuffers();
        SDL_Delay(10);
    }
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
    SOptions options;
    if (argc < 3 || !ParseOptions(argc, argv, &options))
        return Usage();
    const bool archive = options.archive;
    const bool draw = options.show || !options.png.empty();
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
        // Drawing needs the render system before the pictures and the controls are made.
        testsupport::CUi2DHarness harness;
        plat::clock::FakeTimeSource fakeTime;
        std::unique_ptr<CUIPicMgr> pictures;
        std::unique_ptr<CInstanceMgr> instance;
        ILocalTime* clock = nullptr;
        if (draw) {
            if (!harness.Start(plat::gfx::BackendKind::OpenGL)) {
                std::fprintf(stderr, "layoutview: no OpenGL display\n");
                return 1;
            }
            pictures = std::make_unique<CUIPicMgr>();
            if (!pictures->LoadPics(Ctl2D::PicFolderOf(path).c_str(), 0))
                std::fprintf(stderr, "layoutview: the pictures of %s do not load\n", Ctl2D::PicFolderOf(path).c_str());
            // The picture load leaves the thread without the UI package that the layout reads from.
            SetCurrentPackage("Datas\\UI.bin");
            clock = CreateLocalTime(options.show ? nullptr : &fakeTime);
            instance = std::make_unique<CInstanceMgr>(nullptr, clock, nullptr); // owns the clock
        }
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
        if (!options.png.empty())
            return Screenshot(harness, root.get(), fakeTime, clock, options);
        if (options.show)
            return Show(harness, root.get(), clock, path);
    } catch (const CQelException& e) {
        std::fprintf(stderr, "layoutview: layout error: %s\n", plat::GbkToUtf8(e.GetMessage()).c_str());
        return 1;
    }
    return 0;
}
