// The family centre drawn by the UI manager on OpenGL and read back: the starter centre opens
// on the family list page (its background, not the own family's, under the list), the list
// page's tab is drawn, and the music title banner shows the current song's title.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <vector>

#include "2DControl/CtlBase.h"
#include "2DControl/batch/2DBatch.h"
#include "data/player/FamilyData.h"
#include "platform/gfx/Device.h"
#include "sound/MusicPlayer.h"
#include "state/family/StateFamilyCenter.h"
#include "support/FakeNetHandler.h"
#include "support/LoginFixture.h"
#include "support/render/GfxTestDevice.h"
#include "support/render/PixelDisplay.h"
#include "support/render/Ui2DHarness.h"
#include "support/starter/FamilyCenterStarter.h"
#include "support/starter/LobbyLayout.h"
#include "system/base/QelException.h"
#include "system/render/RenderSysD3D.h"
#include "system/render/UIPicMgr.h"
#include "ui/QelUIMgr.h"

namespace familypixel_test {

using testsupport::SFamilyCenterBox;

bool Near(uint32_t got, uint32_t want)
{
    for (int shift : {0, 8, 16})
        if (std::abs(int((got >> shift) & 0xFF) - int((want >> shift) & 0xFF)) > 6)
            return false;
    return true;
}

class FamilyCenterPixels : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!m_h.Start(plat::gfx::BackendKind::OpenGL))
            QEL_NO_DISPLAY();
        m_net = new CFakeNetHandler;
        m_net->SetConnected(true);
        m_fx = std::make_unique<testsupport::CLoginFixture>(m_net, [] { return new Ctl2D::C2DBatch(); });
        ASSERT_TRUE(testsupport::WritePictureList(m_fx->cwd.Path(), testsupport::FamilyCenterPictures()));
        // The super-call dialog's folder the centre loads as well (the starter set has it).
        static const std::vector<testsupport::SFrontDoorPicture> supercall = {
            {"SuperCallDlg\\", "supercall_mark", 8, 8, 0xFF808080u, 0xFF808080u}};
        ASSERT_TRUE(testsupport::WritePictureList(m_fx->cwd.Path(), supercall));
        m_pics = std::make_unique<CUIPicMgr>();
        m_family = std::make_unique<CFamilyData>();
        m_music = std::make_unique<CSysMusic>();
        m_music->SetTrackTitles({"星光之夜"});
        m_state = new CStateFamilyCenter;
        try {
            m_fx->Enter(m_state);
        } catch (CQelException& e) {
            FAIL() << e.GetMessage();
        }
    }
    void TearDown() override
    {
        m_fx.reset();
        m_pics.reset();
        m_family.reset();
        m_music.reset();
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
    static int Others(const std::vector<uint32_t>& px, SFamilyCenterBox box, uint32_t colour)
    {
        int n = 0;
        for (int y = box.y; y < box.y + box.h; ++y)
            for (int x = box.x; x < box.x + box.w; ++x)
                n += !Near(At(px, x, y), colour);
        return n;
    }

    testsupport::CUi2DHarness m_h;
    CFakeNetHandler* m_net = nullptr;
    std::unique_ptr<testsupport::CLoginFixture> m_fx;
    std::unique_ptr<CUIPicMgr> m_pics;
    std::unique_ptr<CFamilyData> m_family;
    std::unique_ptr<CSysMusic> m_music;
    CStateFamilyCenter* m_state = nullptr;
};

TEST_F(FamilyCenterPixels, TheStarterCentreOpensOnTheFamilyListWithTheBannerShown)
{
    std::vector<uint32_t> px;
    // The banner's title scrolls in from the right, a step each quarter second.
    for (int i = 0; i < 12; ++i)
        px = Frame();
    ASSERT_EQ(px.size(), 800u * 600u);
    EXPECT_EQ(m_state->GetPage(), CStateFamilyCenter::PAGE_LIST);
    const SFamilyCenterBox list = testsupport::FamilyCenterListBox();
    // Below the list page's last control: the page's background.
    const int x = list.x + list.w - 20, y = list.y + list.h - 20;
    EXPECT_TRUE(Near(At(px, x, y), testsupport::kFamilyCenterListColour)) << std::hex << At(px, x, y);
    EXPECT_FALSE(Near(At(px, x, y), testsupport::kFamilyCenterMineColour));
    // The tab buttons are drawn over the screen's back.
    const SFamilyCenterBox tab = testsupport::FamilyCenterTabBox(1);
    EXPECT_GT(Others(px, tab, testsupport::kFamilyCenterBackColour), tab.w * tab.h / 2);
    // The banner: the title's glyphs stand out of the back.
    const SFamilyCenterBox banner = testsupport::FamilyCenterBannerBox();
    EXPECT_GT(Others(px, banner, testsupport::kFamilyCenterBackColour), 10) << "no title in the banner";
}

// While no background track can play, the centre starts another one each frame and the music
// title restarts its two effects each frame; a page change still ends with its closing effect.
TEST_F(FamilyCenterPixels, APageChangeEndsWhileATrackIsAnnouncedEveryFrame)
{
    Frame();
    m_fx->Click("Button0"); // 创建家族, open to a player without a family
    ASSERT_EQ(m_state->GetPage(), CStateFamilyCenter::PAGE_CREATE);
    Ctl2D::CCtlBase* page = m_fx->ui->FindCtl("Family0");
    ASSERT_NE(page, nullptr);
    EXPECT_FALSE(page->IsVisible()) << "the page shows at the end of the list's closing effect";
    for (int i = 0; i < 100 && !page->IsVisible(); ++i) { // 1.6 s of frames of 16 ms
        CSysMusic::SBackgroundTrack& track = m_music->GetBackgroundTrack();
        track.nKind = uint32_t(15 + i % 5);
        track.bAnnounce = 1;
        track.bStarted = 1;
        track.nStartTime = m_fx->clock->now;
        m_fx->clock->now += m_fx->clock->frameTime;
        m_state->MainStep();
        m_fx->ui->Update();
    }
    EXPECT_TRUE(page->IsVisible()) << "the closing effect never ended";
}

} // namespace familypixel_test
