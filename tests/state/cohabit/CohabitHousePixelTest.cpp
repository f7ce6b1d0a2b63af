// The shared house drawn by the UI manager on OpenGL and read back: the house's name, its
// district and a line typed into the chat line show as text on the starter screen; both
// residents drawn in the house's scene with their plates over their heads, placed by the frame.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

#include "2DControl/CtlBase.h"
#include "2DControl/TestCtl.h"
#include "2DControl/batch/2DBatch.h"
#include "avatar/RoomAvatar.h"
#include "avatar/AvatarModel.h"
#include "data/player/PlayerInfo.h"
#include "data/player/PlayerInfoMgr.h"
#include "data/room/CohabitRoomSession.h"
#include "net/Msg.h"
#include "dialog/chat/ChatSysMgr.h"
#include "platform/gfx/Device.h"
#include "system/motion/AnimController.h"
#include "system/stage/StageClock.h"
#include "system/stage/StageScene.h"
#include "state/DancerPixels.h"
#include "state/cohabit/StateCohabitHouse.h"
#include "support/FakeNetHandler.h"
#include "support/LoginFixture.h"
#include "support/files/StageSceneWriter.h"
#include "support/render/ClientFrame.h"
#include "support/render/GfxTestDevice.h"
#include "support/render/PixelDisplay.h"
#include "support/render/ScenePixels.h"
#include "support/render/Ui2DHarness.h"
#include "support/starter/CohabitHouseStarter.h"
#include "support/starter/LobbyLayout.h"
#include "support/starter/MyHouseStarter.h"
#include "support/starter/StarterDancers.h"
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

// Both residents in the house's scene (style 2) on the starter set, built as the house opens:
// the frame places each plate at its resident's head as the camera sees it, so the plate's pixels
// lie over the head's spot of the world (the own one at her start spot, 小舞 on the partner's),
// the dancer under it; the host's VIP badge of level 2 (17013) is given its picture.
class CohabitResidentPixels : public testsupport::DancerPixels {
protected:
    void TearDown() override
    {
        if (m_state)
            m_state->ReleaseResources();
        m_state = nullptr; // the fixture deletes the state it entered
        testsupport::DancerPixels::TearDown();
    }
    // Pixels that differ between two frames in a rectangle.
    static int Differ(const std::vector<uint32_t>& a, const std::vector<uint32_t>& b, int left, int top, int right,
                      int bottom)
    {
        int n = 0;
        for (int y = std::max(0, top); y < std::min(600, bottom); ++y)
            for (int x = std::max(0, left); x < std::min(800, right); ++x)
                n += !Near(a[size_t(y) * 800 + size_t(x)], b[size_t(y) * 800 + size_t(x)]);
        return n;
    }

    // The house entered with both residents (the own woman ABCD at 0, the man WXYZ at 1), its
    // frame run while it fades in.
    void EnterWithResidents()
    {
        std::strcpy(m_house.houseName, "ABCDEFGH");
        m_house.houseStyle = 2;
        m_house.district = 1;
        CPlayerInfo own = Player("ABCD", 0);
        m_fx->players->AddOrUpdatePlayer(own, true, true);
        CPlayerInfo other = Player("WXYZ", 1);
        m_fx->players->AddOrUpdatePlayer(other, false, false);
        m_house.ownResident = 0;
        m_house.partnerResident = 1;
        m_house.residents[0] = m_fx->players->GetOwnInfo();
        m_house.residents[1] = m_fx->players->FindPlayer("WXYZ");
        m_state = new CStateCohabitHouse;
        m_fx->Enter(m_state);
        // The fade back in and the interface's slide take their time.
        for (int i = 0; i < 8; ++i) {
            m_fx->clock->now += 100;
            Steps(*m_state, 1);
        }
        // The help window of the first visit closed by its 关闭, as a player does.
        const int x = testsupport::kCohabitHouseHelpCloseX + 40, y = testsupport::kCohabitHouseHelpY + 14;
        for (uint32_t type : {uint32_t(INPUT_MOUSE_MOVE), uint32_t(INPUT_LBUTTON_DOWN), uint32_t(INPUT_LBUTTON_UP)})
            m_fx->ui->OnInput(testctl::Mouse(type, x, y));
        Steps(*m_state, 1);
        ASSERT_FALSE(m_fx->Ctl("Win_help")->IsVisible());
        ASSERT_NE(m_state->GetResident(0), nullptr);
        ASSERT_NE(m_state->GetResident(1), nullptr);
    }

