// The player's card from the starter set, drawn by the UI manager on OpenGL and read back: the
// default background of the answer 2170, the level emblem of level 193 and the first five charm
// stars of charm level 5 (the sixth place stays empty); the study-point exchange window; the
// achievement page with one slot equipped.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <vector>

#include "2DControl/CtlTab.h"
#include "2DControl/batch/2DBatch.h"
#include "avatar/DressTable.h"
#include "data/player/PlayerInfo.h"
#include "data/player/PlayerInfoMgr.h"
#include "dialog/playerinfo/PlayerInformationDlg.h"
#include "net/Msg.h"
#include "platform/gfx/Device.h"
#include "state/StateServices.h"
#include "support/FakeLocalTime.h"
#include "support/PlayerMsgWriter.h"
#include "support/TempCwd.h"
#include "support/files/ImageFixtures.h"
#include "support/render/GfxTestDevice.h"
#include "support/render/NearColour.h"
#include "support/render/PixelDisplay.h"
#include "support/render/Ui2DHarness.h"
#include "support/starter/PlayerInfoLayout.h"
#include "support/starter/StarterData.h"
#include "system/InstanceMgr.h"
#include "system/files/ArcFile.h"
#include "system/files/Package.h"
#include "system/render/RenderSysD3D.h"
#include "system/render/UIPicMgr.h"
#include "ui/PicFolder.h"
#include "ui/QelUIMgr.h"

