// The lover registration certificate drawn by the UI manager on OpenGL and read back: a
// certificate on the theme of item 101271 shows its background at the theme's place (left of the
// layout's own place) and both partners' names under their avatars.
#include <gtest/gtest.h>

#include "../family/DialogPixels.h"

#include <cstdio>
#include <memory>
#include <vector>

#include "2DControl/batch/2DBatch.h"
#include "data/player/PlayerInfo.h"
#include "data/player/PlayerInfoMgr.h"
#include "dialog/lovers/CertificateDlg.h"
#include "net/Msg.h"
#include "platform/gfx/Device.h"
#include "support/FakeNetHandler.h"
#include "support/LoginFixture.h"
#include "support/render/GfxTestDevice.h"
#include "support/render/PixelDisplay.h"
#include "support/render/Ui2DHarness.h"
#include "support/starter/CertificateDlgStarter.h"
#include "support/starter/LobbyLayout.h"
#include "system/render/RenderSysD3D.h"
#include "system/render/UIPicMgr.h"
#include "ui/QelUIMgr.h"

namespace certificatepixel_test {

using dialogpixels::At;
using dialogpixels::Near;

// Draws the certificate dialog through the real UI manager into an OpenGL target and checks single
// pixels and boxes of the picture. SetUp builds display, fixture, pictures and player data and
// creates the dialog last. Frame moves the clock, runs the dialog and returns the drawn pixels,
// and Deliver hands it a complete certificate. The test compares the drawing before and after that
// answer.
class CertificateDlgPixels : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!m_h.Start(plat::gfx::BackendKind::OpenGL))
            QEL_NO_DISPLAY();
        m_net = new CFakeNetHandler;
        m_net->SetConnected(true);
        m_fx = std::make_unique<testsupport::CLoginFixture>(m_net, [] { return new Ctl2D::C2DBatch(); });
        // The list must lie in the fixture's directory before any picture is looked up there.
        ASSERT_TRUE(testsupport::WritePictureList(m_fx->cwd.Path(), testsupport::CertificateDlgPictures()));
        m_pics = std::make_unique<CUIPicMgr>();
        CPlayerInfo own;
        std::snprintf(own.m_name, sizeof(own.m_name), "%s", "me");
        m_fx->players->AddOrUpdatePlayer(own, true, true);
        // The viewed name and the mode have to be set before the dialog is made, as it builds its
        // request from them.
        m_fx->players->SetViewedPlayerName("amy");
        m_fx->players->m_certificateMode = 0;
        m_dlg = std::make_unique<CCertificateDlg>();
    }
    void TearDown() override
    {
        // The dialog goes first, while the UI and the pictures it uses still exist. When SetUp
        // stopped early some pointers are null, and reset does nothing on those.
        m_dlg.reset();
        m_fx.reset();
        m_pics.reset();
    }
    std::vector<uint32_t> Frame()
    {
        m_fx->clock->now += 100;
        m_dlg->Run();
        return dialogpixels::DrawUi(m_h, *m_fx);
    }
    void Deliver()
    {
        CMsg m(6519);
        // In order: result 0 for success, the certificate number, the theme's item and the ring.
        // The two texts and both partners follow.
        m.Write(int32_t(0)).Write(int32_t(77)).Write(int32_t(101271)).Write(uint8_t(1));
        m << "天作之合" << "永远";
        for (const char* name : {"BOBBOB", "AMYAMY"}) {
            m << name;
            // The first byte is the gender, 1 for BOBBOB and 0 for AMYAMY.
            m.Write(uint8_t(name[0] == 'B' ? 1 : 0)).Write(uint8_t(1)).Write(uint8_t(0));
            for (int i = 0; i < 4; ++i)
                m.Write(int32_t(0x7FFFFFFF));
            // A worn item count of zero, so no item numbers follow.
            m.Write(int32_t(0));
        }
        m_dlg->OnNetMsg(&m);
    }
    static int Ink(const std::vector<uint32_t>& px, const testsupport::SCertificateBox& box)
    {
        int ink = 0;
        for (int y = box.y; y < box.y + box.h; ++y)
            for (int x = box.x; x < box.x + box.w; ++x)
                ink += !Near(At(px, x, y), testsupport::kCertificatePanelColour);
        return ink;
    }

    testsupport::CUi2DHarness m_h;
    CFakeNetHandler* m_net = nullptr;
    std::unique_ptr<testsupport::CLoginFixture> m_fx;
    std::unique_ptr<CUIPicMgr> m_pics;
    std::unique_ptr<CCertificateDlg> m_dlg;
};

TEST_F(CertificateDlgPixels, TheKoreanWeddingThemeWithBothNames)
{
    std::vector<uint32_t> px = Frame();
    ASSERT_EQ(px.size(), 800u * 600u);
    EXPECT_EQ(Ink(px, testsupport::CertificateNameBox(true)), 0) << "a name before the certificate";
    Deliver();
    for (int i = 0; i < 10; ++i)
        px = Frame();
    // The theme's place (162, 73) lies left of the layout's (177, 74).
    const int x = testsupport::kCertificateX + 165, y = testsupport::kCertificateY + 80;
    // The probe at 165 lies right of the theme's edge at 162 but left of the layout's at 177, so
    // it has the theme's colour only if the background really moved.
    EXPECT_TRUE(Near(At(px, x, y), testsupport::kCertificateKoreanColour)) << std::hex << At(px, x, y);
    // At 5 the panel must still show, which rules out a background that fills everything.
    EXPECT_TRUE(Near(At(px, testsupport::kCertificateX + 5, y), testsupport::kCertificatePanelColour));
    EXPECT_GT(Ink(px, testsupport::CertificateNameBox(true)), 10) << "no name under the man";
    EXPECT_GT(Ink(px, testsupport::CertificateNameBox(false)), 10) << "no name under the woman";
}

} // namespace certificatepixel_test
