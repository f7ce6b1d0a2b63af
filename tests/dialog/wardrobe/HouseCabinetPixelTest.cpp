// The wardrobe from the starter set, drawn by the UI manager on OpenGL and read back: a page with
// a worn coat dressed on the shop skeleton (the starter coat's colour inside the first slot), a
// picture-only item (its picture's colour inside the second slot) and the worn mark of the first.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "2DControl/avtshow/CtlAvtShow.h"
#include "avatar/DressTable.h"
#include "dialog/DlgBase.h"
#include "dialog/StarterDialogPixels.h"
#include "dialog/wardrobe/HouseCabinetDlg.h"
#include "CabinetFixture.h"
#include "support/RootTestUi.h"
#include "support/starter/HouseCabinetStarter.h"
#include "support/starter/StarterDancers.h"
#include "system/files/ResourceMgr.h"
#include "system/render/UIPicMgr.h"
#include "system/scene/SceneResources.h"

namespace HouseCabinetPixelTest {

using Pixels = testsupport::ScreenPixels;
// Draws one wardrobe page with two records and counts pixels of known colours inside its slots.
// One callback fills the player and the dress table, the next makes the dialog, a third delivers
// the item list and looks for the preview model, and the last reads the drawn screen. The
// callbacks store their findings in locals of the test, which are compared only after the shared
// resources and the dress table have been cleared.
constexpr int32_t kCoat = 20901;

std::string DancerMesh(int32_t id)
{
    for (const auto& [row, name] : testsupport::StarterDancerDressRows())
        if (row == id)
            return name;
    return "";
}

// Compares the three low bytes, each within the tolerance inclusive, and ignores the top one.
// 0x102030 against 0x103830 differs by 24 in the middle byte: near at 40, not at 8.
bool Near(uint32_t a, uint32_t b, int tolerance)
{
    for (int shift : {0, 8, 16})
        if (std::abs(int((a >> shift) & 0xFF) - int((b >> shift) & 0xFF)) > tolerance)
            return false;
    return true;
}

// Pixels of the colour inside slot i (0..8) of the window.
int CountInSlot(const Pixels& px, int slot, uint32_t colour, int tolerance)
{
    using namespace testsupport;
    // Slots run in rows of three: slot 5 is column 5 % 3 = 2, row 5 / 3 = 1.
    const int x0 = kCabinetX + kCabinetSlotX + (slot % 3) * kCabinetSlotStepX;
    const int y0 = kCabinetY + kCabinetSlotY + (slot / 3) * kCabinetSlotStepY;
    int n = 0;
    for (int y = y0; y < y0 + kCabinetSlotH; ++y)
        for (int x = x0; x < x0 + kCabinetSlotW; ++x)
            n += Near(PixelAt(px, x, y), colour, tolerance) ? 1 : 0;
    return n;
}

TEST(HouseCabinetPixels, APageWithAPreviewAPictureAndAWornMark)
{
    int coat = 0, picture = 0, mark = 0, coatElsewhere = 0;
    bool model = false;
    std::unique_ptr<CResourceMgr> resources;
    testsupport::DrawStarterDialog(
        "MyHouseDlg\\",
        [&](CPlayerInfoMgr& players) {
            // Owned outside the callback, so that the manager outlives it and still exists while
            // the dialog is drawn.
            resources = std::make_unique<CResourceMgr>();
            RegisterSceneResources(*resources);
            // The room has the common item pictures loaded.
            ASSERT_TRUE(CUIPicMgr::Get() && CUIPicMgr::Get()->LoadPics("Item2D_Pack\\", 0));
            players.GetOwnInfo()->m_gender = 1;
            players.GetOwnInfo()->m_wardrobeCapacity = 18;
            GetDressTable().Clear();
            CDressEntry& e = GetDressTable().Get(kCoat);
            e.m_nPartCode = 2;
            e.m_strMeshFile = DancerMesh(900003);
            CDressEntry& p = GetDressTable().Get(1432);
            p.m_nPartCode = 2;
            p.m_strMeshFile = testsupport::CabinetPictureName(1432);
        },
        [] { return new CHouseCabinetDlg; },
        [&](CDlgBase& base) {
            auto& cabinet = static_cast<CHouseCabinetDlg&>(base);
            // The last field, 1 for the coat and 0 for the picture, decides which slot gets the
            // worn mark.
            const CabinetTest::Bytes body =
                CabinetTest::Chunk({{-1, kCoat, -1, 0, "永久", 1, "coat", 1, 1}, {-1, 1432, -1, 0, "永久", 1, "pic", 1, 0}});
            CMsg msg(CHouseCabinetDlg::kMsgItemList, body.data(), body.size());
            cabinet.OnNetMsg(&msg);
            auto* show = dynamic_cast<Ctl2D::CCtlAvtShow*>(testsupport::UiCtl("CabinetWear1"));
            model = show && show->m_pMain;
        },
        [&](const Pixels& px) {
            const uint32_t coatColour = testsupport::StarterPartColour(1, 2);
            // The coat is a drawn model and gets 40 per channel, the flat picture and mark 8. Slot
            // 2 has no record, so the coat's colour must not appear there.
            coat = CountInSlot(px, 0, coatColour, 40);
            coatElsewhere = CountInSlot(px, 2, coatColour, 40);
            picture = CountInSlot(px, 1, testsupport::CabinetPictureColour(1432), 8);
            mark = CountInSlot(px, 0, testsupport::kCabinetEquipColour, 8);
        },
        "/tmp/house_cabinet.png");
    // Released first, while the resource manager still exists.
    Ctl2D::CCtlAvtShow::ReleaseSharedResources();
    resources.reset();
    GetDressTable().Clear();
    // An ASSERT or a skip inside a callback or the helper ends only that function, so the test
    // stops here itself, after the cleanup, before it judges counts that were never taken.
    if (HasFatalFailure() || IsSkipped())
        return;
    EXPECT_TRUE(model);
    EXPECT_GT(coat, 30) << "the coat on the shop skeleton";
    EXPECT_EQ(coatElsewhere, 0);
    EXPECT_GT(picture, 200) << "the picture-only item";
    EXPECT_GT(mark, 100) << "the worn mark";
}

} // namespace HouseCabinetPixelTest
