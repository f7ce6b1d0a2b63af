// The shared house drawn by the UI manager on OpenGL and read back: the house's name, its
// district and a line typed into the chat line show as text on the starter screen.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

#include "2DControl/CtlBase.h"
#include "2DControl/batch/2DBatch.h"
#include "avatar/RoomAvatar.h"
#include "data/player/PlayerInfo.h"
#include "data/player/PlayerInfoMgr.h"
#include "data/room/CohabitRoomSession.h"
#include "net/Msg.h"
#include "dialog/chat/ChatSysMgr.h"
#include "platform/gfx/Device.h"
#include "state/cohabit/StateCohabitHouse.h"
#include "support/FakeNetHandler.h"
#include "support/LoginFixture.h"
#include "support/render/GfxTestDevice.h"
#include "support/render/PixelDisplay.h"
#include "support/render/Ui2DHarness.h"
#include "support/starter/CohabitHouseStarter.h"
#include "support/starter/LobbyLayout.h"
#include "support/starter/MyHouseStarter.h"
#include "system/base/QelException.h"
#include "system/render/RenderSysD3D.h"
#include "system/render/UIPicMgr.h"
#include "system/scene/CameraMgr.h"
#include "system/scene/SceneMgr.h"
#include "ui/QelUIMgr.h"

namespace cohabithousepixel_test {

bool Near(uint32_t got, uint32_t want)
{
    for (int shift : {0, 8, 16})
        if (std::abs(int((got >> shift) & 0xFF) - int((want >> shift) & 0xFF)) > 6)
            return false;
    return true;
}

class CohabitHousePixels : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!m_h.Start(plat::gfx::BackendKind::OpenGL))
            QEL_NO_DISPLAY();
        m_net = new CFakeNetHandler;
        m_net->SetConnected(true);
        m_fx = std::make_unique<testsupport::CLoginFixture>(m_net, [] { return new Ctl2D::C2DBatch(); });
        std::vector<testsupport::SFrontDoorPicture> pictures = testsupport::MyHousePictures();
        pictures.insert(pictures.end(), testsupport::CohabitHousePictures().begin(), testsupport::CohabitHousePictures().end());
        // Every folder the house loads holds a picture.
        for (const char* folder : {"room\\", "myhousedlg\\", "arrow\\", "Plant\\", "Bubble2\\", "CohabitHouseSetDlg\\",
                                   "PlantExpr\\", "PlantTip\\", "InterMotion\\", "SuperCallDlg\\", "Baby\\"})
            pictures.push_back({folder, "mark", 8, 8, 0xFF808080u, 0xFF808080u});
        ASSERT_TRUE(testsupport::WritePictureList(m_fx->cwd.Path(), pictures));
        m_pics = std::make_unique<CUIPicMgr>();
        m_scene = std::make_unique<CSceneMgr>();
        m_cameras = std::make_unique<CCameraMgr>();
        m_chat = std::make_unique<CChatSysMgr>();
        m_house = std::make_unique<CCohabitRoomSession>();
        std::strcpy(m_house->houseName, "ABCDEFGH");
        m_house->houseStyle = 0; // no scene: only the screen is drawn
        m_house->district = 1;
        m_state = new CStateCohabitHouse;
        try {
            m_fx->Enter(m_state);
        } catch (CQelException& e) {
            FAIL() << e.GetMessage();
        }
    }
    void TearDown() override
    {
        if (m_state)
            m_state->ReleaseResources();
        m_state = nullptr; // the fixture deletes the state it entered
        m_fx.reset();
        m_house.reset();
        m_chat.reset();
        m_cameras.reset();
        m_scene.reset();
        m_pics.reset();
    }
    std::vector<uint32_t> Frame()
    {
        m_fx->clock->now += 500;
        m_state->MainStep();
        m_fx->ui->Update();
        m_h.rs->BeginScene();
        m_h.rs->Clear(3, 0xFF000000, 1.0f, 0);
        m_fx->ui->RenderBackLayer();
        m_fx->ui->RenderLayer1();
        m_fx->ui->RenderScreens();
        m_fx->ui->RenderFade();
        m_fx->ui->RenderTopLayer();
        m_h.rs->EndScene();
        return testsupport::ReadTarget(m_h.device);
    }
    static uint32_t At(const std::vector<uint32_t>& px, int x, int y) { return px[size_t(y) * 800 + size_t(x)]; }
    // The pixels of the control's box that differ from the colour at its lower right corner (the
    // text drawn over what lies under it).
    int TextPixels(const std::vector<uint32_t>& px, const char* name) const
    {
        Ctl2D::CCtlBase* c = m_fx->Ctl(name);
        if (!c)
            return -1;
        Ctl2D::SRectI r = c->m_localRect;
        c->LocalToScreen(&r);
        const uint32_t under = At(px, r.right - 1, r.bottom - 1);
        int n = 0;
        for (int y = r.top; y < r.bottom; ++y)
            for (int x = r.left; x < r.right; ++x)
                n += !Near(At(px, x, y), under);
        return n;
    }

    testsupport::CUi2DHarness m_h;
    CFakeNetHandler* m_net = nullptr;
    std::unique_ptr<testsupport::CLoginFixture> m_fx;
    std::unique_ptr<CUIPicMgr> m_pics;
    std::unique_ptr<CSceneMgr> m_scene;
    std::unique_ptr<CCameraMgr> m_cameras;
    std::unique_ptr<CChatSysMgr> m_chat;
    std::unique_ptr<CCohabitRoomSession> m_house;
    CStateCohabitHouse* m_state = nullptr;
};

