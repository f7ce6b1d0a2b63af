// The song screen on the test display (OpenGL, read back): the normal screen with the overlays
// over two dancers (their holders with the name labels, the local player's pointer) and a row
// of the red-envelope overlay, each drawn where its holder stands.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "2DControl/CtlLabel.h"
#include "2DControl/batch/2DBatch.h"
#include "data/player/PlayerInfoMgr.h"
#include "data/room/RoomSession.h"
#include "platform/gfx/Device.h"
#include "state/StateServices.h"
#include "state/gameplay/GameplayRoomValues.h"
#include "state/gameplay/StateGameplay.h"
#include "support/FakeLocalTime.h"
#include "support/starter/GameplayPictures.h"
#include "support/render/GfxTestDevice.h"
#include "support/starter/LoginLayouts.h"
#include "support/render/PixelDisplay.h"
#include "support/TempCwd.h"
#include "support/render/Ui2DHarness.h"
#include "system/InstanceMgr.h"
#include "system/files/Package.h"
#include "system/render/RenderSysD3D.h"
#include "system/render/UIPicMgr.h"
#include "ui/PicFolder.h"
#include "ui/QelUIMgr.h"
#include "GameplayFixture.h"

namespace gameplayoverlaypixels {

class OverlayPixels : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!h.Start(plat::gfx::BackendKind::OpenGL))
            QEL_NO_DISPLAY();
        SaveStartDirectory();
        testsupport::WriteLoginLayouts(cwd.Path());
        testsupport::WriteGameplayPictures(cwd.Path());
        GetStateServices() = CStateServices{};
        GameplayRoomValues() = SGameplayRoomValues{};
        GameplayRoomValues().eventValue = 1; // the red envelopes
        clock = new testsupport::CFakeLocalTime;
        clock->now = 1000;
        instance = std::make_unique<CInstanceMgr>(nullptr, clock, nullptr);
        pics = std::make_unique<CUIPicMgr>();
        SetCurrentPackage("Datas\\UI.bin");
        for (const std::string& folder : testsupport::GameplayPictureFolders())
            ASSERT_TRUE(pics->LoadPics(folder.c_str(), 0)) << folder;
        ResetCurrentPackage();
        ui = std::make_unique<CQelUIMgr>();
        ui->SetBatchFactory([] { return new Ctl2D::C2DBatch(); });
        ui->Initialize();
        room = std::make_unique<CRoomSession>();
        players = std::make_unique<CPlayerInfoMgr>();
        song = std::make_unique<gameplayfixture::CSongRoom>(cwd.Path(), *room, std::vector<int>{0, 1});
    }
    void TearDown() override
    {
        delete st;
        song.reset();
        if (ui)
            ui->Shutdown();
        ui.reset();
        players.reset();
        room.reset();
        pics.reset();
        instance.reset();
        GetStateServices() = CStateServices{};
        GameplayRoomValues() = SGameplayRoomValues{};
        Ctl2D::SetCurPicFolder("");
        ResetCurrentPackage();
    }
    std::vector<uint32_t> Frame()
    {
        ui->Update();
        h.rs->BeginScene();
        h.rs->Clear(3, 0xFF000000, 1.0f, 0);
        ui->RenderBackLayer();
        ui->RenderLayer1();
        ui->RenderScreens();
        h.rs->EndScene();
        std::vector<uint32_t> px = testsupport::ReadTarget(h.device);
        for (uint32_t& p : px)
            p &= 0x00FFFFFF;
        return px;
    }
    static uint32_t At(const std::vector<uint32_t>& px, int x, int y) { return px[size_t(y) * 800 + size_t(x)]; }
    // The top left corner of a black w x h area of the frame, on a 10-pixel grid below y0.
    static bool FindBlack(const std::vector<uint32_t>& px, int w, int h, int y0, int& outX, int& outY)
    {
        for (int y = y0; y + h < 600; y += 10)
            for (int x = 10; x + w < 790; x += 10) {
                bool black = true;
                for (int j = 0; j < h && black; ++j)
                    for (int i = 0; i < w && black; ++i)
                        black = At(px, x + i, y + j) == 0;
                if (black) {
                    outX = x;
                    outY = y;
                    return true;
                }
            }
        return false;
    }

    testsupport::CUi2DHarness h;
    CTempCwd cwd;
    testsupport::CFakeLocalTime* clock = nullptr; // owned by the instance manager
    std::unique_ptr<CInstanceMgr> instance;
    std::unique_ptr<CUIPicMgr> pics;
    std::unique_ptr<CQelUIMgr> ui;
    std::unique_ptr<CRoomSession> room;
    std::unique_ptr<CPlayerInfoMgr> players;
    std::unique_ptr<gameplayfixture::CSongRoom> song;
    CStateGameplay* st = nullptr;
};

