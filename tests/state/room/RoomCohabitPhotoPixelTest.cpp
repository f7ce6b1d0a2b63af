// The cohabit photo of a house room drawn on OpenGL as the client draws a room frame: the house
// block's two residents of the starter set, the man on the left and the woman on the right, over
// the booth's background `PhotoSticker\PS_BG_1.png`, read back from the 408 x 280 target into
// the room's pixel copy; the photo lands on house scene 40's photo frame and is drawn once. The
// starter set's sofa of scene 40 stands where the demo's walk presses it, and a press there asks
// to sit down.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstring>
#include <vector>

#include "2DControl/avtshow/CtlAvtShow.h"
#include "data/player/PlayerInfoMgr.h"
#include "data/room/CohabitRoomSession.h"
#include "data/room/GardenData.h"
#include "data/room/RoomSession.h"
#include "state/CohabitPhotoPixels.h"
#include "state/DancerPixels.h"
#include "system/base/QelException.h"
#include "state/room/StateRoom.h"
#include "support/FakeNetHandler.h"
#include "support/LoginFixture.h"
#include "support/render/NearColour.h"
#include "support/render/ScenePixels.h"
#include "system/input/InputEvent.h"
#include "ui/QelUIMgr.h"
#include "net/Msg.h"
#include "platform/gfx/Device.h"
#include "platform/gfx/Surface.h"
#include "platform/gfx/Texture.h"
#include "system/render/RenderSysD3D.h"
#include "system/render/TextureMgr.h"
#include "support/starter/HouseStarter.h"
#include "support/starter/StarterDancers.h"
#include "system/scene/MeshInstance.h"
#include "system/scene/ModelNode.h"
#include "system/stage/StageScene.h"

namespace roomcohabitphotopixeltest {

constexpr uint8_t kMan = 1, kWoman = 0;

class RoomCohabitPhotoPixels : public testsupport::DancerPixels {
protected:
    // The house block: the host (a man) on the left, the partner (a woman) on the right, both in
    // the starter set's default dress at six tenths of their size, background 1.
    void FillPhoto() { testsupport::FillStarterPhoto(m_house.photo); }
    CStateRoom* EnterHouse()
    {
        m_fx->players->AddOrUpdatePlayer(Player("me", kMan), true, true);
        CRoomSession& room = *m_fx->room;
        room.localSeat = room.hostSeat = 0;
        room.seatStates[0] = 1;
        room.seatPlayers[0] = m_fx->players->GetOwnInfo();
        room.houseRoom = 1;
        room.roomNumber = 0; // the players' records carry room 0, as the session stamps them
        room.houseByteB = 2; // house scene 40
        room.houseId = m_house.houseId = 7;
        auto* state = new CStateRoom;
        try {
            m_fx->Enter(state);
            Steps(*state, 2);
        } catch (const CQelException& e) {
            ADD_FAILURE() << e.GetMessage();
        }
        return state;
    }
    // Pixels of the photo near a colour, in the left or the right half.
    static int Count(const SCohabitPhoto& photo, uint32_t colour, bool left)
    {
        return testsupport::CountPhotoColour(photo, colour, left);
    }
    // A target's 408 x 280 pixels, read back through system memory, rows of the photo's width.
    std::vector<uint32_t> ReadPhoto(plat::gfx::Surface* target) { return testsupport::ReadPhotoTarget(*m_h.device, target); }
    CCohabitRoomSession m_house;
    CGardenData m_garden;
};

TEST_F(RoomCohabitPhotoPixels, BothResidentsOverTheBackgroundOnTheFrame)
{
    FillPhoto();
    CStateRoom* state = EnterHouse();
    ASSERT_NE(state->GetStage(), nullptr);
    ASSERT_EQ(state->GetStage()->GetSceneNumber(), 40);
    const SCohabitPhoto& photo = state->GetCohabitPhoto();
    ASSERT_NE(photo.shows[0], nullptr);
    ASSERT_NE(photo.shows[1], nullptr);
    ASSERT_NE(photo.texture.handle, 0u);
    ASSERT_NE(photo.surface, nullptr);
    EXPECT_EQ(photo.taken, 0) << "drawn by the frame, not by the entry";
    CModelNode* frame = state->GetStage()->GetObjectNode(10);
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->GetMeshInstance()->GetOverrideCount(), 0u);

    Frame(*state);
    ASSERT_EQ(photo.taken, 1);
    ASSERT_EQ(photo.pitch, kCohabitPhotoWidth * 4);
    ASSERT_EQ(photo.pixels.size(), size_t(kCohabitPhotoWidth) * kCohabitPhotoHeight);
    // The background in the corners; each resident's coat on its side only.
    for (auto [x, y] : {std::pair{2u, 2u}, {405u, 2u}, {2u, 277u}, {405u, 277u}})
        EXPECT_TRUE(testsupport::NearColour(photo.pixels[size_t(y) * kCohabitPhotoWidth + x],
                                            testsupport::kHousePhotoBackgroundColour, 8))
            << x << "," << y << " " << std::hex << photo.pixels[size_t(y) * kCohabitPhotoWidth + x];
    const uint32_t manCoat = testsupport::StarterPartColour(kMan, 2), womanCoat = testsupport::StarterPartColour(kWoman, 2);
    EXPECT_GT(Count(photo, manCoat, true), 100);
    EXPECT_EQ(Count(photo, manCoat, false), 0);
    EXPECT_GT(Count(photo, womanCoat, false), 100);
    EXPECT_EQ(Count(photo, womanCoat, true), 0);
    EXPECT_GT(Count(photo, testsupport::kHousePhotoBackgroundColour, true), 10000);

