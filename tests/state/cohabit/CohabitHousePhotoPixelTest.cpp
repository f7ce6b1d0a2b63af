// The shared house's photo drawn on OpenGL as the client draws a frame: the house block's two
// residents of the starter set over the booth's background `PhotoSticker\PS_BG_1.png` in the
// house's own 408 x 280 target "cohabitphoto", put on house scene 40's photo frame and seen
// there on the screen; after a forced device reset the kept pixels come back into the target
// and onto the frame without drawing the photo again.
#include <gtest/gtest.h>

#include <climits>
#include <cstdlib>
#include <cmath>
#include <cstring>
#include <vector>

#include "2DControl/avtshow/CtlAvtShow.h"
#include "data/player/PlayerInfoMgr.h"
#include "data/room/CohabitRoomSession.h"
#include "data/room/GardenData.h"
#include "platform/gfx/Device.h"
#include "platform/gfx/Surface.h"
#include "platform/gfx/Texture.h"
#include "state/CohabitPhotoPixels.h"
#include "state/DancerPixels.h"
#include "state/cohabit/StateCohabitHouse.h"
#include "support/FakeNetHandler.h"
#include "support/LoginFixture.h"
#include "support/files/ImageFixtures.h"
#include "support/render/NearColour.h"
#include "support/render/ScenePixels.h"
#include "support/starter/HouseStarter.h"
#include "support/starter/StarterDancers.h"
#include "system/base/QelException.h"
#include "system/render/RenderSysD3D.h"
#include "system/render/TextureMgr.h"
#include "system/scene/MeshInstance.h"
#include "system/scene/ModelNode.h"
#include "system/stage/StageScene.h"
#include "ui/QelUIMgr.h"

