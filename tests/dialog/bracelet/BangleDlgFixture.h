#pragma once
// What the bracelet dialogs' tests share on top of the family dialogs' light front door: the
// dialog's starter layout and the bracelet pictures, a person's click through the UI manager,
// the server's replies as bytes written by hand, and what a control shows and where.
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "../family/FamilyDlgFixture.h"
#include "2DControl/CtlStatic.h"
#include "2DControl/TestCtl.h"
#include "net/Msg.h"
#include "support/starter/BangleSystemStarter.h"
#include "support/starter/LobbyLayout.h"

namespace bangledlgfixture {

using familydlgtest::Bytes;

class BangleDlgFixture : public familydlgtest::FamilyDlgFixture {
public:
    // Writes the dialog's starter layout (`file` in the bracelet folder) and loads the bracelet
    // pictures.
    void LoadBangleScreen(const char* file, const std::string& layout)
    {
        const std::string path = fx->cwd.Path() + "/Datas/UI/BangleSystem/" + file;
        std::filesystem::create_directories(std::filesystem::path(path).parent_path());
        std::ofstream(path, std::ios::binary) << layout;
        ASSERT_TRUE(testsupport::WritePictureList(fx->cwd.Path(), testsupport::BangleSystemPictures()));
        pics = std::make_unique<CUIPicMgr>();
        pics->LoadPics("BangleSystem\\", 0);
    }
    // A press and release of the left button over the middle of the control, as the input
    // manager reports them to the UI manager.
    void Press(const char* name)
    {
        Ctl2D::CCtlBase* c = fx->Ctl(name);
        ASSERT_NE(c, nullptr) << name;
        Ctl2D::SRectI r = c->m_localRect;
        c->LocalToScreen(&r);
        const int x = (r.left + r.right) / 2, y = (r.top + r.bottom) / 2;
        for (uint32_t type : {uint32_t(INPUT_MOUSE_MOVE), uint32_t(INPUT_LBUTTON_DOWN), uint32_t(INPUT_LBUTTON_UP)})
            fx->ui->OnInput(testctl::Mouse(type, x, y));
        fx->ui->Update();
    }
    void Reply(uint16_t id, const Bytes& body) { Deliver(CMsg(id, body.data(), body.size())); }
    // The control shows the picture of that name: its frames, their places in the sheet too.
    bool Shows(const char* control, const std::string& picture) const
    {
        auto* s = dynamic_cast<Ctl2D::CCtlStatic*>(fx->Ctl(control));
        if (!s)
            return false;
        std::vector<STexRect> shown;
        s->GetFrames(shown);
        const std::vector<STexRect> wanted = PictureFrames(picture.c_str());
        if (shown.size() != wanted.size() || wanted.empty())
            return false;
        for (size_t i = 0; i < shown.size(); ++i)
            if (shown[i].handle != wanted[i].handle || shown[i].left != wanted[i].left || shown[i].top != wanted[i].top)
                return false;
        return true;
    }
    std::pair<int, int> Place(const char* control) const
    {
        Ctl2D::CCtlBase* c = fx->Ctl(control);
        return c ? std::pair<int, int>{int(c->m_x), int(c->m_y)} : std::pair<int, int>{-1, -1};
    }
};

} // namespace bangledlgfixture
