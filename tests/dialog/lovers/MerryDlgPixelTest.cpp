// The lovers dialog drawn by the UI manager on OpenGL and read back: its main screen on its own
// panel, and the music banner's title drawn over the banner's place once the dialog opens
// (creation restarts the title of the track playing).
#include <gtest/gtest.h>

#include "../family/DialogPixels.h"

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

#include "2DControl/batch/2DBatch.h"
#include "data/items/BagItemList.h"
#include "data/player/PlayerInfo.h"
#include "data/player/PlayerInfoMgr.h"
#include "dialog/lovers/MerryDlg.h"
#include "platform/gfx/Device.h"
#include "sound/MusicPlayer.h"
#include "support/FakeNetHandler.h"
#include "support/LoginFixture.h"
#include "support/render/GfxTestDevice.h"
#include "support/render/PixelDisplay.h"
#include "support/render/Ui2DHarness.h"
#include "support/starter/LobbyLayout.h"
#include "support/starter/MerryDlgStarter.h"
#include "system/render/RenderSysD3D.h"
#include "system/render/UIPicMgr.h"
#include "system/services/RecentNameList.h"
#include "ui/QelUIMgr.h"

namespace merrypixel_test {

using dialogpixels::At;
using dialogpixels::Near;

class MerryDlgPixels : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!m_h.Start(plat::gfx::BackendKind::OpenGL))
            QEL_NO_DISPLAY();
        m_net = new CFakeNetHandler;
        m_net->SetConnected(true);
        m_fx = std::make_unique<testsupport::CLoginFixture>(m_net, [] { return new Ctl2D::C2DBatch(); });
        ASSERT_TRUE(testsupport::WritePictureList(m_fx->cwd.Path(), testsupport::MerryDlgPictures()));
        m_pics = std::make_unique<CUIPicMgr>();
        m_pics->LoadPics("MerryDlg\\", 0);
        m_bag = std::make_unique<CBagItemList>();
        m_names = std::make_unique<CRecentNameList>();
        m_music = std::make_unique<CSysMusic>();
        m_music->SetTrackTitles({"", "恋爱进行曲"});
        m_music->GetBackgroundTrack().nKind = 1;
        CPlayerInfo own;
        std::snprintf(own.m_name, sizeof(own.m_name), "%s", "me");
        m_fx->players->AddOrUpdatePlayer(own, true, true);
        m_dlg = std::make_unique<CMerryDlg>();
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

    testsupport::CUi2DHarness m_h;
    CFakeNetHandler* m_net = nullptr;
    std::unique_ptr<testsupport::CLoginFixture> m_fx;
    std::unique_ptr<CUIPicMgr> m_pics;
    std::unique_ptr<CBagItemList> m_bag;
    std::unique_ptr<CRecentNameList> m_names;
    std::unique_ptr<CSysMusic> m_music;
    std::unique_ptr<CMerryDlg> m_dlg;
};

TEST_F(MerryDlgPixels, TheMainScreenWithTheBanner)
{
    std::vector<uint32_t> px;
    // The title scrolls in a step each quarter second.
    for (int i = 0; i < 20; ++i)
        px = Frame();
    ASSERT_EQ(px.size(), 800u * 600u);
    const testsupport::SMerryBox banner = testsupport::MerryBannerBox();
    // The panel shows left of the banner's text, under the screens.
    const uint32_t panel = At(px, banner.x + 2, banner.y - 30);
    EXPECT_TRUE(Near(panel, testsupport::kMerryPanelColour)) << std::hex << panel;
    int text = 0;
    for (int y = banner.y; y < banner.y + banner.h; ++y)
        for (int x = banner.x; x < banner.x + banner.w; ++x)
            text += !Near(At(px, x, y), testsupport::kMerryPanelColour);
    EXPECT_GT(text, 10) << "no title over the banner";
}

} // namespace merrypixel_test