    CCohabitRoomSession m_house;
    CStateCohabitHouse* m_state = nullptr;
};

TEST_F(CohabitResidentPixels, EachPlateStandsOverItsResidentsHead)
{
    using namespace testsupport;
    EnterWithResidents();
    CMsg vip(17013);
    vip.Write(uint8_t(0)).Write(int32_t(0)).Write(int32_t(2));
    vip.Clear();
    m_state->OnNetMsg(&vip);
    Steps(*m_state, 1);
    // Where the heads are: the own resident 0 on her start spot, the other (no spot of his own
    // yet) on resident 1's.
    const float spots[2][3] = {{-148.0f, 1.0f, -33.0f}, {-30.0f, 1.0f, 1.0f}};
    const std::vector<uint32_t> shown = Frame(*m_state);
    ASSERT_EQ(shown.size(), 800u * 600u);
    for (int i = 0; i < 2; ++i)
        ASSERT_TRUE(m_state->GetPlate(i).panel->IsVisible()) << i;
    for (int i = 0; i < 2; ++i)
        m_state->GetPlate(i).panel->SetVisible(false);
    const std::vector<uint32_t> hidden = Frame(*m_state);
    int inside = 0;
    for (int i = 0; i < 2; ++i) {
        const plat::math::Vector3 head =
            ScreenSpot(*m_h.cameras, spots[i][0], spots[i][1] + kStarterHeadHeight, spots[i][2]);
        const int hx = int(head.x), hy = int(head.y);
        SCOPED_TRACE(testing::Message() << "resident " << i << " head at " << hx << "," << hy);
        ASSERT_GT(hx, 0);
        ASSERT_LT(hx, 800);
        // The name, level, badges and the own arrow stand above the head, no wider than the plate.
        const int here = Differ(shown, hidden, hx - 160, hy - 150, hx + 60, hy);
        EXPECT_GT(here, 100) << "no plate over the head";
        inside += here;
        // The dancer stands under the plate.
        EXPECT_GT(CountNearSpot(shown, *m_h.cameras, spots[i][0], spots[i][1] + 63.0f, spots[i][2],
                                StarterPartColour(i == 0 ? 0 : 1, 2)),
                  20)
            << "no dancer under the plate";
    }
    // Nothing of the plates anywhere else.
    EXPECT_LT(Differ(shown, hidden, 0, 0, 800, 600) - inside, inside / 20) << "plate pixels away from the heads";
    EXPECT_EQ(m_state->GetVipBadge(0), "Item2D_Pack\\Vip2.an");
}

