// The check-in dialog drawn by the UI manager on OpenGL and read back: a member list in which the
// player has signed today shows the seal's print over the dialog, in the print's own colour.
#include <gtest/gtest.h>

#include "DialogPixels.h"

#include <cstdlib>
#include <memory>
#include <vector>

#include "2DControl/batch/2DBatch.h"
#include "data/player/FamilyData.h"
#include "data/player/PlayerInfo.h"
#include "data/player/PlayerInfoMgr.h"
#include "dialog/family/CheckInDlg.h"
#include "net/Msg.h"
#include "platform/gfx/Device.h"
#include "support/FakeNetHandler.h"
#include "support/LoginFixture.h"
#include "support/render/GfxTestDevice.h"
#include "support/render/PixelDisplay.h"
#include "support/render/Ui2DHarness.h"
#include "support/starter/FamilyRoomDialogsStarter.h"
#include "support/starter/LobbyLayout.h"
#include "system/render/RenderSysD3D.h"
#include "system/render/UIPicMgr.h"
#include "ui/QelUIMgr.h"

namespace checkinpixel_test {

using dialogpixels::At;
using dialogpixels::Near;

class CheckInPixels : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!m_h.Start(plat::gfx::BackendKind::OpenGL))
            QEL_NO_DISPLAY();
        // Handed to the fixture below; the pointer kept here only borrows it, so TearDown does not
        // delete it.
        m_net = new CFakeNetHandler;
        m_net->SetConnected(true);
        m_fx = std::make_unique<testsupport::CLoginFixture>(m_net, [] { return new Ctl2D::C2DBatch(); });
        // The files must be on disk before LoadPics reads the folder.
        ASSERT_TRUE(testsupport::WritePictureList(m_fx->cwd.Path(), testsupport::FamilyRoomDialogPictures()));
        m_pics = std::make_unique<CUIPicMgr>();
        m_pics->LoadPics("CheckInDlg\\", 0);
        m_family = std::make_unique<CFamilyData>();
        CPlayerInfo own;
        std::snprintf(own.m_name, sizeof(own.m_name), "%s", "me");
        own.m_familyId = 7;
        // The dialog knows its own sign-in by this player, so the name must equal the one in the
        // test's member list.
        m_fx->players->AddOrUpdatePlayer(own, true, true);
        m_dlg = std::make_unique<CCheckInDlg>();
    }
    // GoogleTest calls this even when SetUp stopped early; resetting an empty pointer does
    // nothing. The dialog goes first, while the managers it uses still exist.
    void TearDown() override
    {
        m_dlg.reset();
        m_fx.reset();
        m_pics.reset();
        m_family.reset();
    }
    std::vector<uint32_t> Frame()
    {
        // Each frame is 100 ms later than the last, and the dialog runs before the drawing so that
        // the picture shows its newest state.
        m_fx->clock->now += 100;
        m_dlg->Run();
        return dialogpixels::DrawUi(m_h, *m_fx);
    }

    testsupport::CUi2DHarness m_h;
    CFakeNetHandler* m_net = nullptr;
    std::unique_ptr<testsupport::CLoginFixture> m_fx;
    std::unique_ptr<CUIPicMgr> m_pics;
    std::unique_ptr<CFamilyData> m_family;
    std::unique_ptr<CCheckInDlg> m_dlg;
};

TEST_F(CheckInPixels, TheOwnSignInShowsTheSealsPrint)
{
    const testsupport::SCheckInBox box = testsupport::CheckInPrintBox();
    std::vector<uint32_t> px = Frame();
    // At indexes without a bounds check and takes rows of 800 pixels, so a wrong size has to end
    // the test here.
    ASSERT_EQ(px.size(), 800u * 600u);
    const uint32_t before = At(px, box.x + box.w / 2, box.y + box.h / 2);
    // Without this check a panel that already had the print's colour would pass the test.
    EXPECT_FALSE(Near(before, testsupport::kCheckInPrintColour)) << std::hex << before;
    CMsg list(7554);
    list.Write(int32_t(255)) << "20081015120000";
    // Total 1, count 1, and 0 for the last part; the dialog fills its list only after a part with
    // that 0.
    list.Write(int32_t(1)).Write(int32_t(1)).Write(uint8_t(0)) << "me";
    list.Write(int32_t(20)) << "20081015083000";
    m_dlg->OnNetMsg(&list);
    for (int i = 0; i < 5; ++i)
        px = Frame();
    const uint32_t centre = At(px, box.x + box.w / 2, box.y + box.h / 2);
    EXPECT_TRUE(Near(centre, testsupport::kCheckInPrintColour)) << std::hex << centre;
    // Beside the print the dialog's own panel.
    const uint32_t beside = At(px, box.x - 20, box.y + box.h / 2);
    EXPECT_TRUE(Near(beside, testsupport::kCheckInPanelColour)) << std::hex << beside;
}

} // namespace checkinpixel_test
