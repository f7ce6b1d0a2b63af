// The bracelet dialog of the starter set drawn by the UI manager on OpenGL: the forge page of a
// bracelet at progress 60 after a successful step shows the stage's picture in both places and
// the success picture; the show page shows bracelet 102027 in its place with its engraving in
// the engraving's colour below it and the worn box at its place.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>

#include "2DControl/CtlBase.h"
#include "dialog/DlgControls.h"
#include "dialog/StarterDialogPixels.h"
#include "dialog/bracelet/BangleSystemDlg.h"
#include "net/Msg.h"
#include "support/FakeNetHandler.h"
#include "support/render/NearColour.h"
#include "support/starter/BangleSystemStarter.h"

namespace banglesystempixeltest {

using testsupport::ScreenPixels;

void Feed(CBangleSystemDlg& dlg, CMsg msg) { dlg.OnNetMsg(&msg); }

// The counts (15023 with result 0) as the server sends them.
void Counts(CBangleSystemDlg& dlg, int32_t box, int32_t present, int32_t gift, int32_t craft)
{
    CMsg counts(15023);
    counts.Write(int32_t(0)).Write(box).Write(present).Write(gift).Write(craft);
    Feed(dlg, counts);
}

// Draws the starter set's bracelet dialog, connected, after `feed`, and hands its pixels to
// `look` (dumped to `dump`).
void DrawBangle(const std::function<void(CBangleSystemDlg&)>& feed, const std::function<void(const ScreenPixels&)>& look,
                const char* dump)
{
    auto* net = new CFakeNetHandler; // the drawing's instance manager deletes it
    net->SetConnected(true);
    testsupport::SetStarterDialogNet(net);
    testsupport::DrawStarterDialog(
        "BangleSystem\\", [](CPlayerInfoMgr&) {}, [] { return new CBangleSystemDlg(); },
        [&feed](CDlgBase& base) { feed(static_cast<CBangleSystemDlg&>(base)); }, look, dump);
}

TEST(BangleSystemPixels, TheForgePageAtProgress60WithTheSuccessPicture)
{
    using namespace testsupport;
    DrawBangle(
        [](CBangleSystemDlg& dlg) {
            Counts(dlg, 0, 0, 0, 1);
            dlg.OnTabClick(0, FindDlgCtl("commonforging"), 0);
            CMsg info(15009);
            info.Write(int32_t(0)).Write(int32_t(102005));
            info << "天生一对";
            info.Write(int32_t(60)).Write(int32_t(0)).Write(int32_t(0)).Write(int32_t(0));
            Feed(dlg, info);
            CMsg forged(15017);
            forged.Write(int32_t(0)).Write(int32_t(0));
            Feed(dlg, forged);
            EXPECT_EQ(dlg.GetPriceM(), 4000);
        },
        [](const ScreenPixels& px) {
            // Both bracelet places (251, 186) and (488, 186) in the page window.
            for (int x : {251, 488}) {
                const int sx = kBangleX + x + int(kBanglePicW) / 2, sy = kBangleY + 186 + int(kBanglePicH) / 2;
                EXPECT_TRUE(NearColour(PixelAt(px, sx, sy), BangleColour(102005, 1), 8)) << std::hex << PixelAt(px, sx, sy);
            }
            const int rx = kBangleX + kBangleResultX + int(kBangleResultW) / 2, ry = kBangleY + kBangleResultY + int(kBangleResultH) / 2;
            EXPECT_TRUE(NearColour(PixelAt(px, rx, ry), kBangleForgeOkColour, 8)) << std::hex << PixelAt(px, rx, ry);
        },
        "/tmp/bangle_forge.png");
}

TEST(BangleSystemPixels, TheShowPageWithTheHeartBraceletItsEngravingAndTheWornBox)
{
    using namespace testsupport;
    DrawBangle(
        [](CBangleSystemDlg& dlg) {
            Counts(dlg, 1, 1, 1, 0);
            dlg.OnTabClick(0, FindDlgCtl("commonShow"), 0);
            CMsg box(15031);
            box.Write(int32_t(102100));
            Feed(dlg, box);
            CMsg shown(15013);
            shown.Write(int32_t(0)).Write(int32_t(0)).Write(int32_t(102027)).Write(int32_t(0));
            shown << "天生一对" << "";
            Feed(dlg, shown);
        },
        [](const ScreenPixels& px) {
            // The bracelet at (265, 170) in the page window, right of the worn box at (210, 139).
            const int bx = kBangleX + 265 + int(kBanglePicW) - 6, by = kBangleY + 170 + int(kBanglePicH) - 6;
            EXPECT_TRUE(NearColour(PixelAt(px, bx, by), BangleColour(102027, 2), 8)) << std::hex << PixelAt(px, bx, by);
            const int wx = kBangleX + 210 + 10, wy = kBangleY + 139 + 10;
            EXPECT_TRUE(NearColour(PixelAt(px, wx, wy), BangleBoxColour(102100, 2), 8)) << std::hex << PixelAt(px, wx, wy);
            // The engraving at (303, 286): some of its pixels in the engraving's colour.
            int lit = 0;
            for (int y = 286; y < 306; ++y)
                for (int x = 303; x < 463; ++x)
                    lit += NearColour(PixelAt(px, kBangleX + x, kBangleY + y), CBangleSystemDlg::kEngraveTextColour, 24) ? 1 : 0;
            EXPECT_GT(lit, 10);
        },
        "/tmp/bangle_show.png");
}

} // namespace banglesystempixeltest