// 13070 changes the wallpaper of the scene the house shows: scene 40's wall (object 12, the
// starter's box between the photo frame and the task board) is drawn in the texture of item
// 400102, then of 400103; the frames before and after differ where the wall stands.
TEST_F(CohabitResidentPixels, AHouseStyleBroadcastChangesTheWallpaperShown)
{
    // The scene asks whose session's style it shows: the shared house's, as the state manager
    // would answer with state 26 current.
    SetStageStateSource([] { return int(CStateCohabitHouse::kStateId); });
    struct SRestore {
        ~SRestore() { SetStageStateSource(nullptr); }
    } restore;
    EnterWithResidents();
    auto style = [this](int32_t item) {
        CMsg msg(13070);
        msg.Write(uint8_t(2)).Write(item).Write(int32_t(0));
        msg.Clear();
        m_house.OnNetMsg(&msg); // the rooms' session reads it first, as the router gives it
        m_state->OnNetMsg(&msg);
        return Frame(*m_state);
    };
    ASSERT_NE(m_state->GetStage(), nullptr);
    const std::vector<uint32_t> before = Frame(*m_state);
    const uint32_t shownBefore = m_state->GetStage()->wallpaper;
    // The same frame again: what changes by itself between two frames (nothing of the wall).
    const std::vector<uint32_t> again = Frame(*m_state);
    const std::vector<uint32_t> first = style(400102);
    EXPECT_EQ(m_house.wallpaperItem, 400102);
    const uint32_t shownAfter = m_state->GetStage()->wallpaper;
    EXPECT_NE(shownAfter, 0u);
    EXPECT_NE(shownAfter, shownBefore);
    const std::vector<uint32_t> second = style(400103);
    EXPECT_NE(m_state->GetStage()->wallpaper, 0u);
    EXPECT_NE(m_state->GetStage()->wallpaper, shownAfter);
    ASSERT_EQ(before.size(), 800u * 600u);
    ASSERT_EQ(first.size(), 800u * 600u);
    const int still = Differ(before, again, 0, 0, 800, 600);
    const int changed = Differ(before, first, 0, 0, 800, 600);
    const int changedAgain = Differ(first, second, 0, 0, 800, 600);
    RecordProperty("still", still);
    EXPECT_GT(changed, still + 100) << "the wall is not drawn in the first wallpaper";
    EXPECT_GT(changedAgain, still + 100) << "the wall is not drawn in the second wallpaper";
    // The purchase's yes (13053 {0}) shows the session's style again.
    CMsg ack(13053);
    ack.Write(int32_t(0));
    ack.Clear();
    m_state->OnNetMsg(&ack);
}

// The own pet follows the local record from one frame to the next: a pet gained is built beside
// the own resident and put in the scene, a pet lost is taken away.
TEST_F(CohabitResidentPixels, TheOwnPetFollowsTheLocalRecordEachFrame)
{
    EnterWithResidents();
    CPlayerInfo* own = m_fx->players->GetOwnInfo();
    CRoomAvatar* avatar = m_state->GetResident(0);
    EXPECT_FALSE(m_state->IsOwnPetShown());
    EXPECT_EQ(avatar->GetPetModel(), nullptr);
    auto* pet = new CPetInfo; // the record owns it
    pet->m_id = 5;
    pet->m_kind = 1000120;
    pet->m_stage = 1;
    pet->m_value3 = 0xFFF;
    pet->m_isOut = 1;
    own->m_pets[0] = own->m_pCurrentPet = pet;
    Steps(*m_state, 1);
    EXPECT_TRUE(m_state->IsOwnPetShown());
    ASSERT_NE(avatar->GetPetModel(), nullptr);
    EXPECT_NE(avatar->GetPetModel()->GetParent(), nullptr) << "the pet stands in the scene";
    // The other resident has no pet of the player's.
    EXPECT_EQ(m_state->GetResident(1)->GetPetModel(), nullptr);
    own->m_pCurrentPet = nullptr;
    Steps(*m_state, 1);
    EXPECT_FALSE(m_state->IsOwnPetShown());
    EXPECT_EQ(avatar->GetPetModel(), nullptr);
    EXPECT_EQ(own->m_pets[0], pet) << "the record keeps its pet";
}

// A resident whose clip has ended plays its idle again, once; a paired one waits for its
// partner's motion instead. The frame does it for both residents.
TEST_F(CohabitResidentPixels, AResidentWhoseClipEndedPlaysItsIdleAgain)
{
    EnterWithResidents();
    CAnimController* animations[2] = {};
    for (int i = 0; i < 2; ++i) {
        animations[i] = m_state->GetResident(i)->GetModel()->GetAnimController();
        ASSERT_NE(animations[i], nullptr);
        EXPECT_TRUE(animations[i]->IsPlaying()) << "the idle of the build, resident " << i;
        animations[i]->Stop();
    }
    m_state->GetResident(1)->SetPaired();
    for (int i = 0; i < 2; ++i)
        m_state->PlayResidentIdle(i);
    EXPECT_TRUE(animations[0]->IsPlaying());
    EXPECT_EQ(animations[0]->loop, 0u) << "played once";
    EXPECT_FALSE(animations[1]->IsPlaying()) << "paired";
    animations[0]->Stop();
    Steps(*m_state, 1);
    EXPECT_TRUE(animations[0]->IsPlaying()) << "the frame's idle";
    EXPECT_FALSE(animations[1]->IsPlaying()) << "paired";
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