TEST_F(CohabitHousePixels, TheHouseNameTheDistrictAndTheChatLineShow)
{
    m_fx->SetEditText("ChatEdit", "HELLO");
    std::vector<uint32_t> px;
    // The fade back in and the interface's slide take their time.
    for (int i = 0; i < 8; ++i)
        px = Frame();
    ASSERT_EQ(px.size(), 800u * 600u);
    EXPECT_GT(TextPixels(px, "housename"), 20) << "no house name";
    EXPECT_GT(TextPixels(px, "LabMoonCity"), 20) << "no district";
    EXPECT_GT(TextPixels(px, "ChatEdit"), 20) << "no chat line";
}

// Both residents' plates: each plate's name is drawn where the plate stands, and the host's VIP
// badge of level 2 (17013) is given its picture.
TEST_F(CohabitHousePixels, BothPlatesShowAndOneHasItsVipPicture)
{
    CPlayerInfo own;
    std::strcpy(own.m_name, "ABCD");
    own.m_gender = 1;
    m_fx->players->AddOrUpdatePlayer(own, true, true);
    CPlayerInfo other;
    std::strcpy(other.m_name, "WXYZ");
    m_fx->players->AddOrUpdatePlayer(other, false, false);
    m_house->ownResident = 0;
    m_house->residents[0] = m_fx->players->GetOwnInfo();
    m_house->residents[1] = m_fx->players->FindPlayer("WXYZ");
    for (int i = 0; i < 2; ++i)
        m_state->BuildResident(i);
    CMsg vip(17013);
    vip.Write(uint8_t(0)).Write(int32_t(0)).Write(int32_t(2));
    vip.Clear();
    m_state->OnNetMsg(&vip);
    // Without a scene and its camera no head has a place on the screen: the avatars go, and the
    // plates stay where the test puts them (the host's on the left, the partner's on the right).
    const int at[2][2] = {{200, 300}, {560, 300}};
    for (int i = 0; i < 2; ++i) {
        m_state->SetResident(i, nullptr);
        Ctl2D::CCtlBase* panel = m_state->GetPlate(i).panel;
        ASSERT_NE(panel, nullptr);
        ASSERT_TRUE(panel->IsVisible()) << i;
        panel->m_x = float(at[i][0]);
        panel->m_y = float(at[i][1]);
    }
    std::vector<uint32_t> px;
    for (int i = 0; i < 8; ++i)
        px = Frame();
    ASSERT_EQ(px.size(), 800u * 600u);
    for (int i = 0; i < 2; ++i) {
        Ctl2D::CCtlBase* name = m_state->GetPlate(i).name;
        Ctl2D::SRectI r = name->m_localRect;
        name->LocalToScreen(&r);
        int lit = 0;
        for (int y = std::max(0, r.top); y < std::min(600, r.bottom); ++y)
            for (int x = std::max(0, r.left); x < std::min(800, r.right); ++x)
                lit += (At(px, x, y) & 0xFFFFFF) > 0x404040u;
        EXPECT_GT(lit, 10) << "no name over plate " << i;
    }
    EXPECT_EQ(m_state->GetVipBadge(0), "Item2D_Pack\\Vip2.an");
}

// Leaving releases the house's folders but `arrow\` and `PlantExpr\`, which stay for the next
// state.
TEST_F(CohabitHousePixels, LeavingKeepsTheArrowAndPlantFacesFolders)
{
    std::vector<STexRect> frames;
    for (const char* picture : {"my3dhouse\\task.an", "bubble2\\mark", "baby\\mark", "arrow\\mark", "plantexpr\\mark"}) {
        m_pics->GetPic(picture, &frames);
        EXPECT_FALSE(frames.empty()) << picture << " is loaded in the house";
    }
    m_state->ReleaseResources();
    delete m_state;
    m_state = nullptr;
    m_fx->current = nullptr;
    const struct {
        const char* picture;
        bool kept;
    } cases[] = {{"my3dhouse\\task.an", false}, {"room\\mark", false},   {"bubble2\\mark", false},
                 {"cohabithousesetdlg\\mark", false}, {"baby\\mark", false}, {"arrow\\mark", true},
                 {"plantexpr\\mark", true}};
    for (const auto& c : cases) {
        frames.clear();
        m_pics->GetPic(c.picture, &frames);
        EXPECT_EQ(!frames.empty(), c.kept) << c.picture;
    }
}

} // namespace cohabithousepixel_test