    // The photo frame of scene 40 took the photo; the shows were emptied and the photo is not
    // drawn again.
    EXPECT_EQ(frame->GetMeshInstance()->GetOverrideCount(), 1u);
    EXPECT_EQ(photo.shows[0]->m_nViewMode, 0);
    EXPECT_EQ(photo.shows[1]->m_nFramePart, Ctl2D::CCtlAvtShow::kNoFramePart);
    const std::vector<uint32_t> kept = photo.pixels;
    Frame(*state);
    EXPECT_EQ(photo.pixels, kept);
}

// The screen is lost after the photo was drawn: the reset makes the photo's target anew and
// empty, and the next frame puts the kept pixels back into it without drawing the photo again.
TEST_F(RoomCohabitPhotoPixels, ThePhotoComesBackAfterADeviceReset)
{
    FillPhoto();
    CStateRoom* state = EnterHouse();
    Frame(*state);
    const SCohabitPhoto& photo = state->GetCohabitPhoto();
    ASSERT_EQ(photo.taken, 1);
    const std::vector<uint32_t> kept = photo.pixels;
    ASSERT_EQ(kept.size(), size_t(kCohabitPhotoWidth) * kCohabitPhotoHeight);
    ASSERT_TRUE(ReadPhoto(photo.surface) == kept) << "the target holds the kept pixels";

    // The frame's present finds the screen lost; the next frame's reset fails while the room
    // holds its targets' surfaces. The room's step lets them go and resets the device.
    m_h.device->SimulateDeviceLoss(0);
    m_h.rs->SwapBuffers();
    ASSERT_FALSE(m_h.rs->BeginScene());
    ASSERT_TRUE(m_h.rs->GetResetFailed());
    Steps(*state, 1);
    EXPECT_FALSE(m_h.rs->GetResetFailed());
    EXPECT_EQ(m_h.device->TestCooperativeLevel(), plat::gfx::OK);
    EXPECT_EQ(photo.surface, nullptr);
    CTextureMgr* textures = CTextureMgr::Get();
    ASSERT_NE(textures, nullptr);
    plat::gfx::Texture* made = textures->GetD3DTexture(photo.texture.handle);
    ASSERT_NE(made, nullptr) << "the reset made the target again";
    plat::gfx::Surface* fresh = nullptr;
    ASSERT_EQ(made->GetSurfaceLevel(0, &fresh), plat::gfx::OK);
    EXPECT_FALSE(ReadPhoto(fresh) == kept) << "a target made anew does not hold the photo";
    fresh->Release();

    Frame(*state);
    ASSERT_NE(photo.surface, nullptr);
    EXPECT_TRUE(photo.pixels == kept) << "not drawn again";
    const std::vector<uint32_t> restored = ReadPhoto(photo.surface);
    ASSERT_EQ(restored.size(), kept.size());
    size_t differing = 0;
    for (size_t i = 0; i < kept.size(); ++i)
        differing += restored[i] != kept[i] ? 1 : 0;
    EXPECT_EQ(differing, 0u) << "first pixel " << std::hex << restored[0] << " kept " << kept[0];
}

TEST_F(RoomCohabitPhotoPixels, WithoutAPhotoNothingIsMade)
{
    CStateRoom* state = EnterHouse();
    Frame(*state);
    const SCohabitPhoto& photo = state->GetCohabitPhoto();
    EXPECT_EQ(photo.texture.handle, 0u);
    EXPECT_EQ(photo.taken, 0);
    EXPECT_TRUE(photo.pixels.empty());
}

TEST_F(RoomCohabitPhotoPixels, AMissingBackgroundLeavesItBlack)
{
    FillPhoto();
    // The starter set has every booth background (0 to 19): one past them is missing.
    m_house.photo.background = 20;
    CStateRoom* state = EnterHouse();
    Frame(*state);
    const SCohabitPhoto& photo = state->GetCohabitPhoto();
    ASSERT_EQ(photo.taken, 1);
    EXPECT_EQ(photo.pixels[2 * kCohabitPhotoWidth + 2] & 0xFFFFFFu, 0u);
    EXPECT_GT(Count(photo, testsupport::StarterPartColour(kMan, 2), true), 100);
}

TEST_F(RoomCohabitPhotoPixels, TheStarterSofaAsksToSitWhenPressed)
{
    CStateRoom* state = EnterHouse();
    Frame(*state);
    // The demo's walk presses the sofa's box in a gap between two rows of the layout's cells (a
    // cell under the mouse takes the press): the gap nearest the box's centre.
    const plat::math::Vector3 at =
        testsupport::ScreenSpot(*m_h.cameras, testsupport::kHouseSofaX, testsupport::kHouseSofaHalf, testsupport::kHouseSofaZ);
    const int x = int(at.x), y = int(std::lround((at.y - 13.0f) / 12.0f)) * 12 + 13;
    ASSERT_TRUE(x > 0 && x < 800 && y > 300 && y < 560) << at.x << "," << at.y;
    EXPECT_EQ(x, 467) << "the walk's press (x, y): " << x << "," << y;
    EXPECT_EQ(y, 397) << "the walk's press (x, y): " << x << "," << y;
    const size_t before = m_net->m_sent.size();
    SInputEvent press;
    press.nType = INPUT_LBUTTON_DOWN;
    press.nData = SInputEvent::PackPos(x, y);
    m_fx->ui->OnInput(press);
    ASSERT_EQ(m_net->m_sent.size(), before + 1);
    EXPECT_EQ(m_net->m_sent.back().GetID(), 4123);
}

} // namespace roomcohabitphotopixeltest
