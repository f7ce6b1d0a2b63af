// The close-friend dialog drawn by the UI manager on OpenGL and read back: for a player with a
// close friend the main screen shows 解除密友 and leaves the place of 申请密友 to the panel; the
// page (密友信息) shows, once its answer came, both names under the avatars and the level's star
// picture.
#include <gtest/gtest.h>

#include "../family/DialogPixels.h"

#include <cstdio>
#include <memory>
#include <vector>

#include "2DControl/batch/2DBatch.h"
#include "data/items/BagItemList.h"
#include "data/player/PlayerInfo.h"
#include "data/player/PlayerInfoMgr.h"
#include "dialog/lovers/IntimateFriendDlg.h"
#include "net/Msg.h"
#include "platform/gfx/Device.h"
#include "sound/MusicPlayer.h"
#include "support/FakeNetHandler.h"
#include "support/LoginFixture.h"
#include "support/render/GfxTestDevice.h"
#include "support/render/PixelDisplay.h"
#include "support/render/Ui2DHarness.h"
#include "support/starter/IntimateFriendStarter.h"
#include "support/starter/LobbyLayout.h"
#include "system/render/RenderSysD3D.h"
#include "system/render/UIPicMgr.h"
#include "system/services/RecentNameList.h"
#include "ui/QelUIMgr.h"

namespace intimatepixel_test {

using dialogpixels::At;
using dialogpixels::Near;

// Places in our layout (tests/support/starter/IntimateFriendStarter.cpp): the dialog at
// (100, 40), its screens 20 and 40 further in.
constexpr int kScreenX = 100 + 20, kScreenY = 40 + 40;
struct SBox {
    int x, y, w, h;
};
constexpr SBox kApplyButton = {kScreenX + 20, kScreenY + 120, 160, 40}; // button3, 申请密友
constexpr SBox kEndButton = {kScreenX + 200, kScreenY + 120, 160, 40};  // button4, 解除密友
constexpr SBox kOwnName = {kScreenX + 10, kScreenY + 240, 140, 22};     // GGName0
constexpr SBox kFriendName = {kScreenX + 400, kScreenY + 240, 140, 22}; // GGName1
constexpr SBox kStars = {kScreenX + 170, kScreenY + 160, 30, 24};        // GGPoint's first star

class IntimateFriendDlgPixels : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!m_h.Start(plat::gfx::BackendKind::OpenGL))
            QEL_NO_DISPLAY();
        m_net = new CFakeNetHandler;
        m_net->SetConnected(true);
        m_fx = std::make_unique<testsupport::CLoginFixture>(m_net, [] { return new Ctl2D::C2DBatch(); });
        ASSERT_TRUE(testsupport::WritePictureList(m_fx->cwd.Path(), testsupport::IntimateFriendPictures()));
        m_pics = std::make_unique<CUIPicMgr>();
        // The community hall loads the folder before it makes the dialog.
        m_pics->LoadPics("IntimateFriend\\", 0);
        m_bag = std::make_unique<CBagItemList>();
        m_names = std::make_unique<CRecentNameList>();
        m_music = std::make_unique<CSysMusic>();
        CPlayerInfo own;
        std::snprintf(own.m_name, sizeof(own.m_name), "%s", "me");
        own.m_gender = 0;
        own.m_closeFriendRing = 3;
        std::snprintf(own.m_closeFriendName, sizeof(own.m_closeFriendName), "%s", "PALPAL");
        m_fx->players->AddOrUpdatePlayer(own, true, true);
        m_dlg = std::make_unique<CIntimateFriendDlg>();
    }
    void TearDown() override
    {
        m_dlg.reset();
        m_fx.reset();
        m_music.reset();
        m_names.reset();
        m_bag.reset();
        m_pics.reset();
    }
    std::vector<uint32_t> Frame()
    {
        m_fx->clock->now += 100;
        m_dlg->Run();
        return dialogpixels::DrawUi(m_h, *m_fx);
    }
    // The bond's page as the server writes it: 520 points, badge 2, level 6 (the second star
    // picture's row starts at level 6), the vow, then both partners without worn items.
    void DeliverPage()
    {
        CMsg m(6515);
        m.Write(int32_t(0)).Write(int32_t(520)).Write(uint8_t(0)).Write(uint8_t(2)).Write(int32_t(0)).Write(uint8_t(6));
        m << "FRIENDS";
        for (const char* name : {"MEMEME", "PALPAL"}) {
            m << name;
            m.Write(uint8_t(0)).Write(uint8_t(2)).Write(uint8_t(0)).Write(int32_t(0));
            for (int i = 0; i < 4; ++i)
                m.Write(int32_t(0x7FFFFFFF));
            m.Write(int32_t(0));
        }
        m_dlg->OnNetMsg(&m);
    }
    static int Ink(const std::vector<uint32_t>& px, const SBox& box)
    {
        int ink = 0;
        for (int y = box.y; y < box.y + box.h; ++y)
            for (int x = box.x; x < box.x + box.w; ++x)
                ink += !Near(At(px, x, y), testsupport::kIntimatePanelColour);
        return ink;
    }

    testsupport::CUi2DHarness m_h;
    CFakeNetHandler* m_net = nullptr;
    std::unique_ptr<testsupport::CLoginFixture> m_fx;
    std::unique_ptr<CUIPicMgr> m_pics;
    std::unique_ptr<CBagItemList> m_bag;
    std::unique_ptr<CRecentNameList> m_names;
    std::unique_ptr<CSysMusic> m_music;
    std::unique_ptr<CIntimateFriendDlg> m_dlg;
};

TEST_F(IntimateFriendDlgPixels, TheMainScreenOfAPlayerWithAFriend)
{
    std::vector<uint32_t> px;
    for (int i = 0; i < 10; ++i)
        px = Frame();
    ASSERT_EQ(px.size(), 800u * 600u);
    // The panel shows where 申请密友 would stand; 解除密友 draws its button and its text.
    EXPECT_EQ(Ink(px, kApplyButton), 0) << "the apply button shows beside a friend";
    EXPECT_GT(Ink(px, kEndButton), kEndButton.w * kEndButton.h / 2) << "no end button";
    EXPECT_TRUE(Near(At(px, kScreenX + 5, kScreenY + 300), testsupport::kIntimatePanelColour))
        << std::hex << At(px, kScreenX + 5, kScreenY + 300);
}

TEST_F(IntimateFriendDlgPixels, ThePageShowsBothNamesAndTheStars)
{
    for (int i = 0; i < 5; ++i)
        Frame();
    m_fx->Click("button5"); // 密友信息
    std::vector<uint32_t> px = Frame();
    EXPECT_EQ(Ink(px, kOwnName), 0) << "a name before the page came";
    DeliverPage();
    for (int i = 0; i < 10; ++i)
        px = Frame();
    EXPECT_GT(Ink(px, kOwnName), 10) << "no own name";
    EXPECT_GT(Ink(px, kFriendName), 10) << "no friend's name";
    EXPECT_GT(Ink(px, kStars), kStars.w * kStars.h / 2) << "no star picture";
}

} // namespace intimatepixel_test
