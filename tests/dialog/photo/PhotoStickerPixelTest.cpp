// The booth's preview from the starter set, drawn on OpenGL and read back: both residents (in the
// starter set's default dress) rendered into the preview target over background 1 (pink), the
// host left of the guest, and each on the stage in its own half; after
// a failed device reset the booth makes the target anew and opens the preview again, even though
// the player had closed it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "2DControl/avtshow/CtlAvtShow.h"
#include "avatar/DressTable.h"
#include "data/player/PlayerInfoMgr.h"
#include "dialog/DlgBase.h"
#include "dialog/StarterDialogPixels.h"
#include "dialog/photo/PhotoStickerDlg.h"
#include "net/Msg.h"
#include "support/RootTestUi.h"
#include "support/starter/HouseStarter.h"
#include "support/render/NearColour.h"
#include "support/starter/PhotoStickerStarter.h"
#include "support/starter/StarterDancers.h"
#include "system/files/ResourceMgr.h"
#include "system/motion/MotionLib.h"
#include "system/render/RenderSysD3D.h"
#include "system/scene/SceneResources.h"

namespace photostickerpixel_test {

using Pixels = testsupport::ScreenPixels;
constexpr uint8_t kMan = 1, kWoman = 0;

// A record in the starter set's default dress (the first six part slots).
void DressDefault(CPlayerInfo& record, uint8_t sex)
{
    record.m_gender = sex;
    for (int slot = 0; slot < testsupport::kStarterPartSlots; ++slot)
        record.m_wornItems[slot] = (sex ? 900001 : 900007) + slot;
}

struct SInk {
    int pink = 0, left = 0, right = 0;
    // The coats of the host (a man) and the guest (a woman) in the preview: their pixels and
    // the sum of their columns.
    int hostCoat = 0, guestCoat = 0;
    long hostX = 0, guestX = 0;
    // Their hair on the stage (above the preview window) in each half of the stage.
    int stageHostHair[2] = {}, stageGuestHair[2] = {};
    bool previewShown = false;
    bool stageBackground = false;
    // The last costume cell of the top row (right of the preview window): its click area's frame
    // at its left edge, and inside it the cell's own look.
    uint32_t cellEdge = 0, cellMiddle = 0;
};

// The preview's pixels: the pink background's, and those of the figures (not pink) in each half.
SInk Look(const Pixels& px)
{
    using namespace testsupport;
    const uint32_t kHostCoat = StarterPartColour(kMan, 2), kGuestCoat = StarterPartColour(kWoman, 2);
    const uint32_t kHostHair = StarterPartColour(kMan, 1), kGuestHair = StarterPartColour(kWoman, 1);
    SInk ink;
    // The stage's background left of the preview window.
    ink.stageBackground = (PixelAt(px, kPhotoStageX + 40, kPhotoStageY + 100) & 0xFFFFFF) == (kHousePhotoBackgroundColour & 0xFFFFFF);
    const int x0 = kPhotoPreviewX + kPhotoPreviewPicX, y0 = kPhotoPreviewY + kPhotoPreviewPicY;
    for (int y = y0 + 2; y < y0 + 278; ++y)
        for (int x = x0 + 2; x < x0 + 406; ++x) {
            const uint32_t c = PixelAt(px, x, y);
            const int dr = int((c >> 16) & 0xFF) - int((kHousePhotoBackgroundColour >> 16) & 0xFF);
            const int dg = int((c >> 8) & 0xFF) - int((kHousePhotoBackgroundColour >> 8) & 0xFF);
            const int db = int(c & 0xFF) - int(kHousePhotoBackgroundColour & 0xFF);
            const int half = x < x0 + 204 ? 0 : 1;
            if (std::abs(dr) + std::abs(dg) + std::abs(db) < 30)
                ++ink.pink;
            else if (half == 0)
                ++ink.left;
            else
                ++ink.right;
            if (NearColour(c, kHostCoat, 12)) {
                ++ink.hostCoat;
                ink.hostX += x - x0;
            }
            if (NearColour(c, kGuestCoat, 12)) {
                ++ink.guestCoat;
                ink.guestX += x - x0;
            }
        }
    const int cellX = kPhotoCellX + 2 * kPhotoCellStepX, cellY = kPhotoCellY + kPhotoCellH / 2;
    ink.cellEdge = PixelAt(px, cellX, cellY);
    ink.cellMiddle = PixelAt(px, cellX + kPhotoCellW / 2, cellY);
    // The stage outside the preview window.
    for (int y = kPhotoStageY; y < kPhotoStageY + kPhotoStageH; ++y)
        for (int x = kPhotoStageX; x < kPhotoStageX + kPhotoStageW; ++x) {
            if (x >= kPhotoPreviewX && y >= kPhotoPreviewY)
                continue;
            const uint32_t c = PixelAt(px, x, y);
            const int half = x < kPhotoStageX + kPhotoStageW / 2 ? 0 : 1;
            ink.stageHostHair[half] += NearColour(c, kHostHair, 12) ? 1 : 0;
            ink.stageGuestHair[half] += NearColour(c, kGuestHair, 12) ? 1 : 0;
        }
    return ink;
}

SInk Draw(bool reset)
{
    SInk ink;
    std::unique_ptr<CResourceMgr> resources;
    std::unique_ptr<CMotionLib> motions;
    static CPlayerInfo partner;
    partner.Reset();
    DressDefault(partner, kWoman);
    const CPlayerInfo* own = nullptr;
    testsupport::DrawStarterDialog(
        "PhotoSticker\\",
        [&](CPlayerInfoMgr& players) {
            resources = std::make_unique<CResourceMgr>();
            RegisterSceneResources(*resources);
            LoadDressTable();
            motions = std::make_unique<CMotionLib>();
            motions->Load();
            DressDefault(*players.GetOwnInfo(), kMan);
            own = players.GetOwnInfo();
        },
        [&] { return new CPhotoStickerDlg(1, own, &partner); },
        [&](CDlgBase& dlg) {
            auto& booth = static_cast<CPhotoStickerDlg&>(dlg);
            std::vector<uint8_t> one{1, 0, 0, 0};
            CMsg msg(CPhotoStickerDlg::kMsgPartnerBackground, one.data(), one.size());
            booth.OnNetMsg(&msg);
            ASSERT_TRUE(booth.OwnShow() && booth.OwnShow()->m_pMain) << "the host's model";
            ASSERT_TRUE(booth.PartnerShow() && booth.PartnerShow()->m_pMain) << "the guest's model";
            booth.OnPreviewButton(0, nullptr, 0);
            if (reset) {
                booth.OnPreviewClose(0, nullptr, 0);
                CRenderSysD3D::Get()->SetResetFailed(true);
                booth.Run();
                EXPECT_TRUE(booth.IsPreviewDirty());
                EXPECT_EQ(booth.GetPreview().surface, nullptr);
                booth.Run();
                EXPECT_FALSE(booth.IsPreviewDirty());
            }
            EXPECT_NE(booth.GetPreview().surface, nullptr);
            EXPECT_NE(booth.GetPreviewBackground().handle, 0u);
            ink.previewShown = testsupport::UiCtl("preview") && testsupport::UiCtl("preview")->IsVisible();
        },
        [&](const Pixels& px) { ink = [&] { SInk l = Look(px); l.previewShown = ink.previewShown; return l; }(); },
        reset ? "/tmp/photo_sticker_preview_reset.png" : "/tmp/photo_sticker_preview.png");
    Ctl2D::CCtlAvtShow::ReleaseSharedResources();
    if (motions)
        motions->ReleaseAll();
    motions.reset();
    GetDressTable().Clear();
    resources.reset();
    return ink;
}

TEST(PhotoStickerPixels, ThePreviewShowsBothFiguresOverTheChosenBackgroundAgainAfterAReset)
{
    for (bool reset : {false, true}) {
        const SInk ink = Draw(reset);
        if (::testing::Test::HasFatalFailure() || ::testing::Test::IsSkipped())
            return;
        EXPECT_TRUE(ink.previewShown) << reset;
        EXPECT_GT(ink.pink, 408 * 280 / 2) << "background 1 behind the figures" << reset;
        EXPECT_TRUE(ink.stageBackground) << "the stage keeps background 1" << reset;
        // Both figures stand in the preview, the host left of the guest (placed at -13 and 23).
        ASSERT_GT(ink.hostCoat, 1000) << reset;
        ASSERT_GT(ink.guestCoat, 1000) << reset;
        EXPECT_LT(ink.hostX / ink.hostCoat + 60, ink.guestX / ink.guestCoat) << reset;
        EXPECT_LT(ink.hostX / ink.hostCoat, 204) << reset;
        EXPECT_GT(ink.guestX / ink.guestCoat, 204) << reset;
        // On the stage each stands in its own half.
        EXPECT_GT(ink.stageHostHair[0], 50) << reset;
        EXPECT_EQ(ink.stageHostHair[1], 0) << reset;
        EXPECT_GT(ink.stageGuestHair[1], 50) << reset;
        EXPECT_EQ(ink.stageGuestHair[0], 0) << reset;
        // A costume cell's click area is a frame: the cell shows through its middle.
        EXPECT_TRUE(testsupport::NearColour(ink.cellEdge, testsupport::kPhotoCellFrameColour, 8)) << std::hex << ink.cellEdge;
        EXPECT_FALSE(testsupport::NearColour(ink.cellMiddle, testsupport::kPhotoCellFrameColour, 40)) << std::hex << ink.cellMiddle;
    }
}

} // namespace photostickerpixel_test
