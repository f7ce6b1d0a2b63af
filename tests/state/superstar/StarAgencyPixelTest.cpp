// The agency screen drawn by the UI manager on OpenGL and read back: the company figures' panel
// with the demo company's figures written on it, the close button in its own colour.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstdio>
#include <memory>
#include <vector>

#include "2DControl/batch/2DBatch.h"
#include "data/player/PlayerInfo.h"
#include "data/player/PlayerInfoMgr.h"
#include "data/superstar/SuperStarCompany.h"
#include "data/superstar/SuperStarData.h"
#include "net/Msg.h"
#include "platform/gfx/Device.h"
#include "state/superstar/StateSuperStar.h"
#include "support/FakeNetHandler.h"
#include "support/LoginFixture.h"
#include "support/render/GfxTestDevice.h"
#include "support/starter/LobbyLayout.h"
#include "support/starter/SuperStarStarter.h"
#include "system/base/QelException.h"
#include "system/render/UIPicMgr.h"
#include "system/services/TimerTable.h"
#include "ui/QelUIMgr.h"

namespace staragencypixel_test {

using testsupport::SSuperStarBox;

bool Near(uint32_t got, uint32_t want)
{
    for (int shift : {0, 8, 16})
        if (std::abs(int((got >> shift) & 0xFF) - int((want >> shift) & 0xFF)) > 6)
            return false;
    return true;
}

class StarAgencyPixels : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!m_h.Start(plat::gfx::BackendKind::OpenGL))
            QEL_NO_DISPLAY();
        m_net = new CFakeNetHandler;
        m_net->SetConnected(true);
        m_fx = std::make_unique<testsupport::CLoginFixture>(m_net, [] { return new Ctl2D::C2DBatch(); });
        ASSERT_TRUE(testsupport::WritePictureList(m_fx->cwd.Path(), testsupport::SuperStarPictures()));
        // The dialogs' folders hold one small picture each (their dialogs are not built here).
        std::vector<testsupport::SFrontDoorPicture> folders;
        for (const std::string& folder : testsupport::SuperStarFolders())
            if (folder != "StateSuperStar\\")
                folders.push_back({folder.c_str(), "pixel_mark", 8, 8, 0xFF808080u, 0xFF808080u});
        ASSERT_TRUE(testsupport::WritePictureList(m_fx->cwd.Path(), folders));
        m_pics = std::make_unique<CUIPicMgr>();
        CPlayerInfo own;
        std::snprintf(own.m_name, sizeof(own.m_name), "%s", "me");
        m_fx->players->AddOrUpdatePlayer(own, true, true);
        m_state = new CStateSuperStar;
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
    // Light pixels (the labels' white text) in a part of the figures' panel.
    static int LightPixels(const std::vector<uint32_t>& px, int x0, int x1)
    {
        const SSuperStarBox box = testsupport::SuperStarFigureBox();
        int n = 0;
        for (int y = box.y + 2; y < box.y + box.h - 2; ++y)
            for (int x = box.x + x0; x < box.x + x1; ++x)
                if (Near(At(px, x, y) | 0xFF000000u, 0xFFFFFFFFu))
                    ++n;
        return n;
    }

    testsupport::CUi2DHarness m_h;
    CFakeNetHandler* m_net = nullptr;
    std::unique_ptr<testsupport::CLoginFixture> m_fx;
    std::unique_ptr<CUIPicMgr> m_pics;
    CTimerTable m_timers;
    CSuperStarData m_data;
    CSuperStarCompany m_company;
    CStateSuperStar* m_state = nullptr;
};

// Before the company is known the star-coin field is empty; the company answer writes the
// figures on the panel. The panel and the close button show their own colours.
TEST_F(StarAgencyPixels, TheFiguresAppearOnTheirPanel)
{
    std::vector<uint32_t> px = Frame();
    ASSERT_EQ(px.size(), 800u * 600u);
    const SSuperStarBox panel = testsupport::SuperStarFigureBox();
    EXPECT_TRUE(Near(At(px, panel.x + 4, panel.y + panel.h - 4), testsupport::kSuperStarPanelColour)) << std::hex << At(px, panel.x + 4, panel.y + panel.h - 4);
    const SSuperStarBox close = testsupport::SuperStarCloseBox();
    EXPECT_TRUE(Near(At(px, close.x + 3, close.y + 3), testsupport::kSuperStarButtonColour)) << std::hex << At(px, close.x + 3, close.y + 3);
    EXPECT_TRUE(Near(At(px, 600, 250), testsupport::kSuperStarBackColour)) << std::hex << At(px, 600, 250);
    const int coinsBefore = LightPixels(px, 70, 150);
    const uint8_t company[] = {0, 0, 0, 0, 0xDC, 0x05, 0, 0, 4, 0, 0, 0, 44, 1, 0, 0, 60, 0, 0, 0, 85, 0, 0, 0};
    CMsg msg(CStateSuperStar::kMsgCompanyInfoAck, company, sizeof company);
    m_state->OnNetMsg(&msg);
    px = Frame();
    EXPECT_EQ(coinsBefore, 0);
    EXPECT_GT(LightPixels(px, 70, 150), 10); // "1500"
    EXPECT_GT(LightPixels(px, 200, 240), 3); // "4"
}

} // namespace staragencypixel_test
