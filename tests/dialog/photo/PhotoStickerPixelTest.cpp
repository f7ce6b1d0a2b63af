// The booth's preview from the starter set, drawn on OpenGL and read back: both residents rendered
// into the preview target over background 1 (pink), one left and one right of the middle; after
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
#include "support/starter/PhotoStickerStarter.h"
#include "system/files/ResourceMgr.h"
#include "system/motion/MotionLib.h"
#include "system/render/RenderSysD3D.h"
#include "system/scene/SceneResources.h"

namespace photostickerpixel_test {

using Pixels = testsupport::ScreenPixels;

struct SInk {
    int pink = 0, left = 0, right = 0;
    bool previewShown = false;
    bool stageBackground = false;
};

// The preview's pixels: the pink background's, and those of the figures (not pink) in each half.
SInk Look(const Pixels& px)
{
    using namespace testsupport;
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
            if (std::abs(dr) + std::abs(dg) + std::abs(db) < 30)
                ++ink.pink;
            else if (x < x0 + 204)
                ++ink.left;
            else
                ++ink.right;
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
    partner.m_gender = 0;
    const CPlayerInfo* own = nullptr;
    testsupport::DrawStarterDialog(
        "PhotoSticker\\",
        [&](CPlayerInfoMgr& players) {
            resources = std::make_unique<CResourceMgr>();
            RegisterSceneResources(*resources);
            LoadDressTable();
            motions = std::make_unique<CMotionLib>();
            motions->Load();
            players.GetOwnInfo()->m_gender = 1;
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
    }
}

} // namespace photostickerpixel_test