namespace playerinfopixeltest {

// The starter set on OpenGL with an own player "me": `show` opens a card and draws it into `px`.
void WithStarterUi(const std::function<void(testsupport::CUi2DHarness&, CQelUIMgr&, testsupport::CFakeLocalTime&)>& show)
{
    using namespace testsupport;
    CTempCwd cwd;
    CUi2DHarness h;
    if (!h.Start(plat::gfx::BackendKind::OpenGL))
        QEL_NO_DISPLAY();
    ASSERT_TRUE(WriteStarterData(cwd.Path()));
    SaveStartDirectory();
    CArcFile::StartArc("Datas");
    {
        GetStateServices() = CStateServices{};
        auto* clock = new CFakeLocalTime;
        clock->now = 5000;
        CInstanceMgr instance(nullptr, clock, nullptr);
        CUIPicMgr pics;
        ASSERT_TRUE(pics.LoadPics("PlayerInformationDlg\\", 0));
        ASSERT_TRUE(pics.LoadPics("AngelBadge\\", 0));
        CPlayerInfoMgr players;
        CPlayerInfo own;
        std::snprintf(own.m_name, sizeof own.m_name, "%s", "me");
        players.AddOrUpdatePlayer(own, true, true);
        auto ui = std::make_unique<CQelUIMgr>();
        ui->SetBatchFactory([] { return new Ctl2D::C2DBatch(); });
        ui->Initialize();
        show(h, *ui, *clock);
        ui->Shutdown();
        pics.UnloadAnimPics();
        GetStateServices() = CStateServices{};
    }
    Ctl2D::SetCurPicFolder("");
    ResetCurrentPackage();
    CArcFile::StopArc();
}

// Opens the card of `name` and runs its opening effects.
void OpenCard(CPlayerInformationDlg& dlg, CQelUIMgr& ui, testsupport::CFakeLocalTime& clock)
{
    dlg.Run();
    for (int frame = 0; frame < 100 && !dlg.IsOpened(); ++frame) {
        clock.now += 10; // the opening effects
        ui.Update();
    }
    ASSERT_TRUE(dlg.IsOpened());
}

std::vector<uint32_t> Draw(testsupport::CUi2DHarness& h, CQelUIMgr& ui)
{
    ui.Update();
    EXPECT_TRUE(h.rs->BeginScene());
    h.rs->Clear(3, 0xFF000000, 1.0f, 0);
    ui.RenderScreens();
    h.rs->EndScene();
    return testsupport::ReadTarget(h.device);
}

TEST(PlayerInfoPixels, TheCardItsEmblemAndCharmStars)
{
    using namespace testsupport;
    WithStarterUi([](CUi2DHarness& h, CQelUIMgr& ui, CFakeLocalTime& clock) {
        CPlayerInformationDlg dlg("bob", 1);
        OpenCard(dlg, ui, clock);
        CMsg background(2170);
        background.Write(int32_t(0));
        dlg.OnNetMsg(&background);
        SPlayerCardSpec card;
        card.name = "bob";
        card.experience = LevelThreshold(192); // level 193
        card.charmLevel = 5;
        CMsg record = MakePlayerCard(card);
        dlg.OnNetMsg(&record);
        ASSERT_EQ(dlg.GetShownRecord()->m_level, 193);

        const std::vector<uint32_t> px = Draw(h, ui);
        ASSERT_EQ(px.size(), 800u * 600u);
        if (std::getenv("QEL_DUMP"))
            WritePng("/tmp/player_card.png", 800, 600, px);
        auto at = [&](int x, int y) { return px[size_t(y) * 800 + size_t(x)]; };

        const int backX = kPlayerInfoX + kPlayerInfoW - 5, backY = kPlayerInfoY + 300;
        EXPECT_TRUE(NearColour(at(backX, backY), kPlayerInfoBackColour, 8)) << std::hex << at(backX, backY);
        const int emblemX = kPlayerInfoEmblemX + kPlayerInfoEmblemSide / 2, emblemY = kPlayerInfoEmblemY + kPlayerInfoEmblemSide / 2;
        EXPECT_TRUE(NearColour(at(emblemX, emblemY), PlayerInfoEmblemColour(193), 8)) << std::hex << at(emblemX, emblemY);
        const int starY = kPlayerInfoCharmY + kPlayerInfoCharmSide / 2;
        for (int star = 0; star < 5; ++star) {
            const int x = kPlayerInfoCharmX + star * 14 + kPlayerInfoCharmSide / 2;
            EXPECT_TRUE(NearColour(at(x, starY), kPlayerInfoCharmColour, 8)) << star << " " << std::hex << at(x, starY);
        }
        const int sixth = kPlayerInfoCharmX + 5 * 14 + kPlayerInfoCharmSide / 2;
        EXPECT_FALSE(NearColour(at(sixth, starY), kPlayerInfoCharmColour, 8)) << std::hex << at(sixth, starY);
    });
}

// The study-point exchange over one's own card after the points answer (4527), moved to the
// second kind: the window's panel and the picture of that kind, not the first kind's.
TEST(PlayerInfoPixels, TheExchangeWindowShowsTheChosenKind)
{
    using namespace testsupport;
    WithStarterUi([](CUi2DHarness& h, CQelUIMgr& ui, CFakeLocalTime& clock) {
        CPlayerInformationDlg dlg("me", 1);
        OpenCard(dlg, ui, clock);
        CMsg background(2170); // the card's own background, unlike the window's panel
        background.Write(int32_t(0));
        dlg.OnNetMsg(&background);
        CMsg points(4527);
        points.Write(int32_t(0)).Write(int32_t(2600));
        dlg.OnNetMsg(&points);
        dlg.OnPointChangeTypeNext(1, nullptr, 0);

        const std::vector<uint32_t> px = Draw(h, ui);
        ASSERT_EQ(px.size(), 800u * 600u);
        if (std::getenv("QEL_DUMP"))
            WritePng("/tmp/player_card_exchange.png", 800, 600, px);
        auto at = [&](int x, int y) { return px[size_t(y) * 800 + size_t(x)]; };
        // The panel at its lower left, away from labels and buttons; nothing of it left of it.
        const int panelX = kPlayerInfoExchangeX + 6, panelY = kPlayerInfoExchangeY + 250;
        EXPECT_TRUE(NearColour(at(panelX, panelY), kPlayerInfoPanelColour, 8)) << std::hex << at(panelX, panelY);
        const int outsideX = kPlayerInfoExchangeX - 10;
        EXPECT_FALSE(NearColour(at(outsideX, panelY), kPlayerInfoPanelColour, 8)) << std::hex << at(outsideX, panelY);
        // The kind's picture (40 x 40 at 320, 50 in the window).
        const int kindX = kPlayerInfoExchangeX + 340, kindY = kPlayerInfoExchangeY + 70;
        EXPECT_TRUE(NearColour(at(kindX, kindY), PlayerInfoExchangeColour(1), 8)) << std::hex << at(kindX, kindY);
        EXPECT_FALSE(NearColour(at(kindX, kindY), PlayerInfoExchangeColour(0), 8));
    });
}

// The achievement page of one's own card with the starter `Effort.txt`: achievement 1 (its
// picture item 301201 shown by an exchange kind's picture here) in slot 1; slot 2 stays empty.
TEST(PlayerInfoPixels, TheAchievementPageWithOneSlotEquipped)
{
    using namespace testsupport;
    GetDressTable().Get(301201).m_strShowFile = "pc_label_2.an";
    WithStarterUi([](CUi2DHarness& h, CQelUIMgr& ui, CFakeLocalTime& clock) {
        CPlayerInformationDlg dlg("me", 1);
        OpenCard(dlg, ui, clock);
        ASSERT_EQ(dlg.GetEffortTable().size(), 10u);
        if (auto* tab = dynamic_cast<Ctl2D::CCtlTab*>(dlg.Ctl("playerTab")))
            tab->SelectTab(2);
        CMsg list(54121);
        list.Write(uint32_t(0)).Write(uint32_t(1)).Write(uint32_t(1)) << "贵族气质";
        list.Write(uint8_t(1));
        dlg.OnNetMsg(&list);

        const std::vector<uint32_t> px = Draw(h, ui);
        ASSERT_EQ(px.size(), 800u * 600u);
        if (std::getenv("QEL_DUMP"))
            WritePng("/tmp/player_card_efforts.png", 800, 600, px);
        auto at = [&](int x, int y) { return px[size_t(y) * 800 + size_t(x)]; };
        // Slot n's picture (32 x 32) at 10 + 40 n, 250 on the page, below the tab's buttons.
        const int pageX = kPlayerInfoX + 10, pageY = kPlayerInfoY + 104 + 26;
        const int slotY = pageY + 250 + 16;
        EXPECT_TRUE(NearColour(at(pageX + 10 + 16, slotY), PlayerInfoExchangeColour(2), 8)) << std::hex << at(pageX + 26, slotY);
        EXPECT_FALSE(NearColour(at(pageX + 50 + 16, slotY), PlayerInfoExchangeColour(2), 8)) << std::hex << at(pageX + 66, slotY);
        // The empty slot shows where it is: its button's frame round a middle the panel shows through.
        EXPECT_TRUE(NearColour(at(pageX + 50, slotY), kPlayerInfoCellFrameColour, 8)) << std::hex << at(pageX + 50, slotY);
        EXPECT_TRUE(NearColour(at(pageX + 50 + 16, slotY), kPlayerInfoPanelColour, 8)) << std::hex << at(pageX + 66, slotY);
    });
    GetDressTable().Get(301201).m_strShowFile.clear();
}

// The constellation page of one's own card: sign 7 opened with its first three stars lit (their
// lit pictures over the stars), the fourth offered (the star's button) and the rest hidden.
TEST(PlayerInfoPixels, SignSevenWithThreeStarsLit)
{
    using namespace testsupport;
    WithStarterUi([](CUi2DHarness& h, CQelUIMgr& ui, CFakeLocalTime& clock) {
        CPlayerInformationDlg dlg("me", 1);
        OpenCard(dlg, ui, clock);
        CMsg zodiac(56001);
        zodiac.Write(int32_t(0)) << "me";
        for (int sign : {8, 9, 10, 11, 4, 5, 6, 7, 0, 1, 2, 3})
            zodiac.Write(uint8_t(sign == 7 ? 2 : 255));
        for (int sign = 0; sign < 12; ++sign)
            zodiac.Write(uint8_t(0));
        zodiac.Write(uint8_t(255)).Write(uint32_t(80));
        dlg.OnNetMsg(&zodiac);
        Ctl2D::CCtlBase* tab = dlg.Ctl("ZoTabGrayCheck7");
        ASSERT_NE(tab, nullptr);
        dlg.OnZodiacTabClick(0, tab, 0);

        const std::vector<uint32_t> px = Draw(h, ui);
        ASSERT_EQ(px.size(), 800u * 600u);
        if (std::getenv("QEL_DUMP"))
            WritePng("/tmp/player_card_zodiac.png", 800, 600, px);
        auto at = [&](int x, int y) { return px[size_t(y) * 800 + size_t(x)]; };
        // Star k (20 x 20) at 10 + 50 k, 100 in the sign's window, which lies at 10, 40 in the
        // star window; a lit star's glow (28 x 28) covers it. The star's number stands in its
        // middle: the star is read left of it.
        const int x0 = kPlayerInfoStarWindowX + 10 + 10, y = kPlayerInfoStarWindowY + 40 + 100 + 10;
        auto inside = [&](int k) { return at(x0 + 50 * k + 3, y); };
        auto rim = [&](int k) { return at(x0 + 50 * k - 2, y); };
        for (int k = 0; k < 3; ++k) {
            EXPECT_TRUE(NearColour(inside(k), kPlayerInfoStarGlowColour, 8)) << k << " " << std::hex << inside(k);
            EXPECT_TRUE(NearColour(rim(k), kPlayerInfoStarGlowColour, 8)) << k << " " << std::hex << rim(k);
        }
        // The fourth is offered (a star without glow), the fifth hidden.
        EXPECT_TRUE(NearColour(inside(3), kPlayerInfoStarColour, 8)) << std::hex << inside(3);
        EXPECT_FALSE(NearColour(rim(3), kPlayerInfoStarGlowColour, 8)) << std::hex << rim(3);
        // Its number (4) is written in dark strokes across the star's middle.
        int dark = 0;
        for (int dy = -6; dy <= 6; ++dy)
            for (int dx = 5; dx <= 15; ++dx)
                dark += NearColour(at(x0 + 50 * 3 + dx, y + dy), 0xFF000000u, 0x50) ? 1 : 0;
        EXPECT_GT(dark, 4);
        EXPECT_TRUE(NearColour(inside(4), kPlayerInfoPanelColour, 8)) << std::hex << inside(4);
        // The sign's picture from the data package's item pictures.
        const int detailX = kPlayerInfoStarWindowX + 10 + 50, detailY = kPlayerInfoStarWindowY + 300 + 50;
        EXPECT_TRUE(NearColour(at(detailX, detailY), PlayerInfoSignColour(7), 8)) << std::hex << at(detailX, detailY);
    });
}

} // namespace playerinfopixeltest