TEST_F(OverlayPixels, NameLabelsPointerAndEnvelopeRowOverTheDancers)
{
    st = new CStateGameplay;
    st->Load2DInterface();
    const std::vector<uint32_t> empty = Frame();
    // The overlays stand where the screen leaves the frame black.
    int ax = 0, ay = 0, bx = 0, by = 0, gx = 0, gy = 0;
    ASSERT_TRUE(FindBlack(empty, 110, 70, 20, ax, ay));
    ASSERT_TRUE(FindBlack(empty, 110, 70, ay + 80, bx, by));
    ASSERT_TRUE(FindBlack(empty, 70, 90, by + 80, gx, gy));

    // Dancer 0 (the local player) and dancer 1: holders 50 pixels right of the area's left and
    // 65 below its top, so that label (-50, -50, 50, 0) and pointer (-10, -65, 10, -45) fit.
    const struct {
        int x, y;
        const char* name;
    } dancers[] = {{ax + 55, ay + 65, "P0"}, {bx + 55, by + 65, "P1"}};
    for (int k = 0; k < 2; ++k) {
        Ctl2D::CCtlBase* tag = st->PlayerTag(k);
        ASSERT_NE(tag, nullptr);
        tag->m_x = float(dancers[k].x);
        tag->m_y = float(dancers[k].y);
        tag->SetVisible(true);
        st->NameLabel(k)->SetText(dancers[k].name);
    }
    st->SelfArrow(0)->SetVisible(true);
    // The last arrival row of slot 2's gift holder: the opened big envelope at (-60, 110).
    Ctl2D::CCtlBase* holder = st->Screen().giftHolder[2];
    ASSERT_NE(holder, nullptr);
    holder->m_x = float(gx + 60);
    holder->m_y = float(gy - 110);
    holder->SetVisible(true);
    Ctl2D::CCtlLabel* envelope = st->Screen().overlays.gift[2].arrivalPicture[4][0];
    ASSERT_NE(envelope, nullptr);
    envelope->SetVisible(true);

    const std::vector<uint32_t> px = Frame();
    const testsupport::SGameplayPicture* arrow = nullptr;
    const testsupport::SGameplayPicture* open = nullptr;
    for (const auto& p : testsupport::GameplayPictures()) {
        if (p.name == "arrow.an")
            arrow = &p;
        if (p.name == "dahongbaoopen.an")
            open = &p;
    }
    ASSERT_TRUE(arrow && open);
    // The pointer's first frame over dancer 0 only.
    const uint32_t arrowColour = testsupport::GameplayPictureColour(*arrow, 0) & 0xFFFFFF;
    EXPECT_EQ(At(px, dancers[0].x, dancers[0].y - 55), arrowColour);
    EXPECT_EQ(At(px, dancers[0].x - 9, dancers[0].y - 64), arrowColour);
    EXPECT_EQ(At(px, dancers[0].x + 11, dancers[0].y - 55), 0u);
    EXPECT_EQ(At(px, dancers[1].x, dancers[1].y - 55), 0u);
    // Each name label writes its name in white (anti-aliased) inside its rectangle.
    for (const auto& d : dancers) {
        int lit = 0;
        for (int y = d.y - 50; y < d.y; ++y)
            for (int x = d.x - 50; x < d.x + 50; ++x)
                if (const uint32_t c = At(px, x, y); (c & 0xFF) > 0xA0 && (c >> 8 & 0xFF) > 0xA0 && (c >> 16) > 0xA0)
                    ++lit;
        EXPECT_GT(lit, 5) << d.name;
    }
    // The envelope row of slot 2.
    const uint32_t red = testsupport::GameplayPictureColour(*open, 0) & 0xFFFFFF;
    EXPECT_EQ(At(px, gx + 5, gy + 5), red);
    EXPECT_EQ(At(px, gx + 55, gy + 75), red);
    // Nothing else of the frame changed outside the three areas.
    EXPECT_EQ(At(px, 5, 595), At(empty, 5, 595));
}

} // namespace gameplayoverlaypixels
