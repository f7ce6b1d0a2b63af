// The shared house's information dialog from the starter set, drawn by the UI manager on OpenGL
// and read back: once the house (2081) and both partners' records (2038) have come, the base page
// shows the two avatars side by side in its avatar show, one in each half; before the second
// record the show is empty.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "2DControl/avtshow/CtlAvtShow.h"
#include "avatar/DressTable.h"
#include "data/room/CohabitRoomSession.h"
#include "dialog/DlgBase.h"
#include "dialog/StarterDialogPixels.h"
#include "dialog/house/CohabitHouseInfoDlg.h"
#include "net/Msg.h"
#include "support/PlayerMsgWriter.h"
#include "support/RootTestUi.h"
#include "support/starter/HouseDialogsStarter.h"
#include "system/files/ResourceMgr.h"
#include "system/motion/MotionLib.h"
#include "system/scene/SceneResources.h"

namespace houseinfodlgpixel_test {

using Pixels = testsupport::ScreenPixels;

// The pixels of the avatar show's half that differ from the panel behind it.
int Ink(const Pixels& px, bool left)
{
    using namespace testsupport;
    // The show is split down its middle: each half is half the width, and the right one starts
    // that far from the show's left edge. The loops leave out two pixels at each side, so nothing
    // on the seam or the frame counts for either avatar.
    const int half = kHouseInfoAvatarW / 2;
    const int x0 = kHouseInfoAvatarX + (left ? 0 : half);
    int ink = 0;
    // The names stand under the show's lowest rows.
    for (int y = kHouseInfoAvatarY + 2; y < kHouseInfoAvatarY + kHouseInfoAvatarH - 20; ++y)
        for (int x = x0 + 2; x < x0 + half - 2; ++x) {
            const uint32_t c = PixelAt(px, x, y);
            const int dr = int((c >> 16) & 0xFF) - int((kHouseInfoPanelColour >> 16) & 0xFF);
            const int dg = int((c >> 8) & 0xFF) - int((kHouseInfoPanelColour >> 8) & 0xFF);
            const int db = int(c & 0xFF) - int(kHouseInfoPanelColour & 0xFF);
            // The three channel differences are added without their signs, so a darker red can't
            // cancel a brighter blue. Differences of 14, 13 and 13 make 40 and still count as
            // panel; 41 counts as ink.
            if (std::abs(dr) + std::abs(dg) + std::abs(db) > 40)
                ++ink;
        }
    return ink;
}

// The message is taken by value because the handler wants a pointer, and the callers pass
// temporaries.
void Deliver(CDlgBase& dlg, CMsg msg)
{
    dlg.OnNetMsg(&msg);
}

CMsg House()
{
    // The fields carry no tags, so their order and widths are the format: result 0, a house flag
    // that must not be zero, the address, two strings, the level, the partner, the pending byte,
    // the requester, then no pots and no harvest.
    CMsg m(CMyCohabitHouseInfoDlg::kMsgHouseAck);
    m.Write(int32_t(0)).Write(int32_t(7)).Write(uint8_t(4));
    m << "note" << "2026-02-14";
    m.Write(uint8_t(2));
    m << "xiaowu";
    m.Write(uint8_t(0)).Write(int32_t(65535)).Write(int32_t(0)).Write(int32_t(0));
    return m;
}

CMsg Card(const char* name, uint8_t sex)
{
    SPlayerCardSpec spec;
    spec.name = name;
    spec.sex = sex;
    return MakePlayerCard(spec);
}

// The defaults stay as they are when the drawing is skipped or fails early, so no models and no
// ink are reported then.
struct SDrawn {
    int left = 0, right = 0;
    bool models = false;
};

SDrawn Draw(bool bothRecords)
{
    SDrawn drawn;
    // Both are held out here because the setup callback fills them, while the dialog needs them
    // until the last callback has run.
    std::unique_ptr<CResourceMgr> resources;
    std::unique_ptr<CMotionLib> motions;
    CCohabitRoomSession session;
    testsupport::DrawStarterDialog(
        "CohabitDlg\\",
        [&](CPlayerInfoMgr&) {
            resources = std::make_unique<CResourceMgr>();
            RegisterSceneResources(*resources);
            LoadDressTable();
            motions = std::make_unique<CMotionLib>();
            motions->Load();
        },
        [] { return new CMyCohabitHouseInfoDlg("me"); },
        [&](CDlgBase& dlg) {
            // The house comes first because its answer names the partner; the shown player's
            // record must then come before the partner's.
            Deliver(dlg, House());
            Deliver(dlg, Card("me", 1));
            if (bothRecords)
                Deliver(dlg, Card("xiaowu", 0));
            auto* show = dynamic_cast<Ctl2D::CCtlAvtShow*>(testsupport::UiCtl("AvatarShow"));
            // A fatal assertion leaves only this callback, so the test has to ask for
            // HasFatalFailure after Draw returns.
            ASSERT_NE(show, nullptr);
            drawn.models = show->m_pMain && show->m_pPartner;
            for (int i = 0; i < 5; ++i)
                dlg.Run();
        },
        [&](const Pixels& px) {
            drawn.left = Ink(px, true);
            drawn.right = Ink(px, false);
        },
        bothRecords ? "/tmp/house_info_avatars.png" : "/tmp/house_info_one_record.png");
    // What was loaded is let go by hand, the resource manager last. The motions are null if the
    // setup callback never ran, hence the check.
    Ctl2D::CCtlAvtShow::ReleaseSharedResources();
    if (motions)
        motions->ReleaseAll();
    motions.reset();
    GetDressTable().Clear();
    resources.reset();
    return drawn;
}

TEST(HouseInfoDlgPixels, TheBasePageShowsTheTwoAvatarsSideBySide)
{
    const SDrawn one = Draw(false);
    if (::testing::Test::HasFatalFailure() || ::testing::Test::IsSkipped())
        return;
    EXPECT_FALSE(one.models);
    const SDrawn both = Draw(true);
    if (::testing::Test::HasFatalFailure())
        return;
    EXPECT_TRUE(both.models);
    EXPECT_GT(both.left, 300) << "the shown player in the left half";
    EXPECT_GT(both.right, 300) << "the partner in the right half";
    // The one-record picture is the baseline: whatever the empty show already has there is in both
    // counts. With 150 pixels in the baseline the half needs more than 350, so passing the fixed
    // 300 is not enough.
    EXPECT_GT(both.left, one.left + 200);
    EXPECT_GT(both.right, one.right + 200);
}

} // namespace houseinfodlgpixel_test