namespace cohabithousephotopixel_test {

constexpr uint8_t kMan = 1, kWoman = 0;

class CohabitHousePhotoPixels : public testsupport::DancerPixels {
protected:
    // The house block: the host (a man) on the left, the partner (a woman) on the right, both in
    // the starter set's default dress at six tenths of their size, background 1.
    void FillPhoto() { testsupport::FillStarterPhoto(m_house.photo); }
    CStateCohabitHouse* EnterHouse()
    {
        m_fx->players->AddOrUpdatePlayer(Player("me", kMan), true, true);
        m_house.houseStyle = 2; // house scene 40
        m_house.district = 1;
        auto* state = new CStateCohabitHouse;
        try {
            m_fx->Enter(state);
            Steps(*state, 2);
            // The welcome window over the scene is closed, as a player does.
            m_fx->Click("helpColse");
        } catch (const CQelException& e) {
            ADD_FAILURE() << e.GetMessage();
        }
        return state;
    }
    static int Count(const SCohabitPhoto& photo, uint32_t colour, bool left)
    {
        return testsupport::CountPhotoColour(photo, colour, left);
    }
    std::vector<uint32_t> ReadPhoto(plat::gfx::Surface* target) { return testsupport::ReadPhotoTarget(*m_h.device, target); }
    // The screen pixels around the photo frame's projected middle (a 9 x 9 square) that show the
    // photo's background, and the frame's own grey.
    int FramePixels(const std::vector<uint32_t>& screen, uint32_t colour, int tolerance)
    {
        const plat::math::Vector3 at = testsupport::ScreenSpot(*m_h.cameras, testsupport::kHousePhotoFrameX,
                                                               testsupport::kHouseTaskBoardY, testsupport::kHouseSofaZ);
        m_frameX = int(at.x);
        m_frameY = int(at.y);
        int n = 0;
        for (int y = m_frameY - 4; y <= m_frameY + 4; ++y)
            for (int x = m_frameX - 4; x <= m_frameX + 4; ++x)
                if (x >= 0 && x < 800 && y >= 0 && y < 600)
                    n += testsupport::NearColour(screen[size_t(y) * 800 + size_t(x)], colour, tolerance) ? 1 : 0;
        return n;
    }
    CCohabitRoomSession m_house;
    CGardenData m_garden;
    int m_frameX = 0, m_frameY = 0;
};

TEST_F(CohabitHousePhotoPixels, ThePhotoShowsOnTheHousesFrame)
{
    FillPhoto();
    CStateCohabitHouse* state = EnterHouse();
    ASSERT_NE(state->GetStage(), nullptr);
    ASSERT_EQ(state->GetStage()->GetSceneNumber(), 40);
    const SCohabitPhoto& photo = state->GetHousePhoto();
    ASSERT_STREQ(photo.textureName, "cohabitphoto");
    ASSERT_NE(photo.shows[0], nullptr);
    ASSERT_NE(photo.texture.handle, 0u);
    CModelNode* frame = state->GetStage()->GetObjectNode(10);
    ASSERT_NE(frame, nullptr);

    const std::vector<uint32_t> screen = Frame(*state);
    ASSERT_EQ(photo.taken, 1);
    ASSERT_EQ(photo.pixels.size(), size_t(kCohabitPhotoWidth) * kCohabitPhotoHeight);
    for (auto [x, y] : {std::pair{2u, 2u}, {405u, 277u}})
        EXPECT_TRUE(testsupport::NearColour(photo.pixels[size_t(y) * kCohabitPhotoWidth + x],
                                            testsupport::kHousePhotoBackgroundColour, 8));
    const uint32_t manCoat = testsupport::StarterPartColour(kMan, 2), womanCoat = testsupport::StarterPartColour(kWoman, 2);
    EXPECT_GT(Count(photo, manCoat, true), 100);
    EXPECT_EQ(Count(photo, manCoat, false), 0);
    EXPECT_GT(Count(photo, womanCoat, false), 100);
    EXPECT_EQ(frame->GetMeshInstance()->GetOverrideCount(), 1u);
    // The shows were emptied; the photo is not drawn again.
    EXPECT_EQ(photo.shows[0]->m_nViewMode, 0);
    const std::vector<uint32_t> kept = photo.pixels;
    const std::vector<uint32_t> again = Frame(*state);
    EXPECT_EQ(photo.pixels, kept);
    // On the screen the frame shows the photo (its pink background under the house's light),
    // not its own grey.
    if (const char* dump = std::getenv("QEL_DUMP_PHOTO_FRAME"))
        testsupport::WritePng(dump, 800, 600, again);
    const uint32_t onFrame = again[size_t(m_frameY) * 800 + size_t(m_frameX)];
    EXPECT_GT(FramePixels(again, testsupport::kHousePhotoBackgroundColour, 60), 20)
        << m_frameX << "," << m_frameY << " " << std::hex << onFrame;
    EXPECT_EQ(FramePixels(again, testsupport::kHousePhotoFrameColour, 12), 0) << std::hex << onFrame;
}

TEST_F(CohabitHousePhotoPixels, ThePhotoComesBackAfterADeviceReset)
{
    FillPhoto();
    CStateCohabitHouse* state = EnterHouse();
    Frame(*state);
    const SCohabitPhoto& photo = state->GetHousePhoto();
    ASSERT_EQ(photo.taken, 1);
    const std::vector<uint32_t> kept = photo.pixels;
    ASSERT_TRUE(ReadPhoto(photo.surface) == kept);

    m_h.device->SimulateDeviceLoss(0);
    m_h.rs->SwapBuffers();
    ASSERT_FALSE(m_h.rs->BeginScene());
    ASSERT_TRUE(m_h.rs->GetResetFailed());
    Steps(*state, 1);
    EXPECT_FALSE(m_h.rs->GetResetFailed());
    EXPECT_EQ(m_h.device->TestCooperativeLevel(), plat::gfx::OK);
    EXPECT_EQ(photo.surface, nullptr);

    const std::vector<uint32_t> screen = Frame(*state);
    ASSERT_NE(photo.surface, nullptr);
    EXPECT_TRUE(photo.pixels == kept) << "not drawn again";
    const std::vector<uint32_t> restored = ReadPhoto(photo.surface);
    ASSERT_EQ(restored.size(), kept.size());
    size_t differing = 0;
    for (size_t i = 0; i < kept.size(); ++i)
        differing += restored[i] != kept[i] ? 1 : 0;
    EXPECT_EQ(differing, 0u);
    EXPECT_GT(FramePixels(screen, testsupport::kHousePhotoBackgroundColour, 60), 20) << m_frameX << "," << m_frameY;
}

TEST_F(CohabitHousePhotoPixels, WithoutAPhotoNoTextureIsMade)
{
    CStateCohabitHouse* state = EnterHouse();
    const std::vector<uint32_t> screen = Frame(*state);
    const SCohabitPhoto& photo = state->GetHousePhoto();
    EXPECT_EQ(photo.texture.handle, 0u);
    EXPECT_EQ(photo.taken, 0);
    EXPECT_TRUE(photo.pixels.empty());
    EXPECT_GT(FramePixels(screen, testsupport::kHousePhotoFrameColour, 60), 20) << "the frame keeps its own grey";
}

} // namespace cohabithousephotopixel_test
